/*
 * Turns linear progress into eased progress with one stateless formula for each Ease value.
 * evaluateEase() settles the end points itself and leaves the values between them to curve(),
 * which calls outBounce() for the three bounce shapes.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {
namespace {

// Overshoot of the back eases: about 10 % past the end.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Multiplies a phase to give radians: the sine repeats every 3 units of `t * 10`, which is 0.3 of
// the tween.
constexpr float kElasticPeriod = 2.0f * Mathf::kPI / 3.0f;
// The same for a phase of `20 * t`: one cycle every 4.5 units, or 0.225 of the tween.
constexpr float kElasticInOutPeriod = 2.0f * Mathf::kPI / 4.5f;

float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The curves between the end points; evaluateEase pins t = 0 and t = 1.
float curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // The second half is the first turned about the middle: t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::kPI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Mathf::kPI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::kPI * t) - 1.0f) / 2.0f;
    case Ease::InBack:
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
        // Runs from -1 to 0, which makes the result 1 - InBack(1 - t).
        const float u = t - 1.0f;
        return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack:
        return t < 0.5f ? std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) *
                               ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                           2.0f) /
                              2.0f;
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                            std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                              2.0f
                        : std::pow(2.0f, -20.0f * t + 10.0f) *
                                  std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod) / 2.0f +
                              1.0f;
    case Ease::InBounce:
        // Reverses both time and value: at t = 0.5 outBounce gives 0.765625, so this gives
        // 0.234375.
        return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

} // namespace

// Progress outside the range is clamped too, so 1.2 gives 1.
float evaluateEase(Ease ease, float t) {
    // Pinned so a finished tween lands on its end value exactly, whatever the curve's rounding.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return curve(ease, t);
}

} // namespace engine
