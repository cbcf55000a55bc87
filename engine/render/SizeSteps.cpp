/*
 * Snaps a pixel size to a coarse ladder, so that nearby sizes come out equal.
 */
#include "engine/render/SizeSteps.h"

#include <algorithm>
#include <cmath>

namespace engine {

float stepPixels(float pixels) {
    // Written as a negated test so that NaN also yields 0.
    if (!(pixels > 0.0f)) {
        return 0.0f;
    }
    if (pixels <= kWholeUpTo) {
        return std::max(1.0f, std::round(pixels));
    }
    // For 20 pixels, log2(2.5) * 8 is about 10.6, so step 11, and 8 * 2^(11/8) rounds to 21.
    const float steps = std::round(std::log2(pixels / kWholeUpTo) * static_cast<float>(kStepsPerOctave));
    return std::round(kWholeUpTo * std::exp2(steps / static_cast<float>(kStepsPerOctave)));
}

} // namespace engine
