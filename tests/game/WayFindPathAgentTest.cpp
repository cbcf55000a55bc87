#include "flow/level/WayFindPathAgent.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flow {
namespace {

using engine::Vector2;
using engine::Vector3;
using tests::VectorNear;
using Graph = ConfigProtobuf::WaypointGraph;

struct NodeDef {
    float x;
    float y;
    std::vector<int> children;
};

// Nodes in order; each root is a copy of the node it names, as the map editor writes them.
std::shared_ptr<Graph> makeGraph(std::initializer_list<NodeDef> nodes,
                                 std::initializer_list<int> roots = {0}) {
    auto graph = std::make_shared<Graph>();
    for (const NodeDef& def : nodes) {
        auto& node = *graph->add_nodes();
        node.mutable_point()->set_x(def.x);
        node.mutable_point()->set_y(def.y);
        for (const int child : def.children) {
            node.add_childnodes(child);
        }
    }
    for (const int root : roots) {
        *graph->add_roots() = graph->nodes(root);
    }
    return graph;
}

// A road from (0, 0) east to a fork at (10, 0), whose two exits lie north-east and south-east.
std::shared_ptr<Graph> fork() {
    return makeGraph({{0, 0, {1}}, {10, 0, {2, 3}}, {20, 5, {}}, {20, -5, {}}});
}

class WayFindPathAgentTest : public tests::EngineFixture {
protected:
    WayFindPathAgentTest() {
        engine::Random::seed(7);
        reset();
    }

    // A fresh walker on the centre line at one unit a step.
    void reset() {
        agent = {};
        agent.target = monster;
        agent.speed = 1.0f;
        agent.threeRoadIndex = 1;
    }

    void place(Vector3 p) { monster->transform().setPosition(p); }
    Vector3 position() const { return monster->transform().position(); }
    // The index in `nodes` of the current node, or -1 for a root copy or none.
    int currentIndex() const {
        for (int i = 0; agent.graph && i < agent.graph->nodes_size(); ++i) {
            if (agent.currentNode() == &agent.graph->nodes(i)) {
                return i;
            }
        }
        return -1;
    }
    // Steps until the agent finishes, at most `limit` times; the number of steps taken.
    int walkToExit(int limit = 1000) {
        int steps = 0;
        while (!agent.IsFinish() && steps < limit) {
            agent.Moving();
            ++steps;
        }
        return steps;
    }

    std::shared_ptr<engine::GameObject> monster = engine::GameObject::create("monster");
    WayFindPathAgent agent;
};

TEST_F(WayFindPathAgentTest, LanesRunBesideTheCentreLine) {
    // Seen from the origin, a node 10 east lies ahead; right of that heading is south (-y).
    struct Case {
        const char* name;
        int lane;
        Vector3 from;
        Vector2 node;
        Vector2 expected;
    };
    const Case cases[] = {
        {"lane 0 walks right of the heading", 0, {0, 0, 0}, {10, 0}, {10, -0.3f}},
        {"lane 2 walks left of the heading", 2, {0, 0, 0}, {10, 0}, {10, 0.3f}},
        {"lane 1 walks the centre", 1, {0, 0, 0}, {10, 0}, {10, 0}},
        {"lane -1 walks the centre", -1, {0, 0, 0}, {10, 0}, {10, 0}},
        {"lane 3 walks the centre", 3, {0, 0, 0}, {10, 0}, {10, 0}},
        {"heading south, right is west", 0, {0, 0, 10}, {0, 0}, {-0.3f, 0}},
        {"height is ignored", 2, {0, 7, 10}, {0, 0}, {0.3f, 0}},
        {"standing on the node there is no heading", 0, {10, 0, 0}, {10, 0}, {10, 0}},
    };
    agent.graph = makeGraph({{0, 0, {}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent.threeRoadIndex = c.lane;
        place(c.from);
        ConfigProtobuf::WaypointNode node;
        node.mutable_point()->set_x(c.node.x);
        node.mutable_point()->set_y(c.node.y);
        EXPECT_TRUE(VectorNear(agent.getNodePoint(node), c.expected));
    }
}

TEST_F(WayFindPathAgentTest, AWalkerStopsExactlyOnItsLanesExitAndStaysThere) {
    struct Case {
        int lane;
        float side; // signed distance of the lane from the centre, north positive
    };
    for (const Case c : {Case{1, 0.0f}, Case{0, -0.3f}, Case{2, 0.3f}}) {
        SCOPED_TRACE(c.lane);
        reset();
        agent.threeRoadIndex = c.lane;
        agent.graph = makeGraph({{0, 0, {1}}, {3.5f, 0, {}}});
        place({0, 2, 0});
        agent.StartMove(true);
        // Step 1 arrives on the entry (it stands on it) and heads on; steps 2 to 4 walk about a
        // unit east each; step 5 starts half a unit away and arrives.
        int steps = 0;
        Vector2 exit;
        while (!agent.IsFinish() && steps < 100) {
            exit = agent.getNodePoint(*agent.currentNode());
            agent.Moving();
            ++steps;
        }
        EXPECT_EQ(steps, 5);
        EXPECT_EQ(position(), Vector3(exit.x, 0, exit.y));
        // The lane point lies 0.3 from the node, on the lane's side of the road.
        EXPECT_NEAR(Vector2::Distance(exit, {3.5f, 0}), std::fabs(c.side), 1e-5f);
        EXPECT_EQ(exit.y < 0, c.side < 0);
        EXPECT_EQ(exit.y > 0, c.side > 0);
        agent.Moving();
        EXPECT_EQ(position(), Vector3(exit.x, 0, exit.y));
    }
}

TEST_F(WayFindPathAgentTest, LaneWalkersAtAMonstersSpeedReachEveryNodeAndTheExit) {
    // A lane point seen afresh from the walker at each step would circle its node, always 0.3
    // away, beyond a step of 1/30: the walker keeps the side it took when it turned.
    const auto zigzag = makeGraph({{0, 0, {1}}, {4, 0, {2}}, {4, 4, {3}}, {8, 6, {}}});
    for (const int lane : {0, 1, 2}) {
        SCOPED_TRACE(lane);
        reset();
        agent.speed = 1.0f / 30;
        agent.threeRoadIndex = lane;
        agent.graph = zigzag;
        place({0, 0, 0});
        agent.StartMove(true);
        const int steps = walkToExit(2000);
        EXPECT_TRUE(agent.IsFinish());
        EXPECT_LT(steps, 500) << "about 14 units at 30 steps a unit";
        EXPECT_NEAR(Vector2::Distance({position().x, position().z}, {8, 6}), lane == 1 ? 0.0f : 0.3f, 1e-4f);
    }
}

TEST_F(WayFindPathAgentTest, ArrivalIsStrictlyNearerThanOneStep) {
    struct Case {
        const char* name;
        float distance;
        float speed;
        bool arrives;
    };
    const Case cases[] = {
        {"half a step away", 0.5f, 1.0f, true},
        {"exactly one step away walks onto it without arriving", 1.0f, 1.0f, false},
        {"standing on it", 0.0f, 1.0f, true},
        {"speed 0 never arrives, even standing on it", 0.0f, 0.0f, false},
        {"speed 0 far away", 3.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        agent.isFlip = false;
        agent.speed = c.speed;
        agent.graph = makeGraph({{0, 0, {1}}, {5, 0, {}}});
        place({-c.distance, 0, 0});
        agent.StartMove(true);
        agent.Moving();
        EXPECT_EQ(currentIndex() == 1, c.arrives);
        EXPECT_FALSE(agent.IsFinish());
    }
    // Exactly one step away: the step lands on the node, the next one arrives.
    agent.speed = 1.0f;
    place({-1, 0, 0});
    agent.StartMove(true);
    agent.Moving();
    EXPECT_TRUE(VectorNear(position(), {0, 0, 0}));
    agent.Moving();
    EXPECT_EQ(currentIndex(), 1);
}

TEST_F(WayFindPathAgentTest, ArrivalKeepsTheOvershootAndHeadsForTheNextNode) {
    agent.isFlip = false;
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {}}});
    place({-0.25f, 0, 0});
    agent.StartMove(true);
    agent.Moving();
    EXPECT_EQ(currentIndex(), 1);
    EXPECT_TRUE(VectorNear(position(), {0.75f, 0, 0}));
}

TEST_F(WayFindPathAgentTest, EachBranchIsDrawnFromTheSeededSource) {
    // A walker from the entry draws once at the entry (one child) and once at the fork.
    std::map<int, int> exits;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        engine::Random::range(0, 1); // the entry's only child
        const int expected = 2 + engine::Random::range(0, 2);
        engine::Random::seed(seed);
        reset();
        agent.graph = fork();
        place({0, 0, 0});
        agent.StartMove(true);
        walkToExit();
        ASSERT_TRUE(agent.IsFinish());
        EXPECT_EQ(currentIndex(), expected);
        ++exits[currentIndex()];
    }
    EXPECT_GT(exits[2], 5);
    EXPECT_GT(exits[3], 5);
}

TEST_F(WayFindPathAgentTest, FindNodeTakesTheNearestOrTheChildItIsAlreadyPast) {
    // 0 -> 1 -> 2 along the x axis; node 3 repeats node 1's point but is a dead end.
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {2}}, {20, 0, {}}, {10, 0, {}}});
    struct Case {
        const char* name;
        Vector3 pos;
        int expected;
    };
    const Case cases[] = {
        {"on the entry node: its child is not strictly nearer", {0, 0, 0}, 0},
        {"before node 1, nearer to it", {6, 0, 0}, 1},
        {"past node 0 towards node 1", {4, 0, 0}, 1},
        {"past node 1 towards node 2", {12, 0, 0}, 2},
        {"tied between nodes 1 and 3: the earlier wins", {10, 0, 1}, 1},
        {"beyond the exit", {25, 0, 0}, 2},
        {"height is ignored", {4, 50, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(agent.findNode(c.pos), c.expected);
    }
}

TEST_F(WayFindPathAgentTest, StartWithResetTakesTheEntryAndWithoutItResumesWhereItStands) {
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {2}}, {20, 0, {}}, {30, 0, {2}}}, {0, 3});
    agent.rootStartIndex = 1;
    place({12, 0, 0});
    agent.StartMove(true);
    EXPECT_EQ(agent.currentNode(), &agent.graph->roots(1));
    EXPECT_TRUE(agent.Running());

    agent.StartMove(false);
    EXPECT_EQ(currentIndex(), 2);

    // Finished stays finished without reset; reset clears it.
    walkToExit();
    ASSERT_TRUE(agent.IsFinish());
    agent.StartMove(false);
    EXPECT_TRUE(agent.IsFinish());
    agent.StartMove(true);
    EXPECT_FALSE(agent.IsFinish());
}

TEST_F(WayFindPathAgentTest, AWalkerCreatedOnItsEntryArrivesThereFirst) {
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {}}});
    place({0, 0, 0});
    agent.StartMove(false);
    EXPECT_EQ(currentIndex(), 0);
    agent.Moving();
    EXPECT_EQ(currentIndex(), 1);
    EXPECT_TRUE(VectorNear(position(), {0, 0, 0}));
}

TEST_F(WayFindPathAgentTest, StopMoveHaltsWhereItStands) {
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {}}});
    agent.StartMove(true);
    agent.Moving();
    agent.Moving();
    const Vector3 stopped = position();
    agent.StopMove();
    agent.Moving();
    EXPECT_EQ(position(), stopped);
    EXPECT_EQ(currentIndex(), 1);
    EXPECT_FALSE(agent.Running());
}

TEST_F(WayFindPathAgentTest, WalkersFaceTheirWayUnlessTheyMayNotFlip) {
    struct Case {
        const char* name;
        bool flip;
        Vector3 from;
        float scaleX;
    };
    const Case cases[] = {
        {"walking west mirrors", true, {5, 0, 0}, -1},
        {"walking east faces right", true, {-5, 0, 0}, 1},
        {"no difference in x counts as not negative", true, {0, 0, -5}, 1},
        {"without flip the scale stays", false, {5, 0, 0}, 2},
    };
    agent.graph = makeGraph({{0, 0, {}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent.isFlip = c.flip;
        monster->transform().setLocalScale({2, 3, 4});
        place(c.from);
        agent.StartMove(true);
        agent.Moving();
        EXPECT_EQ(monster->transform().localScale(), Vector3(c.scaleX, 3, 4));
    }
}

TEST_F(WayFindPathAgentTest, TeleportJumpsAheadAndStopsAtAnExit) {
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {2}}, {20, 0, {}}});
    agent.threeRoadIndex = 0;
    agent.y = 0.5f;
    agent.StartMove(true);
    agent.Teleport(1);
    EXPECT_EQ(currentIndex(), 1);
    // On the node itself, not in the lane.
    EXPECT_EQ(position(), Vector3(10, 0.5f, 0));
    agent.Teleport(5);
    EXPECT_EQ(currentIndex(), 2);
    EXPECT_EQ(position(), Vector3(20, 0.5f, 0));
    EXPECT_TRUE(agent.Running());
    EXPECT_FALSE(agent.IsFinish());
    // From an exit the node stays and the unit is put back on it.
    place({3, 0, 3});
    agent.Teleport(5);
    EXPECT_EQ(currentIndex(), 2);
    EXPECT_EQ(position(), Vector3(20, 0.5f, 0));
    EXPECT_EQ(agent.getTargetPos(), Vector3(20, 0.5f, 0));
}

TEST_F(WayFindPathAgentTest, BadGraphsNeverCrashAndEndTheWalk) {
    struct Case {
        const char* name;
        std::shared_ptr<Graph> graph;
        int root;
        bool reset;
    };
    const Case cases[] = {
        {"no graph", nullptr, 0, false},
        {"no graph, with reset", nullptr, 0, true},
        {"no nodes", std::make_shared<Graph>(), 0, false},
        {"no roots", std::make_shared<Graph>(), 0, true},
        {"root past the last", makeGraph({{0, 0, {}}}), 1, true},
        {"negative root", makeGraph({{0, 0, {}}}), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        agent.graph = c.graph;
        agent.rootStartIndex = c.root;
        place({1, 0, 1});
        agent.StartMove(c.reset);
        EXPECT_TRUE(agent.IsFinish());
        agent.Moving();
        agent.Teleport(3);
        EXPECT_EQ(position(), Vector3(1, 0, 1));
        EXPECT_EQ(agent.getTargetPos(), Vector3());
    }
}

TEST_F(WayFindPathAgentTest, AChildOutsideTheNodesActsAsAnExit) {
    tests::LogCapture log;
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {7}}, {20, 0, {-1}}});
    EXPECT_EQ(agent.findNode({9, 0, 0}), 1);
    agent.rootStartIndex = 0;
    agent.StartMove(true);
    walkToExit();
    EXPECT_TRUE(agent.IsFinish());
    EXPECT_EQ(position(), Vector3(10, 0, 0));
    // Node 2 only leads outside too: a teleport from it stays.
    place({20, 0, 0});
    agent.StartMove(false);
    agent.Teleport(2);
    EXPECT_EQ(currentIndex(), 2);
    EXPECT_TRUE(log.contains("child index 7 is not a node of the graph"));
}

TEST_F(WayFindPathAgentTest, AGoneTargetIsLeftAlone) {
    agent.graph = makeGraph({{0, 0, {1}}, {10, 0, {}}});
    agent.StartMove(true);
    engine::GameObject::destroy(monster);
    step();
    monster.reset();
    ASSERT_TRUE(agent.target.expired());
    agent.Moving();
    agent.Teleport(1);
    EXPECT_EQ(currentIndex(), 1);
    EXPECT_FALSE(agent.IsFinish());
}

TEST_F(WayFindPathAgentTest, RoadLeftIsTheShortestWayOnToAnExit) {
    // From the fork at (10, 0) the exit at (20, 0) lies 10 on; the other branch turns north to
    // (10, 10) and runs 20 east to its exit.
    const auto branches = makeGraph({{0, 0, {1}}, {10, 0, {2, 3}}, {20, 0, {}}, {10, 10, {4}}, {30, 10, {}}});
    const float none = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::shared_ptr<Graph> graph;
        Vector3 at;
        bool reset;
        float expected;
    };
    const Case cases[] = {
        {"on the entry, by the shorter branch", branches, {0, 0, 0}, true, 20},
        {"before the fork", branches, {6, 0, 0}, false, 14},
        {"height is ignored", branches, {6, 5, 0}, false, 14},
        {"on the longer branch once taken", branches, {12, 0, 10}, false, 18},
        {"a child outside the nodes ends the road there",
         makeGraph({{0, 0, {1}}, {10, 0, {7}}, {20, 0, {}}}),
         {0, 0, 0},
         true,
         10},
        {"a cycle has no exit", makeGraph({{0, 0, {1}}, {10, 0, {0}}}), {0, 0, 0}, true, none},
    };
    EXPECT_EQ(agent.roadLeft(position()), none) << "not started";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        agent.graph = c.graph;
        place(c.at);
        agent.StartMove(c.reset);
        EXPECT_FLOAT_EQ(agent.roadLeft(position()), c.expected);
    }
}

TEST_F(WayFindPathAgentTest, RoadLeftShrinksAlongTheWalkToZeroAtTheExit) {
    // Measured on the centre line: a side lane may gain up to its offset where the road turns.
    const auto corner = makeGraph({{0, 0, {1}}, {10, 0, {2}}, {10, 10, {}}});
    for (const int lane : {0, 1, 2}) {
        SCOPED_TRACE(lane);
        reset();
        agent.graph = corner;
        agent.threeRoadIndex = lane;
        agent.speed = 0.5f;
        place({0, 0, 0});
        agent.StartMove(true);
        const float slack = lane == 1 ? 1e-4f : 0.3f;
        float before = agent.roadLeft(position());
        EXPECT_FLOAT_EQ(before, 20);
        while (!agent.IsFinish()) {
            agent.Moving();
            const float now = agent.roadLeft(position());
            ASSERT_LE(now, before + slack);
            before = now;
        }
        EXPECT_EQ(before, 0);
    }
}

} // namespace
} // namespace flow
