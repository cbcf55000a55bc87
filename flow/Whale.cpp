/*
 * Drives a dive, rise, call and spout from one timer that picks the phase each frame. With the
 * default times the whale sinks from 10 to 15 seconds, rises from 20 to 25, calls just after that,
 * and at 30 spouts while the timer returns to 0.
 */
#include "flow/Whale.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "flow/GameControl.h"

#include <algorithm>

namespace flow {
namespace {

constexpr const char* kCall = "jingyujiaosheng";

} // namespace

void Whale::awake() {
    // A spout already assigned is kept.
    if (ps.expired() && links.has("ps")) {
        ps = links.find<engine::ParticleSystem>(*this, "ps");
    }
}

void Whale::start() {
    _delay = 0;
    surfaceY = transform().localPosition().y;
}

void Whale::onDisable() {
    // The call must not sound on once the whale is disabled.
    GameControl::stopSound(kCall);
}

void Whale::update() {
    _delay += engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (_delay >= downTime && _delay < downTime + kMoveFor) {
        t.setLocalPosition(t.localPosition() - engine::Vector3::up() * speed);
        _playSound = true;
    } else if (_delay >= upTime && _delay < upTime + kMoveFor) {
        engine::Vector3 p = t.localPosition();
        p.y = std::min(p.y + speed, surfaceY);
        t.setLocalPosition(p);
    } else if (_delay > upTime + kMoveFor && _delay < Interval) {
        // This phase lasts many frames; the flag lets only its first one play the call.
        if (_playSound) {
            GameControl::playSound(kCall, {}, 0);
            _playSound = false;
        }
    } else if (_delay >= Interval) {
        _delay = 0;
        engine::Vector3 p = t.localPosition();
        p.y = surfaceY;
        t.setLocalPosition(p);
        if (const auto spout = ps.lock(); spout && spout->alive()) {
            spout->play();
        }
    }
}

} // namespace flow
