#pragma once

namespace engine {

// Scalar helpers shared by the vector types.
struct Mathf {
    static constexpr float kPI = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPI / 180.0f;
    static constexpr float kRad2Deg = 180.0f / kPI;

    static float Clamp(float value, float min, float max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
};

} // namespace engine
