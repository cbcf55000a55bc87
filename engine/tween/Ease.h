#pragma once

namespace engine {

// Shapes of a tween's progress over time. OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for a linear progress t in [0, 1]: 0 at t = 0 and 1 at t = 1 exactly;
// back and elastic overshoot in between.
float evaluateEase(Ease ease, float t);

} // namespace engine
