/*
 * Checks how an attribute's value is worked out from a base and the changes laid over it. Amounts
 * and shares of the base are summed onto the base, factors multiply that sum, and a least value
 * can stop the result from being pulled lower. Assigning a number replaces the base and keeps the
 * changes, so shares follow the new base. A change is taken off again with the token its call
 * returned.
 */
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
    // The sum was 10 + 5 + 0.5 × 10 = 20. Now it is 40 + 5 + 0.5 × 40 = 65: the share is worked
    // out again, the amount stays 5.
    attack = 40.0; // an upgrade
    EXPECT_DOUBLE_EQ(attack, 65.0);
    EXPECT_TRUE(attack.remove(amount));
    EXPECT_DOUBLE_EQ(attack, 60.0);
    EXPECT_TRUE(attack.remove(share));
    EXPECT_DOUBLE_EQ(attack, 40.0);
    // A token is used up by its removal; a second try changes nothing and answers false.
    EXPECT_FALSE(attack.remove(share));
}

TEST(AttributeTest, AnIntAttributeTruncatesEachSharesPartTowardZero) {
    struct Case {
        const char* name;
        int base;
        std::vector<float> shares;
        int expected;
    };
    // In the fourth case 3.5 is cut to 3 twice, giving 7 + 3 + 3 = 13; cutting the summed shares
    // once would give 14.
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
    // Must start sorted: next_permutation ends the loop when it wraps round to this order, so all
    // six orders run.
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
        Attribute<int> defense = 20;
        const std::array<Attribute<int>::Token, 3> tokens = {defense.add(10), defense.addShare(0.5f),
                                                             defense.addShare(-0.25f)};
        // 20 + 10 + 10 - 5 = 35.
        EXPECT_EQ(defense, 35);
        EXPECT_TRUE(defense.remove(tokens[static_cast<std::size_t>(order[0])]));
        defense = 40;
        EXPECT_TRUE(defense.remove(tokens[static_cast<std::size_t>(order[1])]));
        EXPECT_TRUE(defense.remove(tokens[static_cast<std::size_t>(order[2])]));
        EXPECT_EQ(defense, 40);
        EXPECT_EQ(defense.changeCount(), 0u);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(AttributeTest, FactorsMultiplyTheSumOfTheOtherChangesAndFollowARewrittenBase) {
    struct Case {
        const char* name;
        float base;
        float amount;
        std::vector<float> factors;
        float expected;
    };
    const Case cases[] = {
        {"two halves make a quarter", 0.2f, 0, {0.5f, 0.5f}, 0.05f},
        {"a stop holds at 0 whatever else runs", 0.2f, 0.1f, {2.0f, 0.0f, 0.5f}, 0.0f},
        {"an amount is multiplied too", 0.2f, 0.2f, {0.5f}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attribute<float> speed = c.base;
        // The amount's token goes in first, so the reversed loop below removes it last. The 0
        // factor comes off too, which dividing a running product could not undo.
        std::vector<Attribute<float>::Token> tokens{speed.add(c.amount)};
        for (const float factor : c.factors) {
            tokens.push_back(speed.addFactor(factor));
        }
        EXPECT_FLOAT_EQ(speed, c.expected);
        speed = 2 * c.base;
        for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
            EXPECT_TRUE(speed.remove(*it));
        }
        EXPECT_FLOAT_EQ(speed, 2 * c.base);
    }
    Attribute<int> interval = 7;
    interval.addFactor(0.5f);
    EXPECT_EQ(interval, 3) << "an int attribute truncates the product";
}

TEST(AttributeTest, ALeastValueStopsTheChangesButNeverTheBase) {
    Attribute<double> attack = 10.0;
    attack.keepAtLeast(0.0);
    const auto cut = attack.add(-25.0);
    EXPECT_DOUBLE_EQ(attack, 0.0);
    // The cut is kept whole although only 10 of it showed: 30 - 25 = 5, not 30 - 10 = 20.
    attack = 30.0;
    EXPECT_DOUBLE_EQ(attack, 5.0);
    attack.remove(cut);
    attack = -4.0; // content below the least is left as it is
    EXPECT_DOUBLE_EQ(attack, -4.0);
    attack.add(-1.0);
    EXPECT_DOUBLE_EQ(attack, -4.0) << "and no change takes it lower";
}

} // namespace
} // namespace battle
