#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace flow {

// What the ground walkers share: the unit they move and turn, at what speed and height, and
// one logic step towards a map point. Map points (x, y) stand for world points (x, height, y).
class GroundWalker {
public:
    // The unit's object.
    std::weak_ptr<engine::GameObject> target;
    // Turn the target towards the walking direction.
    bool isFlip = true;
    // World units per logic step.
    float speed = 0.0f;
    // Height at which the target is placed.
    float y = 0.0f;

    // Halts where the target stands.
    void StopMove() { _running = false; }
    bool IsFinish() const { return _isFinish; }
    bool Running() const { return _running; }

    // (a.x - b.x, 0, a.y - b.z): from a world position to a map point, height ignored.
    static engine::Vector3 distance(engine::Vector2 a, engine::Vector3 b) {
        return {a.x - b.x, 0.0f, a.y - b.z};
    }
    // Local scale x -1 when dx is negative, else +1; y and z stay.
    static void face(engine::Transform& target, float dx);

protected:
    ~GroundWalker() = default;

    // Moves `transform` by `speed` towards p, at height y, turned first when `isFlip`. True
    // when p lay strictly nearer than `speed` before the step; the overshoot is kept.
    bool stepTowards(engine::Transform& transform, engine::Vector2 p) const;

    bool _running = false;
    bool _isFinish = false;
};

} // namespace flow
