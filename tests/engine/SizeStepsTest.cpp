/*
 * Pins down how a pixel size is rounded to a step: a table of exact values first, then a fine
 * sweep from 8 to 64 that checks closeness, order and the number of distinct steps.
 */
#include "engine/render/SizeSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace engine {
namespace {

TEST(SizeStepsTest, SmallSizesAreWholePixelsAndLargerOnesAFewStepsPerDoubling) {
    struct Case {
        float pixels;
        float expected;
    };
    // Zero and negative sizes give 0, but a tiny positive size is raised to 1 rather than rounded
    // away.
    const Case cases[] = {{-3, 0},   {0, 0},   {0.2f, 1}, {3.4f, 3}, {7.6f, 8},
                          {8.3f, 8}, {16, 16}, {17, 17},  {100, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(stepPixels(c.pixels), c.expected);
    }
}

TEST(SizeStepsTest, AShrinkingSizeVisitsFewStepsEachCloseToIt) {
    // A particle fading from 64 to 8 pixels, or a label through a zoom, in fine increments.
    std::set<float> seen;
    float previous = 0;
    for (float p = 8; p <= 64; p += 0.05f) {
        const float step = stepPixels(p);
        // The allowance grows with the size: 0.9 at 8 pixels, 3.7 at 64.
        EXPECT_NEAR(step, p, p * 0.05f + 0.5f) << p;
        EXPECT_GE(step, previous) << p;
        EXPECT_EQ(stepPixels(step), step) << "a step is its own step";
        previous = step;
        seen.insert(step);
    }
    EXPECT_LE(seen.size(), 25u) << "instead of 57 whole pixel sizes";
}

} // namespace
} // namespace engine
