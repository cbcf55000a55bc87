#include "battle/units/Attribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace battle {
namespace {

TEST(AttributeTest, AShareFollowsARewrittenBaseAndAnAmountDoesNot) {
    Attribute<double> attack = 10.0;
    const auto amount = attack.add(5.0);
    const auto share = attack.addShare(0.5f);
    EXPECT_DOUBLE_EQ(attack, 20.0);
    attack = 40.0; // an upgrade
    EXPECT_DOUBLE_EQ(attack, 65.0);
    EXPECT_TRUE(attack.remove(amount));
    EXPECT_DOUBLE_EQ(attack, 60.0);
    EXPECT_TRUE(attack.remove(share));
    EXPECT_DOUBLE_EQ(attack, 40.0);
    EXPECT_FALSE(attack.remove(share));
}

TEST(AttributeTest, AnIntAttributeTruncatesEachSharesPartTowardZero) {
    struct Case {
        const char* name;
        int base;
        std::vector<float> shares;
        int expected;
    };
    const Case cases[] = {
        {"half of 7 adds 3", 7, {0.5f}, 10},
        {"minus half of 7 takes 3, not 4", 7, {-0.5f}, 4},
        {"half of -7 takes 3", -7, {0.5f}, -10},
        {"each part is cut on its own", 7, {0.5f, 0.5f}, 13},
        // In double 0.7f × 10 is just below 7; the single-precision product is 7.
        {"the product is in single precision", 10, {0.7f}, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attribute<int> defense = c.base;
        for (const float share : c.shares) {
            defense.addShare(share);
        }
        EXPECT_EQ(defense, c.expected);
    }
}

TEST(AttributeTest, ChangesRemovedInAnyOrderAroundABaseRewriteLeaveTheBase) {
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
        Attribute<int> defense = 20;
        const std::array<Attribute<int>::Token, 3> tokens = {defense.add(10), defense.addShare(0.5f),
                                                             defense.addShare(-0.25f)};
        EXPECT_EQ(defense, 35);
        EXPECT_TRUE(defense.remove(tokens[static_cast<std::size_t>(order[0])]));
        defense = 40;
        EXPECT_TRUE(defense.remove(tokens[static_cast<std::size_t>(order[1])]));
        EXPECT_TRUE(defense.remove(tokens[static_cast<std::size_t>(order[2])]));
        EXPECT_EQ(defense, 40);
        EXPECT_EQ(defense.changeCount(), 0u);
    } while (std::next_permutation(order.begin(), order.end()));
}

} // namespace
} // namespace battle
