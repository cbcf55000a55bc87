#include "data/WaypointGraphWriter.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <vector>

namespace data {
namespace {

using google::protobuf::util::MessageDifferencer;

ConfigProtobuf::Point at(float x, float y) {
    ConfigProtobuf::Point p;
    p.set_x(x);
    p.set_y(y);
    return p;
}

std::vector<int> list(const google::protobuf::RepeatedField<int>& field) {
    return {field.begin(), field.end()};
}

// Entry 0 forks to 1 and 2, which join at the exit 3; node 4 is reached by no walk.
WaypointGraphDraft diamond() {
    WaypointGraphDraft draft;
    draft.points = {at(0, 0), at(1, 1), at(1, -1), at(2, 0), at(9, 9)};
    draft.next = {{1, 2}, {3}, {3}, {}, {3}};
    draft.previous = {{}, {0}, {0}, {1, 2, 7}, {}};
    draft.entries = {0};
    return draft;
}

TEST(WaypointGraphWriterTest, WritesLinksOfReachedNodesAndCompleteRootCopies) {
    const auto graph = WaypointGraphWriter::write(diamond());

    ASSERT_EQ(graph.nodes_size(), 5);
    EXPECT_EQ(list(graph.nodes(0).childnodes()), (std::vector<int>{1, 2}));
    EXPECT_EQ(list(graph.nodes(3).parentnodes()), (std::vector<int>{1, 2, -1})) << "a gone node is -1";
    EXPECT_TRUE(graph.nodes(4).childnodes().empty()) << "node 4 is not reached from an entry";
    ASSERT_EQ(graph.roots_size(), 1);
    EXPECT_TRUE(MessageDifferencer::Equals(graph.roots(0), graph.nodes(0)));
    ASSERT_EQ(graph.leafs_size(), 1);
    EXPECT_TRUE(MessageDifferencer::Equals(graph.leafs(0), graph.nodes(3)));
}

TEST(WaypointGraphWriterTest, ACycleInADraftEndsTheWalk) {
    WaypointGraphDraft draft;
    draft.points = {at(0, 0), at(1, 0), at(2, 0)};
    draft.next = {{1}, {2}, {1}};
    draft.entries = {0, 5};

    const auto graph = WaypointGraphWriter::write(draft);
    EXPECT_EQ(list(graph.nodes(2).childnodes()), (std::vector<int>{1}));
    EXPECT_EQ(graph.roots_size(), 1) << "an entry that is not a node is left out";
    EXPECT_EQ(graph.leafs_size(), 0);
}

} // namespace
} // namespace data
