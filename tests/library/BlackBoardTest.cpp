/*
 * Exercises a keyed store that holds boxed single values and arrays of them. Each test builds its
 * own board, writes under string keys and reads back untyped or through a typed read. A missing
 * key gives a null pointer or an empty optional, not a default value.
 */
#include "library/ai/BlackBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

TEST(BlackBoardTest, AddDataReplacesAndAbsentKeysYieldNothing) {
    BlackBoard bb;
    EXPECT_EQ(bb.GetData("moveToPos"), nullptr);
    bb.AddData("moveToPos", true);
    bb.AddData("moveToPos", false);
    ASSERT_NE(bb.GetData("moveToPos"), nullptr);
    EXPECT_EQ(*bb.GetData("moveToPos"), BoxedValue{false});
}

TEST(BlackBoardTest, SingleValuesAndArraysAreSeparateTables) {
    BlackBoard bb;
    bb.AddData("soldiers", 3);
    bb.AddDatas("soldiers", {std::string("a"), std::string("b")});
    EXPECT_EQ(bb.GetDataAs<int>("soldiers"), 3);
    ASSERT_NE(bb.GetDatas("soldiers"), nullptr);
    EXPECT_EQ(bb.GetDatas("soldiers")->size(), 2u);
    // Storing an empty list replaces the two strings but keeps the key, so the result is an empty
    // array here and null for "other".
    bb.AddDatas("soldiers", {});
    EXPECT_TRUE(bb.GetDatas("soldiers")->empty());
    EXPECT_EQ(bb.GetDatas("other"), nullptr);
}

TEST(BlackBoardTest, TypedReadsMatchTheStoredTypeExactly) {
    BlackBoard bb;
    bb.AddData("movePos", engine::Vector3{1.5f, 0, -2});
    bb.AddData("flag", 1);
    EXPECT_EQ(bb.GetDataAs<engine::Vector3>("movePos"), (engine::Vector3{1.5f, 0, -2}));
    // A boxed 1 is not a boxed true: a mistyped key reads as absent.
    EXPECT_EQ(bb.GetDataAs<bool>("flag"), std::nullopt);
    EXPECT_NE(*bb.GetData("flag"), BoxedValue{true});
    EXPECT_EQ(bb.GetDataAs<bool>("missing").value_or(false), false);
}

} // namespace
} // namespace library
