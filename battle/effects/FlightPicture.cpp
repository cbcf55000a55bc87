#include "battle/effects/FlightPicture.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {
namespace {

// A heading shorter than this is no heading: the flight points straight up or down.
constexpr float kLevelEnough = 0.01f;

engine::Vector3 onGround(engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

void FlightPicture::awake() {
    restPosition = transform().localPosition();
    restRotation = transform().localRotation();
}

void FlightPicture::lateUpdate() {
    engine::Transform& t = transform();
    const engine::Transform* parent = t.parent();
    if (parent == nullptr) {
        return;
    }
    // Straight up or down, the object's up axis gives the heading: a sword fired with its back
    // up points up the map while it rises.
    engine::Vector3 heading = turns ? onGround(parent->forward()) : engine::Vector3::forward();
    if (heading.magnitude() < kLevelEnough) {
        heading = onGround(parent->up());
    }
    if (heading.magnitude() >= kLevelEnough) {
        t.setRotation(engine::Quaternion::LookRotation(heading) * restRotation);
    }
    const engine::Vector3 at = parent->position();
    const float height = std::max(0.0f, at.y - GameEntity::depthHeight(at.z));
    t.setLocalPosition(restPosition);
    t.setPosition(t.position() + engine::Vector3::forward() * (height * lift));
}

} // namespace battle
