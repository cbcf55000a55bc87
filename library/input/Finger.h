#pragma once

#include "engine/math/Vector2.h"

namespace library {

enum class FingerPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One pointer as the gesture recognisers see it: a touch, the mouse, or one of the two fingers
// the wheel stands in for. One record per pointer, kept and reused for the whole run. Times are
// seconds on InputControl's frame clock; positions are window pixels.
class Finger final {
public:
    explicit Finger(int id) : fingerId(id) {}

    // Moved since the last report.
    engine::Vector2 deltaPosition;
    float deltaTime = 0;
    int fingerId;
    float lastTime = 0;
    FingerPhase phase = FingerPhase::Began;
    engine::Vector2 position;
    // Where and when the pointer went down.
    engine::Vector2 startPosition;
    float startTime = 0;
    int tapCount = 0;

    void reset() {
        position = {};
        deltaPosition = {};
        deltaTime = 0;
        startTime = 0;
        phase = FingerPhase::Ended;
    }
};

} // namespace library
