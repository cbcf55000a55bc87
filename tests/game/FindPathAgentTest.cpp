/*
 * Walks a FindPathAgent along a short bent road and checks where it puts its unit. StartMove
 * begins the walk, each Moving call advances it one step, and IsFinish tells when the last point
 * is reached. The other tests look up the node for a free position, jump along the path with
 * Teleport, and run the same calls on an empty path.
 */
#include "flow/level/FindPathAgent.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <memory>

namespace flow {
namespace {

using engine::Vector3;

class FindPathAgentTest : public tests::EngineFixture {
protected:
    // The road runs 2.5 along x, then 2 along z: a path point's second number is the map's z. The
    // height comes from the agent's y instead.
    FindPathAgentTest() {
        agent.target = unit;
        agent.speed = 1.0f;
        agent.Path = {{0, 0}, {2.5f, 0}, {2.5f, 2}};
    }

    Vector3 position() const { return unit->transform().position(); }

    std::shared_ptr<engine::GameObject> unit = engine::GameObject::create("unit");
    FindPathAgent agent;
};

TEST_F(FindPathAgentTest, WalksThePointsAndFinishesOnTheLast) {
    agent.y = 0.25f;
    agent.StartMove(true);
    int steps = 0;
    // The limit of 100 makes an agent that never arrives fail the count below instead of hanging
    // the run.
    while (!agent.IsFinish() && steps < 100) {
        agent.Moving();
        ++steps;
    }
    // On the first point at once; three steps to the corner, the last overshooting it by half a
    // unit; three more to the end.
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(position(), Vector3(2.5f, 0.25f, 2));
    EXPECT_EQ(agent.getTargetPos(), Vector3(2.5f, 0.25f, 2));
}

TEST_F(FindPathAgentTest, FindNodeTakesTheNearestOrTheNextWhenPastIt) {
    struct Case {
        const char* name;
        Vector3 pos;
        int expected;
    };
    // At x = 1 the first point is nearer (1 against 1.5) but already behind, so the answer is 1.
    // At (2.4, 0, -1) the corner is nearest and still ahead, so it stays 1.
    const Case cases[] = {
        {"on the first point", {0, 0, 0}, 0},
        {"past the first point", {1, 0, 0}, 1},
        {"short of the second, off the road", {2.4f, 0, -1}, 1},
        {"past the second", {2.5f, 0, 0.5f}, 2},
        {"the last point is the last", {3, 0, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(agent.findNode(c.pos), c.expected);
    }
}

TEST_F(FindPathAgentTest, TeleportClampsToThePath) {
    agent.StartMove(true);
    agent.Teleport(1);
    EXPECT_EQ(position(), Vector3(2.5f, 0, 0));
    // Far beyond the end stops at the last index, 2; below the start stops at 0.
    agent.Teleport(2'000'000'000);
    EXPECT_EQ(agent.currentIndex(), 2);
    EXPECT_EQ(position(), Vector3(2.5f, 0, 2));
    agent.Teleport(-9);
    EXPECT_EQ(agent.currentIndex(), 0);
}

TEST_F(FindPathAgentTest, AnEmptyPathFinishesAtOnce) {
    agent.Path.clear();
    unit->transform().setPosition({1, 1, 1});
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        agent.StartMove(reset);
        EXPECT_TRUE(agent.IsFinish());
        agent.Moving();
        agent.Teleport(1);
        EXPECT_EQ(position(), Vector3(1, 1, 1));
        // With no point to aim at, the target is the zero vector, and the unit stays where it was
        // put.
        EXPECT_EQ(agent.getTargetPos(), Vector3());
    }
}

} // namespace
} // namespace flow
