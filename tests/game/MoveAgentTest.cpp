/*
 * Drives a MoveAgent by hand and checks where its target stands after each Moving call. StartMove
 * arms or disarms a walk, Moving records the destination and takes one step of at most `speed`
 * towards it, and IsFinish reports the arrival. The fixture pairs one agent with one soldier, and
 * the tables put the soldier back at the origin before each case.
 */
#include "flow/level/MoveAgent.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <memory>

namespace flow {
namespace {

using engine::Vector3;
using tests::VectorNear;

class MoveAgentTest : public tests::EngineFixture {
protected:
    MoveAgentTest() {
        // The soldier is a member with an initializer, so it already exists when the constructor
        // body runs.
        agent.target = soldier;
        agent.speed = 1.0f;
    }

    Vector3 position() const { return soldier->transform().position(); }

    std::shared_ptr<engine::GameObject> soldier = engine::GameObject::create("soldier");
    MoveAgent agent;
};

TEST_F(MoveAgentTest, ArrivalIsNoFartherThanOneStepAndLandsOnTheDestination) {
    struct Case {
        const char* name;
        Vector3 dest;
        float speed;
        bool arrives;
        Vector3 after;
    };
    // A step covers `speed` units along the straight line: {3, 4, 0} is 5 away, so one unit leads
    // to {0.6, 0.8, 0}. A distance equal to the speed counts as arrival, which is why speed 0
    // arrives on the spot but nowhere else.
    const Case cases[] = {
        {"exactly one step away", {1, 0, 0}, 1, true, {1, 0, 0}},
        {"half a step away", {0, 0, 0.5f}, 1, true, {0, 0, 0.5f}},
        {"further walks in three dimensions", {3, 4, 0}, 1, false, {0.6f, 0.8f, 0}},
        {"speed 0 on the spot", {0, 0, 0}, 0, true, {0, 0, 0}},
        {"speed 0 elsewhere", {0.5f, 0, 0}, 0, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soldier->transform().setPosition({});
        agent.speed = c.speed;
        agent.StartMove(true);
        agent.Moving(c.dest);
        EXPECT_EQ(agent.IsFinish(), c.arrives);
        EXPECT_TRUE(VectorNear(position(), c.after));
        EXPECT_EQ(agent.destPos, c.dest);
    }
}

TEST_F(MoveAgentTest, StoppedOrFinishedAgentsOnlyRecordTheDestination) {
    // StartMove(false) leaves the agent running but already finished, so Moving takes no step.
    // StopMove below differs in that Running turns false.
    agent.StartMove(false);
    EXPECT_TRUE(agent.Running());
    EXPECT_TRUE(agent.IsFinish());
    agent.Moving({5, 0, 0});
    EXPECT_EQ(position(), Vector3());
    EXPECT_EQ(agent.destPos, Vector3(5, 0, 0));

    agent.StartMove(true);
    agent.StopMove();
    agent.Moving({0, 0, 7});
    EXPECT_EQ(position(), Vector3());
    EXPECT_EQ(agent.destPos, Vector3(0, 0, 7));
    EXPECT_FALSE(agent.Running());
}

TEST_F(MoveAgentTest, TheUnitFacesItsDestinationAlways) {
    struct Case {
        const char* name;
        Vector3 dest;
        float scaleX;
    };
    // The sign comes from the x difference to the destination, and a difference of 0 gives 1.
    const Case cases[] = {
        {"west mirrors", {-5, 0, 0}, -1},
        {"east faces right", {5, 0, 0}, 1},
        {"straight ahead counts as not negative", {0, 0, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soldier->transform().setPosition({});
        // Starting from -2 shows that the size of x is overwritten with 1 as well as its sign,
        // while y and z are kept.
        soldier->transform().setLocalScale({-2, 3, 4});
        agent.StartMove(true);
        agent.Moving(c.dest);
        EXPECT_EQ(soldier->transform().localScale(), Vector3(c.scaleX, 3, 4));
    }
}

TEST_F(MoveAgentTest, AWalkToAFarPointFinishesOnIt) {
    agent.speed = 0.7f;
    agent.StartMove(true);
    int steps = 0;
    // The cap of 100 ends the loop if the agent never arrives, so the test fails instead of
    // hanging.
    while (!agent.IsFinish() && steps < 100) {
        agent.Moving({3, 0, 4});
        ++steps;
    }
    // 5 units at 0.7 a step: seven steps leave 0.1, and the eighth arrives.
    EXPECT_EQ(steps, 8);
    // The arriving step puts the unit on the destination itself, so rounding from the seven steps
    // before it does not remain.
    EXPECT_EQ(position(), Vector3(3, 0, 4));
}

} // namespace
} // namespace flow
