/*
 * Checks the scalar helpers of Mathf at the inputs where a plain formula goes wrong: range ends,
 * halves, negative values, empty ranges and values that do not fit an int. The tests share no
 * state; several run a table of cases and trace the inputs so that a failure names its row.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, LerpClampsItsParameter) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
}

TEST(MathfTest, RoundToIntRoundsHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int expected;
    };
    // An int cannot hold 1e10 or NaN, and converting such a float directly is undefined in C++, so
    // the limits and zero have to be chosen explicitly.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-0.5f, 0},
        {-1.5f, -2},
        {2.4999998f, 2},
        {1e10f, std::numeric_limits<int>::max()},
        {-1e10f, std::numeric_limits<int>::min()},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
    }
    // Truncation would give 0 here; floor goes towards minus infinity.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.0001f), 1);
}

TEST(MathfTest, RepeatAndDeltaAngleWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    // A plain remainder would keep the sign and give -10.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    // The upper end is excluded: a full length wraps to 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(360.0f, 360.0f), 0.0f);

    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180 inclusive, so a half turn is +180 whichever way it is
    // given. From 350 to 10 the raw difference is -340, which wraps to 20.
    const Case cases[] = {
        {10.0f, 30.0f, 20.0f},  {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {720.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f);
    }
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // A full step would reach 12, so the result stops at 10.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, InverseLerpOfAnEmptyRangeIsZero) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // The formula would divide zero by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The gap of 0.5 is only 5e-7 of the values, the same ratio as in the first check.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, -0.0f));
    // A fixed tolerance would accept this pair; a relative one does not.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(MathfTest, PingPongRisesAndFallsAndANonPositiveLengthGivesZero) {
    struct Case {
        float t, length, expected;
    };
    // The value repeats every two lengths: for length 3, t = 4 gives 3 - 1 = 2, and 7.5 is 1.5
    // into the second cycle. A negative t mirrors around zero.
    for (const Case c : {Case{0.0f, 3.0f, 0.0f}, Case{1.0f, 3.0f, 1.0f}, Case{3.0f, 3.0f, 3.0f},
                         Case{4.0f, 3.0f, 2.0f}, Case{6.0f, 3.0f, 0.0f}, Case{7.5f, 3.0f, 1.5f},
                         Case{-1.0f, 3.0f, 1.0f}, Case{5.0f, 0.0f, 0.0f}, Case{5.0f, -2.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " length " << c.length);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.expected);
    }
}

} // namespace
} // namespace engine
