#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// Below this cosine of the x angle, y and z turn about the same axis and cannot be told apart.
constexpr float kGimbalCosine = 1e-5f;

// Degrees in [0, 360); also turns -0 into 0.
float wrapDegrees(float radians) {
    float degrees = std::fmod(radians * Mathf::kRad2Deg, 360.0f);
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // A tiny negative angle plus 360 rounds to 360 itself.
    return degrees >= 360.0f ? 0.0f : degrees + 0.0f;
}

Quaternion weightedSum(Quaternion a, float wa, Quaternion b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// q and -q are the same rotation; blending towards the one nearer `from` takes the shorter arc.
Quaternion nearerSign(Quaternion from, Quaternion q) {
    return Quaternion::Dot(from, q) < 0.0f ? Quaternion{-q.x, -q.y, -q.z, -q.w} : q;
}

// The rotation whose matrix has the orthonormal columns r, u and f.
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Take the square root of the largest diagonal term so the division stays well conditioned.
    float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // The rotation matrix terms that the y * x * z order needs.
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m21 = 2.0f * (q.y * q.z + q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    float cosX = std::sqrt(m02 * m02 + m22 * m22);
    float x = std::atan2(-m12, cosX);
    if (cosX < kGimbalCosine) {
        return {wrapDegrees(x), wrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    float y = std::atan2(m02, m22);
    // z from the matrix with the y turn undone, so rounding in y cannot leak into the result.
    float cosY = std::cos(y);
    float sinY = std::sin(y);
    float z = std::atan2(sinY * m21 - cosY * m01, cosY * m00 - sinY * m20);
    return {wrapDegrees(x), wrapDegrees(y), wrapDegrees(z)};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < Vector3::kEpsilon) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) {
        return identity();
    }
    float half = degrees * Mathf::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f) {
        return identity();
    }
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The turn from a to b; atan2 stays precise for small angles, where an arc cosine does not.
    Quaternion delta = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    float sine = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return 2.0f * std::atan2(sine, std::fabs(delta.w)) * Mathf::kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    b = nearerSign(a, b);
    float cosine = Mathf::Clamp(Dot(a, b), -1.0f, 1.0f);
    // Nearly equal rotations: the sine below vanishes, and a straight blend is exact enough.
    if (cosine > 0.9995f) {
        return weightedSum(a, 1.0f - t, b, t).normalized();
    }
    float angle = std::acos(cosine);
    float sine = std::sin(angle);
    return weightedSum(a, std::sin((1.0f - t) * angle) / sine, b, std::sin(t * angle) / sine).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    return weightedSum(a, 1.0f - t, nearerSign(a, b), t).normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) {
        return FromToRotation(Vector3::forward(), f);
    }
    return fromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.normalized();
    Vector3 t = to.normalized();
    if (f == Vector3::zero() || t == Vector3::zero()) {
        return identity();
    }
    float cosine = Vector3::Dot(f, t);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), f);
        }
        return AngleAxis(180.0f, axis);
    }
    // Half the angle: the axis scaled by sin(angle) and w = 1 + cos(angle), then normalised.
    Vector3 axis = Vector3::Cross(f, t);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 point) const {
    // q * p * conjugate(q), expanded with two cross products.
    Vector3 axis{x, y, z};
    Vector3 t = Vector3::Cross(axis, point) * 2.0f;
    return point + t * w + Vector3::Cross(axis, t);
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace engine
