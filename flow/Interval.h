#pragma once

#include <algorithm>

namespace flow {

// A pair of values with a linear blend between them.
struct Interval {
    float a = 0;
    float b = 0;

    Interval() = default;
    Interval(float a, float b) : a(a), b(b) {}

    // t is clamped to 0 .. 1 first.
    float Lerp(float t) const { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    // Where `value` stands between a and b (0 at a, 1 at b); 0 when a equals b, which holds no
    // span to measure in.
    float GetFactor(float value) const { return b != a ? (value - a) / (b - a) : 0.0f; }
    bool NonZero() const { return a != 0 || b != 0; }
};

} // namespace flow
