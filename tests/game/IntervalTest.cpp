/*
 * Checks Interval's interpolation, its inverse and its zero test; for the span 2 to 4,
 * GetFactor(6) is (6 - 2) / 2 = 2.
 */
#include "flow/Interval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flow {
namespace {

TEST(IntervalTest, LerpClampsAndGetFactorNeverDividesByZero) {
    const Interval span(2, 4);
    EXPECT_FLOAT_EQ(span.Lerp(0.5f), 3);
    EXPECT_FLOAT_EQ(span.Lerp(-1), 2);
    EXPECT_FLOAT_EQ(span.Lerp(2), 4);
    EXPECT_FLOAT_EQ(span.GetFactor(3), 0.5f);
    EXPECT_FLOAT_EQ(span.GetFactor(6), 2) << "outside the span it is not clamped";

    // A span of no length has no inverse, so the factor is 0 even for 5.
    const Interval point(3, 3);
    EXPECT_TRUE(std::isfinite(point.GetFactor(3)));
    EXPECT_FLOAT_EQ(point.GetFactor(5), 0);
    EXPECT_FALSE(Interval().NonZero());
    EXPECT_TRUE(Interval(0, -1).NonZero());
}

} // namespace
} // namespace flow
