#pragma once

#include "engine/math/Vector3.h"

#include <iosfwd>

namespace engine {

// A rotation in the left-handed world (x right, y up, z forward). Angles are in degrees and
// turn clockwise seen from the tip of the axis: a quarter turn about up takes forward to right,
// one about right takes forward to down. Operations expect unit quaternions unless they say
// otherwise.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Turns about z first, then about x, then about y: qy * qx * qz.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angles Euler takes back to this rotation, each in [0, 360). Where x is a quarter turn
    // the y and z turns share one axis; then z is 0 and y carries both.
    Vector3 eulerAngles() const;
    // Unit length; a zero quaternion gives identity.
    Quaternion normalized() const;

    // A zero axis gives identity; the axis need not be unit length.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Accepts any non-zero quaternion; zero gives identity.
    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The smallest turn taking a to b, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Constant angular speed along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Cheaper than Slerp, uneven speed; shorter arc, t clamped, result normalised.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns forward (+z) onto `forward` while keeping local up as close to `up` as it can.
    // A zero forward gives identity; a forward along `up` turns straight onto it.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The smallest turn taking the direction `from` to `to`; identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Applies `o` first, then this.
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 point) const;
    // Exact comparison of the components; q and -q are the same rotation but compare unequal.
    constexpr bool operator==(const Quaternion&) const = default;
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

} // namespace engine
