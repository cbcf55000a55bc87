#pragma once

// Steps that read the same for Vector2 and Vector3; their .cpp files share them.

namespace engine {

template <class Vector>
Vector normalizedOrZero(Vector v) {
    float length = v.magnitude();
    return length > Vector::kEpsilon ? v / length : Vector::zero();
}

// A negative maxDistanceDelta moves away from target.
template <class Vector>
Vector moveTowards(Vector current, Vector target, float maxDistanceDelta) {
    Vector toTarget = target - current;
    float distance = toTarget.magnitude();
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

} // namespace engine
