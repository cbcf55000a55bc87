/*
 * Measures, blends, projects and prints 3-D vectors. Angle has no sign because it uses only the
 * length of the cross product. ProjectOnPlane is built on Project, so both share its rule for a
 * normal too short to use.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorSteps.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    return normalizedOrZero(*this);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 keeps full precision near 0 and 180 degrees, where an arc cosine loses it.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::kRad2Deg;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return moveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = onNormal.sqrMagnitude();
    // Squared lengths are compared on both sides, which saves a square root.
    if (sqrLength < kEpsilon * kEpsilon) {
        return zero();
    }
    // Dividing by the squared length cancels the length of onNormal: (3, 4, 0) on (0, 2, 0) gives
    // 8 / 4 = 2, hence (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // With a zero planeNormal nothing is subtracted and v comes back whole.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace engine
