#include "flow/SimpleBillboard.h"

#include "engine/render/Camera.h"

namespace flow {

void SimpleBillboard::face() {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    const engine::Vector3 towards = camera->transform().position() - transform().position();
    // On the camera itself there is no direction to face: keep the last one.
    if (towards == engine::Vector3::zero()) {
        return;
    }
    transform().setRotation(engine::Quaternion::LookRotation(towards, engine::Vector3::up()));
}

} // namespace flow
