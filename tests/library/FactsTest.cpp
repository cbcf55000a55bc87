/*
 * Checks that a set of named boolean facts keeps insertion order while values are rewritten,
 * refused or erased. Iteration order is compared through a helper that collects the keys.
 */
#include "library/ai/Facts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

std::vector<std::string> keys(const Facts& facts) {
    std::vector<std::string> out;
    for (const auto& [key, value] : facts) {
        out.push_back(key);
    }
    return out;
}

TEST(FactsTest, KeepsInsertionOrderAndRewritesInPlace) {
    // The repeated "moveToPos" keeps its first position but takes the later value, true.
    Facts facts{{"moveToPos", false}, {"idle", true}, {"moveToPos", true}};
    facts.set("killEnemy", true);
    facts.set("idle", false);
    EXPECT_EQ(keys(facts), (std::vector<std::string>{"moveToPos", "idle", "killEnemy"}));
    EXPECT_TRUE(facts.holds("moveToPos", true));
    EXPECT_TRUE(facts.holds("idle", false));
    EXPECT_FALSE(facts.holds("idle", true));
    // An absent key does not count as false: holds needs the key to be present with the given
    // value.
    EXPECT_FALSE(facts.holds("absent", false));
}

TEST(FactsTest, InsertRefusesAPresentKeyAndEraseKeepsTheRestInOrder) {
    Facts facts{{"a", true}, {"b", true}, {"c", true}};
    EXPECT_FALSE(facts.insert("b", false));
    EXPECT_TRUE(facts.holds("b", true));
    facts.erase("b");
    facts.erase("absent");
    EXPECT_EQ(keys(facts), (std::vector<std::string>{"a", "c"}));
}

} // namespace
} // namespace library
