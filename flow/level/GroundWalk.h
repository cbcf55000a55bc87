#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace flow {

// The step the ground walkers share. Map points (x, y) stand for world points (x, height, y).
class GroundWalk final {
public:
    // (a.x - b.x, 0, a.y - b.z): from a world position to a map point, height ignored.
    static engine::Vector3 distance(engine::Vector2 a, engine::Vector3 b) {
        return {a.x - b.x, 0.0f, a.y - b.z};
    }

    // One logic step of `target` towards map point p at `speed` world units, placed at height y;
    // mirrors the target's local scale x towards the walking direction when `flip`. True when p
    // lay nearer than `speed` before the step (strictly); the target keeps the overshoot.
    static bool step(engine::Transform& target, engine::Vector2 p, float speed, float y, bool flip);
    // Local scale x -1 when dx is negative, else +1; y and z stay.
    static void face(engine::Transform& target, float dx);
};

} // namespace flow
