#include "flow/level/StandingPicture.h"

#include "battle/units/GameEntity.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace flow {

void StandingPicture::lateUpdate() {
    engine::Transform& t = transform();
    // The camera's own turn: looking back at a straight-down camera with world up as up has
    // no answer, since world up runs along the view.
    if (const auto camera = engine::Camera::main()) {
        t.setRotation(camera->transform().rotation());
    }
    const engine::Vector3 p = t.position();
    t.setPosition({p.x, battle::GameEntity::depthHeight(p.z), p.z});
}

} // namespace flow
