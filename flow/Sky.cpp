/*
 * Adds a fixed angle per frame and sets the sum as the whole local rotation.
 */
#include "flow/Sky.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace flow {

void Sky::update() {
    startY += speed;
    transform().setLocalRotation(engine::Quaternion::AngleAxis(startY, engine::Vector3::up()));
}

} // namespace flow
