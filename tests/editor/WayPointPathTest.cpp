/*
 * Checks a road graph that can be edited, saved, loaded and drawn as a mesh. Most tests turn a
 * Shape into a live graph with build, act on it, then compare the text from describe, so one
 * string covers positions, list order, link order and entries. linkedBothWays adds what that text
 * leaves out, the predecessor side of the links. Saving tests go through reload, which passes the
 * graph through bytes into a fresh component. Mesh tests call buildMesh directly or let step run a
 * frame, and the last test reads drawn pixels.
 */
#include "editor/WayPointPath.h"

#include "editor/EditorTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/level/CurveMeshBuilder.h"
#include "tests/engine/WorldFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace editor {
namespace {

using engine::Vector2;
using engine::Vector3;
using google::protobuf::util::MessageDifferencer;
using NodePtr = WayPointPath::NodePtr;
using Nodes = std::vector<NodePtr>;

// The log text expected once for each bad index or unmatched entry while a graph loads. The
// loading test counts its occurrences, so the wording must match the component's message exactly.
constexpr const char* kBadRecord = "保存的路径信息有问题";

// Nodes at `points`, links a -> b made in list order, entries by index.
struct Shape {
    std::vector<Vector2> points;
    // Pairs are indices into points. Their order sets the successor order, which the edits, the
    // saved records and the mesh all depend on.
    std::vector<std::pair<int, int>> links;
    std::vector<int> roots;
};

// "index(x,y)>successor..." per node, then the entries: both the places and the link order.
std::string describe(const WayPointPathGraph& graph) {
    std::ostringstream text;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        const auto& node = graph.nodes[i];
        text << i << "(" << node->pos.x << "," << node->pos.y << ")";
        for (const auto& next : node->liveNextNodes()) {
            text << ">" << graph.indexOf(next);
        }
        text << " ";
    }
    text << "roots:";
    for (std::size_t i = 0; i < graph.roots.size(); ++i) {
        text << (i > 0 ? "," : "") << graph.indexOf(graph.roots[i]);
    }
    return text.str();
}

// Every link between nodes of the graph is written on both sides, and none leads out of it.
::testing::AssertionResult linkedBothWays(const WayPointPathGraph& graph) {
    for (const auto& node : graph.nodes) {
        const int at = graph.indexOf(node);
        for (const auto& next : node->liveNextNodes()) {
            if (!graph.contains(next) || !next->hasPerNode(node)) {
                return ::testing::AssertionFailure() << "link " << at << ">" << graph.indexOf(next);
            }
        }
        for (const auto& link : node->perNodes) {
            // Predecessors are held weakly, so each must be locked before it can be looked up.
            const auto previous = link.lock();
            if (!graph.contains(previous) || !previous->hasNextNode(node)) {
                return ::testing::AssertionFailure()
                       << "predecessor " << graph.indexOf(previous) << " of " << at;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Indices are written as given, without checks, so that the loading tests can put in values such
// as 9 or -3 that match no record.
ConfigProtobuf::WaypointNode record(float x, float y, std::vector<int> children = {},
                                    std::vector<int> parents = {}) {
    ConfigProtobuf::WaypointNode node;
    node.mutable_point()->set_x(x);
    node.mutable_point()->set_y(y);
    for (const int c : children) {
        node.add_childnodes(c);
    }
    for (const int p : parents) {
        node.add_parentnodes(p);
    }
    return node;
}

// Copies the field into a vector so that EXPECT_EQ can compare it with a literal list and print
// both.
std::vector<int> list(const google::protobuf::RepeatedField<int>& field) {
    return {field.begin(), field.end()};
}

class WayPointPathTest : public tests::EngineFixture {
protected:
    std::shared_ptr<WayPointPath> makePath() {
        return engine::GameObject::create("road")->addComponent<WayPointPath>();
    }

    // Fills the graph's lists directly instead of calling AddNode. That leaves the mesh unmarked,
    // which the refused merge relies on when it expects refresh() to return false. The indices in
    // the shape must be valid, since nothing checks them here.
    std::shared_ptr<WayPointPath> build(const Shape& shape) {
        auto path = makePath();
        auto& graph = path->graph();
        for (const Vector2 p : shape.points) {
            graph.nodes.push_back(std::make_shared<WayPointPathNode>(p));
        }
        // All nodes exist before the first link is made, so a link may point forwards or backwards
        // in the list.
        for (const auto& [a, b] : shape.links) {
            graph.nodes[a]->addNextNode(graph.nodes[b]);
        }
        for (const int r : shape.roots) {
            graph.roots.push_back(graph.nodes[r]);
        }
        return path;
    }

    // Saved, written out as bytes and read back into a fresh component.
    std::shared_ptr<WayPointPath> reload(const WayPointPath& path, ConfigProtobuf::WaypointGraph& saved) {
        path.saveGraph(saved);
        ConfigProtobuf::WaypointGraph parsed;
        EXPECT_TRUE(parsed.ParseFromString(saved.SerializeAsString()));
        auto loaded = makePath();
        loaded->loadGraph(parsed);
        return loaded;
    }
};

TEST_F(WayPointPathTest, EditsKeepEveryLinkOnBothSidesAndTheRoadsEntered) {
    struct Case {
        const char* name;
        Shape shape;
        // Returns the node the edit produced, or null when it was refused. Removals have no such
        // node, so those cases return n[0] just to say that the edit went through.
        std::function<NodePtr(WayPointPath&, const Nodes&)> edit;
        std::string expected;
        bool refused;
    };
    const Case cases[] = {
        {"insert splits the edge",
         {{{0, 0}, {2, 0}}, {{0, 1}}, {0}},
         [](WayPointPath& p, const Nodes& n) {
             // The new node is appended as index 2 and takes over the edge: 0>1 becomes 0>2 and
             // 2>1.
             return p.InsertNode(n[0], {1, 0});
         },
         "0(0,0)>2 1(2,0) 2(1,0)>1 roots:0",
         false},
        {"insert splits the first edge only",
         {{{0, 0}, {2, 0}, {0, 2}}, {{0, 1}, {0, 2}}, {0}},
         [](WayPointPath& p, const Nodes& n) {
             // Only the link to the first successor is replaced, and the new link goes to the end
             // of the list: 0>1>2 becomes 0>2>3, where 3 is the new node leading to 1.
             return p.InsertNode(n[0], {1, 1});
         },
         "0(0,0)>2>3 1(2,0) 2(0,2) 3(1,1)>1 roots:0",
         false},
        {"insert after a node without successor extends the road",
         {{{0, 0}}, {}, {0}},
         [](WayPointPath& p, const Nodes& n) {
             return p.InsertNode(n[0], {3, 0});
         },
         "0(0,0)>1 1(3,0) roots:0",
         false},
        {"insert after no node starts a road",
         {{{0, 0}}, {}, {0}},
         [](WayPointPath& p, const Nodes&) {
             return p.InsertNode(nullptr, {5, 5});
         },
         "0(0,0) 1(5,5) roots:0,1",
         false},
        {"removing a middle node bridges it",
         {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}, {0}},
         [](WayPointPath& p, const Nodes& n) {
             p.RemoveNode(p.getNodes()[1]); // an element of the list the removal shifts
             return n[0];
         },
         "0(0,0)>1 1(2,0) roots:0",
         false},
        {"removing a join bridges every predecessor to every successor",
         {{{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}}, {{0, 2}, {1, 2}, {2, 3}, {2, 4}}, {0, 1}},
         [](WayPointPath& p, const Nodes& n) {
             // Nodes 3 and 4 move down to 2 and 3 once the join is gone. Both predecessors then
             // lead to both of them, in the join's own successor order.
             p.RemoveNode(n[2]);
             return n[0];
         },
         "0(0,0)>2>3 1(0,2)>2>3 2(2,0) 3(2,2) roots:0,1",
         false},
        {"removing an entry makes its successors entries in its place",
         {{{9, 9}, {0, 0}, {1, 0}, {0, 1}, {8, 8}}, {{1, 2}, {1, 3}}, {0, 1, 4}},
         [](WayPointPath& p, const Nodes& n) {
             // The entry list 0,1,4 loses 1 and gains its two successors at the same position.
             // After renumbering that reads 0,1,2,3, so (8,8) stays last.
             p.RemoveNode(n[1]);
             return n[0];
         },
         "0(9,9) 1(1,0) 2(0,1) 3(8,8) roots:0,1,2,3",
         false},
        {"merging near nodes keeps the outside links and drops the inner ones",
         {{{-2, 0}, {0, 0}, {0.25f, 0}, {0.5f, 0.375f}, {3, 0}},
          {{0, 1}, {1, 2}, {2, 3}, {1, 3}, {3, 4}},
          {0}},
         [](WayPointPath& p, const Nodes& n) {
             // The merged node lies at the mean of the three: x is (0 + 0.25 + 0.5) / 3 = 0.25 and
             // y is 0.375 / 3 = 0.125. It is appended after the survivors, hence index 2.
             return p.MergeNodes({n[1], n[2], n[3]});
         },
         "0(-2,0)>2 1(3,0) 2(0.25,0.125)>1 roots:0",
         false},
        {"merging an entry puts the merged node in its place",
         {{{9, 9}, {0, 0}, {0.5f, 0}, {4, 0}}, {{1, 2}, {2, 3}}, {0, 1}},
         [](WayPointPath& p, const Nodes& n) {
             // The entry is given second here, so it must be recognised wherever it stands in the
             // argument list.
             return p.MergeNodes({n[2], n[1]});
         },
         "0(9,9) 1(4,0) 2(0.25,0)>1 roots:0,2",
         false},
        {"merging the end of one road with the start of another joins them",
         {{{0, 0}, {1, 0}, {1, 0.25f}, {2, 0}}, {{0, 1}, {2, 3}}, {0}},
         [](WayPointPath& p, const Nodes& n) {
             return p.MergeNodes({n[1], n[2]});
         },
         "0(0,0)>2 1(2,0) 2(1,0.125)>1 roots:0",
         false},
        {"a merge that would close a cycle is refused",
         {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}, {0}},
         [](WayPointPath& p, const Nodes& n) {
             // Node 1 lies between the two, so the merged node would lead to 1 and 1 back to it.
             // The merge returns null and leaves the graph and the mesh mark untouched.
             return p.MergeNodes({n[0], n[2]});
         },
         "0(0,0)>1 1(1,0)>2 2(2,0) roots:0",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        auto path = build(c.shape);
        // A copy, so n keeps the original indices after an edit shifts the list. It also keeps
        // removed nodes alive, so a leftover link to one is still there to be reported and does
        // not just expire.
        const Nodes before = path->getNodes();
        const NodePtr result = c.edit(*path, before);
        EXPECT_EQ(describe(path->graph()), c.expected);
        EXPECT_TRUE(linkedBothWays(path->graph()));
        EXPECT_EQ(result == nullptr, c.refused);
        EXPECT_EQ(path->refresh(), !c.refused) << "an edit marks the mesh";
        EXPECT_EQ(log.contains("merge refused: the merged node would lie on a cycle"), c.refused);
    }
}

TEST_F(WayPointPathTest, NodesByDistanceIncludeThoseAtExactlyTheDistanceInListOrder) {
    // The node itself is left out by identity, not by position: the last point shares its place
    // and is still found at distance 0. (3,4) lies at exactly 5, and 0.5001 falls just outside
    // 0.5.
    auto path = build({{{0, 0}, {0, 0.5f}, {-0.5f, 0}, {0.5001f, 0}, {3, 4}, {0, 0}}, {}, {0}});
    const Nodes& n = path->getNodes();
    struct Case {
        float dis;
        Nodes expected;
    };
    const Case cases[] = {
        {0.5f, {n[1], n[2], n[5]}},
        {0.0f, {n[5]}},
        {5.0f, {n[1], n[2], n[3], n[4], n[5]}},
        {-1.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dis);
        EXPECT_EQ(path->getNodesByDistance(n[0], c.dis), c.expected);
    }
}

TEST_F(WayPointPathTest, ARandomNextNodeIsALiveSuccessorOrNone) {
    auto path = build({{{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{1, 2}, {1, 3}}, {0, 1}});
    const Nodes& n = path->getNodes();
    // A fixed seed makes the draws repeat from run to run.
    engine::RandomStream stream(7);
    EXPECT_EQ(n[0]->getRandomNextNode(stream), nullptr);
    EXPECT_EQ(n[0]->getRandomNextNode(), nullptr);

    std::set<NodePtr> drawn;
    // With two successors, 200 draws are ample to see both, and the set also shows that nothing
    // else was drawn.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(n[1]->getRandomNextNode(stream));
    }
    EXPECT_EQ(drawn, (std::set<NodePtr>{n[2], n[3]}));

    {
        // Only this local pointer owns the node, so it dies at the end of the block. It is linked
        // ahead of n[3], so a draw over the stored links without a check for life could land on
        // it.
        auto gone = std::make_shared<WayPointPathNode>();
        n[2]->addNextNode(gone);
        n[2]->addNextNode(n[3]);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(n[2]->getRandomNextNode(stream), n[3]) << "a successor let go is never drawn";
    }
}

TEST_F(WayPointPathTest, SaveAndLoadThroughBytesKeepEveryNodeTheEntriesAndTheLinkOrder) {
    // Two entries at the fork's start and at (0, 5); U is reached by no entry but leads into E;
    // W stands alone; Z and Z' are two fresh entries at the origin with equal records.
    const Shape shape{{{0, 0}, {1, 0}, {2, 1}, {2, -1}, {3, 0}, {0, 5}, {7, 7}, {8, 8}, {0, 0}, {0, 0}},
                      {{0, 1}, {1, 3}, {1, 2}, {2, 4}, {3, 4}, {5, 4}, {6, 4}},
                      {0, 5, 8, 9}};
    auto path = build(shape);
    ConfigProtobuf::WaypointGraph saved;
    auto loaded = reload(*path, saved);

    // Node 6 loses its link to 4 because no entry reaches it, while node 1 keeps >3>2, the order
    // its links were made in and not index order.
    EXPECT_EQ(
        describe(loaded->graph()),
        "0(0,0)>1 1(1,0)>3>2 2(2,1)>4 3(2,-1)>4 4(3,0) 5(0,5)>4 6(7,7) 7(8,8) 8(0,0) 9(0,0) roots:0,5,8,9")
        << "only the links of nodes an entry reaches are saved";
    ASSERT_EQ(saved.roots_size(), 4);
    for (int i = 0; i < saved.roots_size(); ++i) {
        // Finds which record each entry was matched to. Nodes 8 and 9 have equal records, so they
        // show that two equal entries do not both take the first one.
        const int k = loaded->graph().indexOf(loaded->graph().roots[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(MessageDifferencer::Equals(saved.roots(i), saved.nodes(k))) << "entry " << i;
    }
    EXPECT_EQ(list(saved.roots(0).childnodes()), (std::vector<int>{1})) << "a complete copy";
    // Exits are the reached nodes without successors: 4, 8 and 9. Node 4 is reached along three
    // roads but counts once, and node 7 has no successor either but is not reached.
    ASSERT_EQ(saved.leafs_size(), 3);
    EXPECT_TRUE(MessageDifferencer::Equals(saved.leafs(0), saved.nodes(4)));
    EXPECT_TRUE(MessageDifferencer::Equals(saved.leafs(1), saved.nodes(8)));
    // Node 6 is still listed as a parent although its own child link is not saved. The byte
    // comparison below needs that parent to survive loading too.
    EXPECT_EQ(list(saved.nodes(4).parentnodes()), (std::vector<int>{2, 3, 5, 6}));

    ConfigProtobuf::WaypointGraph again;
    loaded->saveGraph(again);
    EXPECT_EQ(again.SerializeAsString(), saved.SerializeAsString()) << "a loaded graph saves as it was";
}

TEST_F(WayPointPathTest, AFileWithBadIndicesLoadsWhatItCanAndSaysWhatIsWrong) {
    struct Case {
        const char* name;
        std::vector<ConfigProtobuf::WaypointNode> nodes;
        std::vector<ConfigProtobuf::WaypointNode> roots;
        std::string expected;
        // How often the bad record message is expected. A parent of -1 adds nothing, so {0, -5,
        // -1} counts 1, while children 9 and -3 count 2.
        std::size_t bad;
    };
    // A matching pair: a leads to b and b names a as its parent. An entry is matched by its whole
    // record, so where the first case spoils the children of a record, its entry repeats the same
    // bad indices.
    const auto a = record(0, 0, {1}), b = record(1, 0, {}, {0});
    const Case cases[] = {
        {"children past the records and below -1",
         {record(0, 0, {1, 9, -3}), b},
         {record(0, 0, {1, 9, -3})},
         "0(0,0)>1 1(1,0) roots:0",
         2},
        {"a parent below -1", {a, record(1, 0, {}, {0, -5, -1})}, {a}, "0(0,0)>1 1(1,0) roots:0", 1},
        {"an entry equal to no record", {a, b}, {record(5, 5), a}, "0(0,0)>1 1(1,0) roots:0", 1},
        {"equal entries take equal records one each",
         {record(0, 0), record(0, 0)},
         {record(0, 0), record(0, 0)},
         "0(0,0) 1(0,0) roots:0,1",
         0},
        {"an entry listed twice over one record",
         {record(0, 0)},
         {record(0, 0), record(0, 0)},
         "0(0,0) roots:0",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigProtobuf::WaypointGraph file;
        for (const auto& r : c.nodes) {
            *file.add_nodes() = r;
        }
        for (const auto& r : c.roots) {
            *file.add_roots() = r;
        }
        tests::LogCapture log;
        auto path = makePath();
        path->loadGraph(file);
        // A bad index or entry is skipped and the rest still loads: with (5,5) matching no record,
        // the entry after it is taken as usual.
        EXPECT_EQ(describe(path->graph()), c.expected);
        EXPECT_TRUE(linkedBothWays(path->graph()));
        EXPECT_EQ(log.count(kBadRecord), c.bad);
    }
}

TEST_F(WayPointPathTest, AFileWithACycleLoadsDumpsAndSaves) {
    // The records run 0 to 1 to 2 and back to 1. Merging refuses to make a cycle, but a file can
    // still hold one, so the walks must end by themselves.
    ConfigProtobuf::WaypointGraph file;
    *file.add_nodes() = record(0, 0, {1});
    *file.add_nodes() = record(1, 0, {2}, {0, 2});
    *file.add_nodes() = record(2, 0, {1}, {1});
    *file.add_roots() = file.nodes(0);
    auto path = makePath();
    path->loadGraph(file);
    EXPECT_EQ(describe(path->graph()), "0(0,0)>1 1(1,0)>2 2(2,0)>1 roots:0");

    const auto& graph = path->graph();
    // When the dump comes to node 1 a second time it writes its index but not its successors
    // again, which is what ends it.
    EXPECT_EQ(graph.getChild(graph.roots[0]), "1,  ||||||| 1-->2,  ||||||| 2-->1,  ||||||| 1-->");
    tests::LogCapture log;
    graph.log();
    EXPECT_TRUE(log.contains("0-->1,  ||||||| 1-->2,"));

    ConfigProtobuf::WaypointGraph saved;
    path->saveGraph(saved);
    EXPECT_EQ(list(saved.nodes(2).childnodes()), (std::vector<int>{1}));
    EXPECT_EQ(saved.roots_size(), 1);
    // Every node on this road has a successor, so there is no exit to record.
    EXPECT_EQ(saved.leafs_size(), 0);
}

TEST_F(WayPointPathTest, ALadderOfThirtyJoinsIsWalkedOncePerNode) {
    auto path = makePath();
    NodePtr top = path->AddNode(nullptr, {0, 0});
    // Each round adds two side nodes and the join where they meet, giving 1 + 30 * 3 = 91 nodes.
    // The number of ways to the top doubles each round, so a walk that follows every path would
    // not finish in reasonable time.
    for (int i = 1; i <= 30; ++i) {
        const auto left = path->AddNode(top, {static_cast<float>(i), 1});
        const auto right = path->AddNode(top, {static_cast<float>(i), -1});
        top = path->AddNode(left, {i + 0.5f, 0});
        // AddNode links the join to the left side only, so the right side is linked by hand.
        right->addNextNode(top);
    }
    ASSERT_EQ(path->getNodes().size(), 91u);
    const auto& graph = path->graph();
    // Every node's dump is under 40 characters when no node is dumped twice; a dump per path
    // would run to 2^30 of them.
    EXPECT_LT(graph.getChild(graph.roots[0]).size(), 91u * 40u);

    ConfigProtobuf::WaypointGraph saved;
    auto loaded = reload(*path, saved);
    EXPECT_EQ(describe(loaded->graph()), describe(graph));
    // The last join is reached along 2^30 paths and must still be recorded as one exit.
    ASSERT_EQ(saved.leafs_size(), 1);
    EXPECT_TRUE(MessageDifferencer::Equals(saved.leafs(0), saved.nodes(90)));
    EXPECT_EQ(list(saved.nodes(90).parentnodes()), (std::vector<int>{88, 89}));
}

TEST_F(WayPointPathTest, SavingLogsEveryNodeTheCountsAndEveryRecord) {
    struct Case {
        const char* name;
        Shape shape;
        std::function<void(WayPointPath&)> edit;
        std::vector<std::string> lines;
    };
    // The lines come in a fixed order: the nodes with their links, then the counts of entries,
    // exits and nodes, then the records. In the first case node 2 has no successor but is not
    // counted as an exit, since no entry reaches it.
    const Case cases[] = {
        {"a road and a node no entry reaches",
         {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}}, {0}},
         [](WayPointPath&) {},
         {"index: 0 child:1, parent: index: 1 child: parent:0, index: 2 child: parent:",
          "入口:1  出口:1 总结点:3",
          "index: 0 child:[1] parent:[] index: 1 child:[] parent:[0] index: 2 child:[] parent:[]"}},
        {"an entry removed from its road",
         {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}, {0}},
         [](WayPointPath& p) { p.RemoveNode(p.getNodes()[0]); },
         {"index: 0 child:1, parent: index: 1 child: parent:0,", "入口:1  出口:1 总结点:2",
          "index: 0 child:[1] parent:[] index: 1 child:[] parent:[0]"}},
        {"a successor taken out of the graph behind its back",
         {{{0, 0}, {1, 0}}, {{0, 1}}, {0}},
         [](WayPointPath& p) { p.graph().nodes.pop_back(); },
         {"路点有问题", "index: 0 child: parent:", "入口:1  出口:1 总结点:1", "index: 0 child:[] parent:[]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = build(c.shape);
        // Keeps nodes taken out by the edit alive. Otherwise a stale link could vanish by expiring
        // and the case would prove nothing.
        const Nodes keep = path->getNodes();
        c.edit(*path);
        // Starts after the edit, so the exact comparison below covers only what saving writes.
        tests::LogCapture log;
        ConfigProtobuf::WaypointGraph saved;
        path->saveGraph(saved);
        EXPECT_EQ(log.lines(), c.lines);
    }
}

TEST_F(WayPointPathTest, EdgesAreFlatQuadsOnTheGround) {
    struct Case {
        const char* name;
        Shape shape;
        float width;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
    };
    // A node's y becomes z on the ground. A quad holds start and end of one side, then start and
    // end of the other, each half a width off the line: width 0.2 along x gives z = -0.1, then
    // 0.1. The second quad's triangles use the same pattern plus 4. An edge of no length has no
    // direction, so its four corners fall together.
    const Case cases[] = {
        {"one node", {{{0, 0}}, {}, {0}}, 1.0f, {}, {}},
        {"two nodes and no edge", {{{0, 0}, {2, 0}}, {}, {0, 1}}, 1.0f, {}, {}},
        {"one edge of length 2 and width 0.2",
         {{{0, 0}, {2, 0}}, {{0, 1}}, {0}},
         0.2f,
         {{0, 0, -0.1f}, {2, 0, -0.1f}, {0, 0, 0.1f}, {2, 0, 0.1f}},
         {0, 2, 1, 1, 2, 3}},
        {"an edge along y",
         {{{1, 1}, {1, 4}}, {{0, 1}}, {0}},
         1.0f,
         {{1.5f, 0, 1}, {1.5f, 0, 4}, {0.5f, 0, 1}, {0.5f, 0, 4}},
         {0, 2, 1, 1, 2, 3}},
        {"an edge of no length",
         {{{1, 1}, {1, 1}}, {{0, 1}}, {0}},
         0.2f,
         {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}},
         {0, 2, 1, 1, 2, 3}},
        {"two edges in link order",
         {{{0, 0}, {2, 0}, {0, 2}}, {{0, 1}, {0, 2}}, {0}},
         0.2f,
         {{0, 0, -0.1f},
          {2, 0, -0.1f},
          {0, 0, 0.1f},
          {2, 0, 0.1f},
          {0.1f, 0, 0},
          {0.1f, 0, 2},
          {-0.1f, 0, 0},
          {-0.1f, 0, 2}},
         {0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = build(c.shape);
        path->width = c.width;
        path->buildMesh();
        // Even a graph without edges must leave a mesh behind, an empty one, since it is
        // dereferenced here.
        const auto& mesh = *path->mesh();
        ASSERT_EQ(mesh.vertices().size(), c.vertices.size());
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_EQ(mesh.vertices()[i].x, c.vertices[i].x) << i;
            EXPECT_EQ(mesh.vertices()[i].y, c.vertices[i].y) << i;
            EXPECT_EQ(mesh.vertices()[i].z, c.vertices[i].z) << i;
        }
        EXPECT_EQ(mesh.triangles(), c.triangles);
        ASSERT_EQ(mesh.uv().size(), c.vertices.size());
        // Steps quad by quad. The end of the first side has uv (0,1) and the start of the second
        // (1,0), so v runs along the edge and u across it.
        for (std::size_t i = 0; i < mesh.uv().size(); i += 4) {
            EXPECT_EQ(mesh.uv()[i + 1], Vector2(0, 1));
            EXPECT_EQ(mesh.uv()[i + 2], Vector2(1, 0));
        }
        for (const Vector3 n : mesh.normals()) {
            // The quad of no length has no area, so normalizing its zero cross product by division
            // would give NaN.
            EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
        }
    }
}

TEST_F(WayPointPathTest, AFramesEditsAreDrawnOnTheNextFrame) {
    // The component types have to be registered before the template, which names WayPointPath as
    // text, is instantiated.
    EditorTypes::registerAll();
    const auto road = engine::ObjectTemplate::parse(
        R"({"name": "road", "components": [{"type": "WayPointPath", "width": 0.2}]})", "road");
    ASSERT_TRUE(road);
    const auto object = road->instantiate(nullptr);
    const auto path = object->getComponent<WayPointPath>();
    ASSERT_TRUE(path);
    const auto a = path->AddNode(nullptr, {0, 0});
    const auto b = path->AddNode(a, {2, 0});
    // Three edits come before a single step, and only the final place of b may show in the mesh.
    path->MoveNode(b, {4, 0});
    step();

    // The frame has already rebuilt the mesh and cleared the mark, so nothing is left to refresh.
    EXPECT_FALSE(path->refresh());
    ASSERT_TRUE(path->mesh());
    EXPECT_EQ(object->getComponent<engine::MeshFilter>()->mesh, path->mesh());
    ASSERT_EQ(path->mesh()->vertices().size(), 4u);
    EXPECT_EQ(path->mesh()->vertices()[3], Vector3(4, 0, 0.1f)) << "the template's width, the last place";

    path->RemoveNode(b);
    step();
    // Without b there is no edge left. The old quad must go, while the mesh itself stays.
    EXPECT_TRUE(path->mesh()->vertices().empty());
}

// The drawing order of the first renderer with one in a shipped map template.
int sortingOrderIn(const std::string& file) {
    std::ifstream in(std::string(TALLOWFEN_MAP_TEMPLATES) + "/" + file);
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // last line turns into 0.
    const auto root = nlohmann::json::parse(in, nullptr, false);
    // A std::function and not auto, because the lambda has to call itself by name.
    const std::function<int(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        for (const auto& component : node.value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "MeshRenderer" && component.contains("sortingOrder")) {
                return component["sortingOrder"].get<int>();
            }
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) {
            if (const int order = find(child); order != 0) {
                return order;
            }
        }
        return 0;
    };
    return root.is_discarded() ? 0 : find(root);
}

class WayPointPathDrawTest : public tests::WorldFixture {};

TEST_F(WayPointPathDrawTest, EdgesShowOverTheGroundAndUnderTheRoads) {
    const int groundOrder = sortingOrderIn("towermap/map1.prefab");
    const int roadOrder = sortingOrderIn("road.prefab");
    // The edges need room between the two orders. This also stops the test when neither template
    // yields an order, since both would then be 0.
    ASSERT_LT(groundOrder, roadOrder);

    const engine::Color32 groundColour{0, 160, 0}, roadColour{0, 0, 200};
    auto ground = engine::GameObject::create("Ground");
    auto plane = std::make_shared<engine::Mesh>("ground");
    // The ground lies at height 0, just like the edges, so height cannot decide which shows and
    // the drawing order has to.
    plane->setVertices({{-6, 0, -6}, {6, 0, -6}, {-6, 0, 6}, {6, 0, 6}});
    plane->setTriangles({0, 2, 1, 1, 2, 3});
    ground->addComponent<engine::MeshFilter>()->mesh = plane;
    auto groundRenderer = ground->addComponent<engine::MeshRenderer>();
    groundRenderer->sortingOrder = groundOrder;
    groundRenderer->baseColorOverride = engine::Color(groundColour);

    auto road = engine::GameObject::create("road")->addComponent<flow::CurveMeshBuilder>();
    road->nodeList = {{-4, 0}, {4, 0}};
    road->BuildMesh();
    auto roadRenderer = road->getComponent<engine::MeshRenderer>();
    roadRenderer->sortingOrder = roadOrder;
    roadRenderer->baseColorOverride = engine::Color(roadColour);

    // One edge along the road, narrower than it, and one leaving it.
    auto path = engine::GameObject::create("wayPoint")->addComponent<WayPointPath>();
    // No sorting order is set on the path: the component must bring one that falls between ground
    // and road by itself.
    path->width = 0.6f;
    const auto a = path->AddNode(nullptr, {-4, 0});
    path->AddNode(a, {4, 0});
    path->AddNode(a, {-4, 4});
    // The step builds the path's mesh from the edits, so it has to come before drawing.
    step();
    draw();

    const engine::Color32 edgeColour(WayPointPath::kEdgeColor);
    // World x maps to pixel 50 + 10x and world z to pixel 50 - 10z, so (-4, 3) lands on (10, 20).
    // The edge is 0.6 wide, about 6 pixels, and the sample sits on its centre line.
    EXPECT_EQ(pixel(10, 20), edgeColour) << "(-4, 3): the edge off the road, over the ground";
    EXPECT_EQ(pixel(70, 50), roadColour) << "(2, 0): the road over the edge along it";
    EXPECT_EQ(pixel(80, 20), groundColour) << "(3, 3): the ground alone";
}

} // namespace
} // namespace editor
