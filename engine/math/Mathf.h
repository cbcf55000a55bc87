#pragma once

namespace engine {

// Scalar helpers shared by the vector types and the game's formulas. Angles are in degrees
// unless a name says otherwise.
struct Mathf {
    static constexpr float kPI = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPI / 180.0f;
    static constexpr float kRad2Deg = 180.0f / kPI;
    // The smallest positive float: `x > kEpsilon` reads as "x is above zero".
    static constexpr float kEpsilon = 1.401298e-45f;

    static float Clamp(float value, float min, float max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Equal within a relative tolerance of about one part in a million.
    static bool Approximately(float a, float b);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // Steps from current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // Wraps t into [0, length], like a modulo that is never negative.
    static float Repeat(float t, float length);
    // Shortest difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Halves round to the even neighbour; values beyond the int range saturate, NaN gives 0.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    // Runs from 0 up to length and back as t grows (period 2 * length). A length that is not
    // positive gives 0, where the plain formula would divide by zero.
    static float PingPong(float t, float length);
};

} // namespace engine
