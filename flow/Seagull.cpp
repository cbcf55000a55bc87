#include "flow/Seagull.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "flow/GameControl.h"

namespace flow {
namespace {

constexpr const char* kCry = "haiou";

} // namespace

void Seagull::onEnable() {
    GameControl::playSound(kCry, {}, 1);
}

void Seagull::onDisable() {
    GameControl::stopSound(kCry);
}

void Seagull::start() {
    // Full from the start, so the first frame cries.
    _delay = kCryEvery;
    dir = {-1, 0, 0};
}

void Seagull::update() {
    _delay += engine::Time::deltaTime();
    if (_delay >= kCryEvery) {
        GameControl::playSound(kCry, {}, 1);
        _delay = 0;
    }
    engine::Transform& t = transform();
    engine::Vector3 p = t.localPosition();
    if (p.x > kEdge || p.x < -kEdge) {
        const float draw = chance ? chance() : engine::Random::value();
        const bool fromLeft = draw < 0.5f;
        p.x = fromLeft ? -kReentry : kReentry;
        dir = {fromLeft ? 1.0f : -1.0f, 0, 0};
    }
    // Faces along its flight from where it flies on, not from the old spot across the map: a
    // gull that re-enters must not spend a frame looking back.
    const engine::Vector3 step = dir * speed;
    if (step.sqrMagnitude() > 0) {
        t.setLocalRotation(engine::Quaternion::LookRotation(step));
    }
    t.setLocalPosition(p + step);
}

} // namespace flow
