/*
 * Checks that OrderedMap iterates in insertion order and keeps its values in place.
 */
#include "library/util/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

std::vector<int> keys(const OrderedMap<int, std::string>& map) {
    std::vector<int> out;
    for (const auto& entry : map) {
        out.push_back(entry.first);
    }
    return out;
}

TEST(OrderedMapTest, IteratesInInsertionOrderAcrossErasures) {
    OrderedMap<int, std::string> map;
    for (int key : {5, 1, 9, 3}) {
        map.tryEmplace(key, std::to_string(key));
    }
    // The pointer is compared again after an erase and an insert, neither of which may move the
    // value.
    const std::string* nine = map.find(9);
    EXPECT_TRUE(map.erase(1));
    EXPECT_FALSE(map.erase(1));
    // An erased key that is added again goes to the end, not to its old place.
    map.tryEmplace(1, "again");
    EXPECT_EQ(keys(map), (std::vector<int>{5, 9, 3, 1}));
    EXPECT_EQ(map.find(9), nine);

    // An existing key keeps its value: "5" comes back and "second" is discarded.
    const auto [value, inserted] = map.tryEmplace(5, "second");
    EXPECT_FALSE(inserted);
    EXPECT_EQ(value, "5");
    EXPECT_EQ(map.find(42), nullptr);
    EXPECT_EQ(map.size(), 4u);
}

} // namespace
} // namespace library
