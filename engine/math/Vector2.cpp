/*
 * Holds the Vector2 operations that need library calls, while the plain arithmetic stays inline in
 * the header. Normalising and stepping go through the VectorSteps templates that Vector3 also
 * uses, so a change there alters both types.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorSteps.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    return normalizedOrZero(*this);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return std::fabs(SignedAngle(from, to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // atan2 keeps full precision near 0 and 180 degrees, where an arc cosine loses it.
    float cross = from.x * to.y - from.y * to.x;
    // The cross product supplies the sign: from (1, 0) to (0, 1) it is 1 with a dot of 0, giving
    // +90, and with the arguments swapped it is -1, giving -90.
    return std::atan2(cross, Dot(from, to)) * Mathf::kRad2Deg;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return moveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

} // namespace engine
