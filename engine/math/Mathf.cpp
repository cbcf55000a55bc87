#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A float to int cast is undefined outside the int range, so whole values saturate.
int saturatedInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // 2^31 is exactly representable; every float below it fits in an int.
    constexpr float kLimit = 2147483648.0f;
    if (whole >= kLimit) {
        return 2147483647;
    }
    if (whole < -kLimit) {
        return -2147483647 - 1;
    }
    return static_cast<int>(whole);
}

} // namespace

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

int Mathf::RoundToInt(float f) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return saturatedInt(std::nearbyint(f));
}

int Mathf::FloorToInt(float f) {
    return saturatedInt(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return saturatedInt(std::ceil(f));
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

} // namespace engine
