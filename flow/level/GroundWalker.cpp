/*
 * Gives walkers their shared step, taking speed, height and mirroring from the walker's own
 * fields.
 */
#include "flow/level/GroundWalker.h"

#include "engine/scene/Transform.h"

namespace flow {

void GroundWalker::face(engine::Transform& target, float dx) {
    const engine::Vector3 scale = target.localScale();
    target.setLocalScale({dx < 0.0f ? -1.0f : 1.0f, scale.y, scale.z});
}

bool GroundWalker::stepTowards(engine::Transform& transform, engine::Vector2 p) const {
    engine::Vector3 position = transform.position();
    const engine::Vector3 d = distance(p, position);
    const float a = d.magnitude();
    if (isFlip) {
        face(transform, d.x);
    }
    if (a > engine::Vector3::kEpsilon) {
        position.x += speed * d.x / a;
        position.z += speed * d.z / a;
    }
    position.y = y;
    transform.setPosition(position);
    // The distance was measured before the move. At speed 2, a distance of 1.5 returns true and
    // ends 0.5 past the point, while exactly 2 lands on it but returns true only on the next step.
    return a < speed;
}

} // namespace flow
