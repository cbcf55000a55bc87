/*
 * Moves a transform one fixed-length step over the ground towards a map point, optionally
 * mirroring it to face that way.
 */
#include "flow/level/GroundWalk.h"

#include "engine/scene/Transform.h"

namespace flow {

bool GroundWalk::step(engine::Transform& target, engine::Vector2 p, float speed, float y, bool flip) {
    engine::Vector3 position = target.position();
    const engine::Vector3 d = distance(p, position);
    const float a = d.magnitude();
    if (flip) {
        face(target, d.x);
    }
    // On the point itself the distance is about 0 and dividing by it gives no direction, so only
    // the height is applied.
    if (a > engine::Vector3::kEpsilon) {
        // With speed 2 and an offset of (3, 4) the distance is 5, so x gains 1.2 and z 1.6.
        position.x += speed * d.x / a;
        position.z += speed * d.z / a;
    }
    position.y = y;
    target.setPosition(position);
    return a < speed;
}

void GroundWalk::face(engine::Transform& target, float dx) {
    const engine::Vector3 scale = target.localScale();
    target.setLocalScale({dx < 0.0f ? -1.0f : 1.0f, scale.y, scale.z});
}

} // namespace flow
