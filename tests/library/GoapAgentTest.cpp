/*
 * Steps a GoapAgent frame by frame with a scripted unit and scripted actions, and checks what
 * happens in which step. The unit supplies world state and goals and records the callbacks it
 * gets. The agent plans in one step, performs in the next and notices the finished plan in the one
 * after, then starts over; an action that needs range adds walking steps in between. The step
 * counts are therefore part of what is checked, and changing one shifts the events expected after
 * it.
 */
#include "library/ai/GoapAgent.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GoapDoubles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

using tests::addAction;

class GoapAgentTest : public tests::EngineFixture {
protected:
    // The unit's callbacks since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(provider->events, {}); }

    // Must be declared before provider, whose initializer uses it.
    std::shared_ptr<engine::GameObject> unit = engine::GameObject::create("hero");
    std::shared_ptr<tests::ScriptedUnit> provider = unit->addComponent<tests::ScriptedUnit>();
};

TEST_F(GoapAgentTest, AnIdleUnitPlansPerformsAndPlansAgainEveryThirdStep) {
    auto idle = addAction(*unit, "IdleAction", 100, {{"idle", false}}, {{"idle", true}});
    unit->addComponent<GoapAgent>();
    provider->worldState = {{"idle", false}};
    provider->goals = {{"idle", true}};

    step(); // plans
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFound idle: IdleAction"}));
    step(); // performs
    EXPECT_EQ(idle->performed, 1);
    step(); // finds it done
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"actionsFinished"}));
    step(); // plans again
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFound idle: IdleAction"}));
}

TEST_F(GoapAgentTest, TheFirstReachableGoalInTableOrderIsPlanned) {
    addAction(*unit, "MoveToPosAction", 100, {{"moveToPos", true}}, {{"moveToPos", false}});
    addAction(*unit, "IdleAction", 100, {{"idle", false}}, {{"idle", true}});
    auto agent = unit->addComponent<GoapAgent>();
    provider->worldState = {{"idle", false}, {"moveToPos", true}};
    // No action yields killEnemy, so the agent goes on to the next goal; planFailed is not raised
    // when a later goal works.
    provider->goals = {{"killEnemy", true}, {"idle", true}};
    step();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFound idle: IdleAction"}));
    EXPECT_TRUE(agent->hasActionPlan());

    provider->goals = {{"killEnemy", true}, {"moveToPos", false}, {"idle", true}};
    // The agent still holds the idle plan and would perform it next; aborting makes the coming
    // step read the new goals.
    agent->AbortFsm();
    step();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFound moveToPos: MoveToPosAction"}));
}

TEST_F(GoapAgentTest, AnActionOutOfRangeWalksFirstThenPerformsInTheStepAfterArrival) {
    auto find = addAction(*unit, "FindEnemyAction", 1, {{"hasTarget", false}}, {{"hasTarget", true}});
    auto attack = addAction(*unit, "AttackEnemyAction", 1, {{"hasTarget", true}}, {{"killEnemy", true}});
    find->needsRange = true;
    attack->stepsToFinish = 2;
    unit->addComponent<GoapAgent>();
    provider->worldState = {{"hasTarget", false}};
    provider->goals = {{"killEnemy", true}};
    // With two steps to arrive, the frames are: 1 plan, 2 push the move, 3 and 4 move, 5 perform
    // the find, 6 and 7 attack, 8 report the finish. Only the find walks, because needsRange is
    // set on it alone.
    provider->stepsToArrive = 2;

    step(4); // plan, push move, walk, arrive
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"planFound killEnemy: FindEnemyAction,AttackEnemyAction",
                                        "move FindEnemyAction", "move FindEnemyAction"}));
    EXPECT_EQ(find->performed, 0);
    step(); // perform the find
    EXPECT_EQ(find->performed, 1);
    step(3); // drop the find and attack at once, twice; then the plan is used up
    EXPECT_EQ(attack->performed, 2);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"actionsFinished"}));
}

TEST_F(GoapAgentTest, NoReachableGoalLogsTheGoalsAndPlansAgainNextStep) {
    addAction(*unit, "IdleAction", 100, {{"idle", false}}, {{"idle", true}});
    unit->addComponent<GoapAgent>();
    provider->worldState = {{"idle", true}};
    provider->goals = {{"moveToPos", false}, {"killEnemy", true}};
    tests::LogCapture log;
    // A failure does not stop the agent: both steps plan, fail and log the goals in table order.
    step(2);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFailed", "planFailed"}));
    EXPECT_EQ(log.count("<color=orange>Failed Plan:</color>moveToPos-> killEnemy-> GOAL"), 2u);
}

TEST_F(GoapAgentTest, AFailedPerformAbortsThePlanAndReplans) {
    auto flaky = addAction(*unit, "flaky", 1, {{"ready", true}}, {{"done", true}});
    flaky->performSucceeds = false;
    unit->addComponent<GoapAgent>();
    provider->worldState = {{"ready", true}};
    provider->goals = {{"done", true}};
    // One step each to plan, to fail and abort, and to plan again.
    step(3);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFound done: flaky", "planAborted flaky",
                                                      "planFound done: flaky"}));
}

TEST_F(GoapAgentTest, AbortDropsTheRunningPlanAndPlansOnTheNextStep) {
    auto slow = addAction(*unit, "slow", 1, {{"ready", true}}, {{"done", true}});
    slow->stepsToFinish = 100;
    auto agent = unit->addComponent<GoapAgent>();
    provider->worldState = {{"ready", true}};
    provider->goals = {{"done", true}};
    // One step plans and two perform, far from the 100 needed, so the plan is still running when
    // it is aborted.
    step(3);
    agent->AbortFsm();
    EXPECT_TRUE(agent->hasActionPlan()); // replaced by the next plan, not emptied
    step();
    // AbortFsm raises no planAborted, unlike a failed perform.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"planFound done: slow", "planFound done: slow"}));
    EXPECT_EQ(slow->performed, 0); // the replan reset it
}

TEST_F(GoapAgentTest, AnAgentSteppedByItsOwnerIgnoresFrames) {
    auto idle = addAction(*unit, "IdleAction", 100, {{"idle", false}}, {{"idle", true}});
    auto agent = unit->addComponent<GoapAgent>(GoapAgent::Stepping::ByOwner);
    provider->worldState = {{"idle", false}};
    provider->goals = {{"idle", true}};
    step(3);
    EXPECT_TRUE(takeEvents().empty());
    // Two calls by the owner do what two frames do otherwise: the first plans, the second
    // performs.
    agent->OnFrameUpdate();
    agent->OnFrameUpdate();
    EXPECT_EQ(idle->performed, 1);
}

TEST_F(GoapAgentTest, StartLinksTheUnitAndLoadsTheActionsInComponentOrder) {
    auto first = addAction(*unit, "first", 1, {}, {});
    auto agent = unit->addComponent<GoapAgent>();
    // Added after the agent but before the first step, and still loaded, because the actions are
    // collected at start.
    auto second = addAction(*unit, "second", 1, {}, {});
    EXPECT_EQ(provider->Agent(), nullptr);
    step();
    EXPECT_EQ(provider->Agent(), agent);
    EXPECT_EQ(agent->GetAction(typeid(tests::ScriptedAction)), first);
    EXPECT_EQ(agent->GetAction(typeid(GoapAction)), nullptr); // the exact type only

    agent->AddAction(first); // already there
    // One removal must be enough: had the call above stored first twice, the lookup would still
    // find it instead of second.
    agent->RemoveAction(first);
    EXPECT_EQ(agent->GetAction(typeid(tests::ScriptedAction)), second);
    agent->RemoveAction(second);
    EXPECT_EQ(agent->GetAction(typeid(tests::ScriptedAction)), nullptr);
}

TEST_F(GoapAgentTest, AnAgentWithoutAUnitLogsOnceAndDoesNothing) {
    auto lone = engine::GameObject::create("lone");
    addAction(*lone, "IdleAction", 100, {{"idle", false}}, {{"idle", true}});
    tests::LogCapture log;
    lone->addComponent<GoapAgent>();
    // Three steps with one log line in total show that the missing unit is not reported again each
    // frame.
    step(3);
    EXPECT_EQ(log.count("has no IGoap component"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace library
