/*
 * Holds stateless step arithmetic for shots: flight time, turning and a single move.
 */
#include "battle/effects/Flight.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

#include <limits>

namespace battle {

std::optional<int> Flight::steps(float length, float speed) {
    const float steps = length / speed;
    // Written as negations so that a NaN is refused too. The range check must precede the cast,
    // which is undefined for a float that no int holds.
    if (!(speed > 0) || !(steps < static_cast<float>(std::numeric_limits<int>::max()))) {
        return std::nullopt;
    }
    return static_cast<int>(steps);
}

void Flight::face(engine::Transform& t, engine::Vector3 point) {
    if (const engine::Vector3 forward = point - t.position();
        forward.magnitude() > engine::Vector3::kEpsilon) {
        t.setRotation(engine::Quaternion::LookRotation(forward));
    }
}

void Flight::moveToward(engine::Transform& t, engine::Vector3 point, float speed) {
    const engine::Vector3 here = t.position();
    const engine::Vector3 way = point - here;
    const float left = way.magnitude();
    // With 3 units left and a speed of 5 the object ends 2 units past the point, so a caller that
    // minds must test the distance first.
    if (left > kOnPoint && speed > 0) {
        t.setPosition(here + way / left * speed);
    }
}

} // namespace battle
