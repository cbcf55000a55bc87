#include "library/pools/ListPool.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace library {
namespace {

TEST(ListPoolTest, ListIsEmptiedWhenItComesBackAndOnlyOnce) {
    const auto list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    ListPool<int>::Release(list);
    EXPECT_TRUE(list->empty());

    // A list released twice is not emptied again: the second release is refused.
    tests::LogCapture log;
    list->push_back(9);
    ListPool<int>::Release(list);
    EXPECT_EQ(*list, (std::vector<int>{9}));
    EXPECT_TRUE(log.contains("already released"));

    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_NE(ListPool<int>::Get(), list);
}

} // namespace
} // namespace library
