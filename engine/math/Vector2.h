#pragma once

#include <iosfwd>

namespace engine {

// A 2-D point or direction: screen and UI positions, and map points on the ground plane.
// Angles are in degrees, positive counter-clockwise (x right, y up).
struct Vector2 {
    float x = 0;
    float y = 0;

    // Below this length a vector counts as zero and has no direction.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero for a vector too short to have a direction.
    Vector2 normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Unsigned angle between the directions, in [0, 180]; 0 when either is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Like Angle, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    // t is clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Steps towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // The direction turned a quarter counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Component-wise.
    constexpr Vector2& operator*=(Vector2 o) {
        x *= o.x;
        y *= o.y;
        return *this;
    }
    constexpr Vector2& operator/=(Vector2 o) {
        x /= o.x;
        y /= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float f) {
        x *= f;
        y *= f;
        return *this;
    }
    constexpr Vector2& operator/=(float f) {
        x /= f;
        y /= f;
        return *this;
    }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // Exact comparison; use Approximately or Distance for a tolerance.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return a += b;
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return a -= b;
}
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return a *= b;
}
constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return a /= b;
}
constexpr Vector2 operator*(Vector2 v, float f) {
    return v *= f;
}
constexpr Vector2 operator*(float f, Vector2 v) {
    return v *= f;
}
constexpr Vector2 operator/(Vector2 v, float f) {
    return v /= f;
}

std::ostream& operator<<(std::ostream& out, Vector2 v);

} // namespace engine
