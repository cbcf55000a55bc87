/*
 * Hand-built drafts go through WaypointGraphWriter::write, and the protobuf graph that comes back
 * is checked for links, root and leaf copies and the amount of walking. In a draft a node's number
 * is its index into points, next and previous, and entries lists the starting nodes. The small
 * drafts pin down the links, while a generated ladder would make a walk that follows each path
 * separately unworkably long.
 */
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
    // Node 3 names 7 as a predecessor although the draft has nodes 0 to 4, so its written parents
    // become 1, 2, -1: the slot is kept, not dropped.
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
    // Nodes 1 and 2 point at each other, so no reached node has an empty next list and the graph
    // gets no leaf. The previous lists stay unset here, which write has to accept.
    draft.next = {{1}, {2}, {1}};
    draft.entries = {0, 5};

    const auto graph = WaypointGraphWriter::write(draft);
    EXPECT_EQ(list(graph.nodes(2).childnodes()), (std::vector<int>{1}));
    EXPECT_EQ(graph.roots_size(), 1) << "an entry that is not a node is left out";
    EXPECT_EQ(graph.leafs_size(), 0);
}

TEST(WaypointGraphWriterTest, EachReachedNodeIsWalkedOnceHoweverManyPathsLeadToIt) {
    struct Case {
        const char* name;
        WaypointGraphDraft draft;
        std::size_t walked;
        int exit;
    };
    // Thirty forks that join again: 2^30 paths through 91 nodes.
    WaypointGraphDraft ladder;
    ladder.points.push_back(at(0, 0));
    ladder.next.emplace_back();
    ladder.previous.emplace_back();
    for (int i = 0; i < 30; ++i) {
        const int top = 3 * i;
        // Each round fills the links of the join pushed by the round before with an empty list.
        // The last join, node 3 * 29 + 3 = 90, is never filled and is therefore the single leaf.
        ladder.next[top] = {top + 1, top + 2};
        for (int k = 1; k <= 3; ++k) {
            ladder.points.push_back(at(static_cast<float>(i + 1), static_cast<float>(k - 2)));
            ladder.next.push_back(k < 3 ? std::vector<int>{top + 3} : std::vector<int>{});
            ladder.previous.push_back(k < 3 ? std::vector<int>{top} : std::vector<int>{top + 1, top + 2});
        }
    }
    ladder.entries = {0};
    WaypointGraphDraft twice = diamond();
    // Repeated and inner entries still get a root copy each, three here, but add nothing to the
    // walked count of 4.
    twice.entries = {0, 1, 0};
    const Case cases[] = {
        {"a diamond", diamond(), 4, 3},
        {"entries inside a walked road", twice, 4, 3},
        {"a ladder of thirty joins", ladder, 91, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t walked = 0;
        const auto graph = WaypointGraphWriter::write(c.draft, walked);
        EXPECT_EQ(walked, c.walked);
        EXPECT_EQ(graph.roots_size(), static_cast<int>(c.draft.entries.size()));
        ASSERT_EQ(graph.leafs_size(), 1);
        EXPECT_TRUE(MessageDifferencer::Equals(graph.leafs(0), graph.nodes(c.exit)));
    }
    std::size_t walked = 0;
    const auto graph = WaypointGraphWriter::write(ladder, walked);
    EXPECT_EQ(list(graph.nodes(90).parentnodes()), (std::vector<int>{88, 89}));
    EXPECT_EQ(list(graph.nodes(87).childnodes()), (std::vector<int>{88, 89}));
}

} // namespace
} // namespace data
