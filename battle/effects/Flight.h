#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class Transform;
}

namespace battle {

// The moves every homing shot makes each step, whatever it aims at and however it arrives:
// turn to face a point with world up kept up, and close in on a point by a fixed distance.
class Flight final {
public:
    Flight() = delete;

    // Nearer than this a shot stands on its point: it neither turns nor moves.
    static constexpr float kOnPoint = 0.00001f;

    // Steps to fly `length` at `speed`, cut toward zero; none for a speed of 0 or less or a
    // time no int holds.
    static std::optional<int> steps(float length, float speed);
    // Turns `t` so its forward axis points at `point`.
    static void face(engine::Transform& t, engine::Vector3 point);
    // Moves `t` by `speed` along the way to `point`, past it when `speed` is the longer; a speed
    // of 0 or less holds its place rather than backing away.
    static void moveToward(engine::Transform& t, engine::Vector3 point, float speed);
};

} // namespace battle
