/*
 * Checks how MultimapList counts, removes and orders values kept as one list per key.
 */
#include "library/pools/MultimapList.h"

#include <gtest/gtest.h>

#include <string>

namespace library {
namespace {

TEST(MultimapListTest, CountsAndRemovals) {
    MultimapList<std::string, int> map;
    EXPECT_EQ(map.Add("fire", 1), 1);
    map.Add("fire", 2);
    map.Add("fire", 1);
    map.Add("water", 3);

    // Asking for the count of an absent key returns 0 but also creates its empty list.
    EXPECT_EQ(map.Count("earth"), 0);
    EXPECT_TRUE(map.dict().contains("earth"));
    EXPECT_EQ(map.CountAll(), 4);

    // Only the first match goes: {1, 2, 1} becomes {2, 1}.
    EXPECT_TRUE(map.Remove("fire", 1));
    EXPECT_EQ(map.getList("fire"), (std::vector<int>{2, 1}));
    EXPECT_FALSE(map.Remove("fire", 5));
    EXPECT_FALSE(map.Remove("metal", 1));
    EXPECT_TRUE(map.Remove("water", 3));
    EXPECT_TRUE(map.dict().contains("water"));
    EXPECT_EQ(map.CountAll(), 2);
}

TEST(MultimapListTest, KeysKeepTheirFirstOrderAndListsStayPut) {
    MultimapList<int, int> map;
    // This reference is used again after four more keys are added, so inserting must not move
    // existing lists.
    std::vector<int>& first = map.getList(30);
    for (int key : {10, 20, 5, 10, 40}) {
        map.Add(key, key);
    }
    first.push_back(1);
    std::vector<int> order;
    for (const auto& [key, list] : map.dict()) {
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<int>{30, 10, 20, 5, 40}));
    EXPECT_EQ(map.Count(30), 1);
}

} // namespace
} // namespace library
