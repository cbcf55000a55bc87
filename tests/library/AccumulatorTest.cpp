/*
 * Checks a capped counter that keeps what spills over its total and starts the next round with it.
 */
#include "library/util/Accumulator.h"

#include <gtest/gtest.h>

namespace library {
namespace {

TEST(AccumulatorTest, OverflowIsCarriedIntoTheNextRound) {
    Accumulator a;
    a.total = 10;
    a.Increase(4);
    EXPECT_FLOAT_EQ(a.current, 4);
    a.Increase(8);
    EXPECT_FLOAT_EQ(a.current, 10);
    EXPECT_FLOAT_EQ(a.remnant, 2);
    EXPECT_TRUE(a.IsFull());
    // Once full, a further increase is dropped: the remnant stays 2 and does not grow to 7.
    a.Increase(5);
    EXPECT_FLOAT_EQ(a.current, 10);
    EXPECT_FLOAT_EQ(a.remnant, 2);
    a.Reset();
    EXPECT_FLOAT_EQ(a.current, 2);
    // True although current is 2, so IsEmpty() does not mean that current is zero.
    EXPECT_TRUE(a.IsEmpty());
    // Taking 5 from 2 stops at zero.
    a.Decrease(5);
    EXPECT_FLOAT_EQ(a.current, 0);
    EXPECT_FLOAT_EQ(a.remnant, 0);
}

TEST(AccumulatorTest, ResetNeverExceedsTheCapacity) {
    Accumulator a;
    a.total = 3;
    a.Increase(10);
    EXPECT_FLOAT_EQ(a.remnant, 7);
    // The remnant of 7 is larger than the total, so the new round starts at 3.
    a.Reset();
    EXPECT_FLOAT_EQ(a.current, 3);
}

TEST(AccumulatorTest, FillLevel) {
    struct Case {
        float current;
        float total;
        float alpha;
        int percent;
    };
    const Case cases[] = {
        {1, 8, 0.125f, 12}, {3, 8, 0.375f, 38}, {4, 8, 0.5f, 50}, {5, 0, 1, 100}, {5, -1, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.total);
        Accumulator a;
        a.total = c.total;
        a.Reset(c.current);
        EXPECT_FLOAT_EQ(a.GetAlpha(), c.alpha);
        EXPECT_EQ(a.GetPercentage(), c.percent);
    }
}

TEST(AccumulatorTest, EmptyNeedsACapacity) {
    Accumulator a;
    // No total has been set yet, and without one the counter is not reported as empty.
    EXPECT_FALSE(a.IsEmpty());
    a.total = 5;
    EXPECT_TRUE(a.IsEmpty());
    a.Fill();
    EXPECT_TRUE(a.IsFull());
    a.Deplete();
    EXPECT_TRUE(a.IsEmpty());
}

} // namespace
} // namespace library
