/*
 * Checks, with a table of weights and costs, the rule by which one plan's leaf replaces the best
 * leaf so far.
 */
#include "library/ai/GoapNode.h"

#include <gtest/gtest.h>

namespace library {
namespace {

TEST(GoapNodeTest, BetterThenWeighsWeightAgainstCost) {
    struct Case {
        const char* name;
        float w, c, rw, rc;
        bool expected;
    };
    // The rows agree with weight / best weight >= cost / best cost: 3/1 against 2/1 replaces, 2/1
    // against 3/1 does not. Equality replaces, so of two tied leaves the later one stays. 0/0 is
    // NaN, and an ordered comparison with NaN is false.
    const Case cases[] = {
        {"heavier and cheaper always wins", 2, 1, 1, 100, true},
        {"lighter and costlier always loses", 1, 100, 2, 1, false},
        {"an equal leaf replaces", 1, 1, 1, 1, true},
        {"longer at the same cost ratio replaces the shorter", 2, 2, 1, 1, true},
        {"shorter at the same cost ratio replaces the longer", 1, 1, 2, 2, true},
        {"costlier never replaces the cheaper", 1, 100, 1, 1, false},
        {"cheaper replaces the costlier", 1, 1, 1, 100, true},
        {"more weight outweighs a smaller cost rise", 3, 2, 1, 1, true},
        {"a cost rise outweighs less weight gain", 2, 3, 1, 1, false},
        {"zero over zero is not a number", 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoapNode leaf;
        leaf.weight = c.w;
        leaf.runningCost = c.c;
        GoapNode best;
        best.weight = c.rw;
        best.runningCost = c.rc;
        EXPECT_EQ(leaf.BetterThen(best), c.expected);
    }
}

} // namespace
} // namespace library
