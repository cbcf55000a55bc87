/*
 * Gives the planner a set of actions, a world state and one goal, and compares the names of the
 * planned actions. add() puts an action both on the unit and in the set, and planFor() turns the
 * result into text. The planner follows chains whose preconditions hold in the state reached so
 * far and keeps the best leaf by weight against cost, where a later leaf wins a tie. For that
 * reason the order of the add() calls matters in several of these tests.
 */
#include "library/ai/GoapPlanner.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GoapDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

using tests::addAction;
using tests::planNames;

class GoapPlannerTest : public tests::EngineFixture {
protected:
    // The plan's action names, or "none".
    std::string planFor(const Facts& world, const Facts::Entry& goal) {
        const auto plan = planner.plan(*unit, actions, world, goal, *provider);
        return plan ? planNames(*plan) : "none";
    }

    // The call order becomes the order in the set, which decides who wins a tie.
    std::shared_ptr<tests::ScriptedAction> add(std::string name, float cost, Facts pre, Facts eff) {
        auto action = addAction(*unit, std::move(name), cost, std::move(pre), std::move(eff));
        actions.push_back(action);
        return action;
    }

    std::shared_ptr<engine::GameObject> unit = engine::GameObject::create("unit");
    std::shared_ptr<tests::ScriptedUnit> provider = unit->addComponent<tests::ScriptedUnit>();
    GoapActionSet actions;
    GoapPlanner planner;
};

TEST_F(GoapPlannerTest, ChainsActionsThroughTheirEffectsFromFirstToLast) {
    add("chop", 1, {{"hasAxe", true}}, {{"hasWood", true}});
    add("fetchAxe", 1, {{"hasAxe", false}}, {{"hasAxe", true}});
    // chop is added first but cannot open the chain, since hasAxe is false until fetchAxe has run.
    EXPECT_EQ(planFor({{"hasAxe", false}}, {"hasWood", true}), "fetchAxe,chop");
}

TEST_F(GoapPlannerTest, TheCheaperOfTwoEqualLengthPlansWinsInEitherOrder) {
    for (const bool cheapFirst : {true, false}) {
        SCOPED_TRACE(cheapFirst ? "cheap first" : "cheap last");
        // This empties only the set given to the planner; the actions of the round before stay on
        // the unit as components.
        actions.clear();
        if (cheapFirst) {
            add("cheap", 1, {{"ready", true}}, {{"done", true}});
        }
        add("dear", 3, {{"ready", true}}, {{"done", true}});
        if (!cheapFirst) {
            add("cheap", 1, {{"ready", true}}, {{"done", true}});
        }
        EXPECT_EQ(planFor({{"ready", true}}, {"done", true}), "cheap");
    }
}

TEST_F(GoapPlannerTest, ALongerCheaperChainBeatsADearShortcut) {
    add("shortcut", 5, {{"start", true}}, {{"goal", true}});
    add("first", 1, {{"start", true}}, {{"middle", true}});
    add("second", 1, {{"middle", true}}, {{"goal", true}});
    // The chain weighs 2 and costs 2, the shortcut weighs 1 and costs 5. The weight ratio 2/1 is
    // above the cost ratio 2/5, so the chain wins: length counts for a plan, not against it.
    EXPECT_EQ(planFor({{"start", true}}, {"goal", true}), "first,second");
}

TEST_F(GoapPlannerTest, TiesGoToThePlanFoundLast) {
    add("left", 1, {{"ready", true}}, {{"done", true}});
    add("right", 1, {{"ready", true}}, {{"done", true}});
    // Both weigh 1 and cost 1, and an equal leaf replaces the best so far.
    EXPECT_EQ(planFor({{"ready", true}}, {"done", true}), "right");
}

TEST_F(GoapPlannerTest, AChainAtTheSameCostRatioTiesWithAShortPlan) {
    // Weights 2 and 1 against costs 2 and 1: whichever leaf comes later replaces the other.
    for (const bool chainFirst : {true, false}) {
        SCOPED_TRACE(chainFirst ? "chain first" : "chain last");
        actions.clear();
        if (!chainFirst) {
            add("short", 1, {{"ready", true}}, {{"done", true}});
        }
        add("step1", 1, {{"ready", true}}, {{"half", true}});
        add("step2", 1, {{"half", true}}, {{"done", true}});
        if (chainFirst) {
            add("short", 1, {{"ready", true}}, {{"done", true}});
        }
        EXPECT_EQ(planFor({{"ready", true}}, {"done", true}), chainFirst ? "short" : "step1,step2");
    }
}

TEST_F(GoapPlannerTest, PreconditionsMustHoldInTheStateReachedSoFar) {
    add("attack", 1, {{"hasTarget", true}}, {{"hasTarget", false}, {"killEnemy", true}});
    EXPECT_EQ(planFor({{"hasTarget", false}}, {"killEnemy", true}), "none");
    // A fact missing from the world does not meet the precondition that it be true.
    EXPECT_EQ(planFor({}, {"killEnemy", true}), "none");
    EXPECT_EQ(planFor({{"hasTarget", true}}, {"killEnemy", true}), "attack");
}

TEST_F(GoapPlannerTest, ALaterEffectOverwritesAnEarlierFact) {
    add("find", 1, {{"hasTarget", false}}, {{"hasTarget", true}});
    add("attack", 1, {{"hasTarget", true}}, {{"hasTarget", false}, {"killEnemy", true}});
    // After the attack "hasTarget" is false again, so the goal of having one is only the find.
    EXPECT_EQ(planFor({{"hasTarget", false}}, {"hasTarget", true}), "find");
    EXPECT_EQ(planFor({{"hasTarget", false}}, {"killEnemy", true}), "find,attack");
}

TEST_F(GoapPlannerTest, AGoalThatAlreadyHoldsIsReachedByTheBestUnchangingAction) {
    add("dear", 3, {}, {{"other", true}});
    add("cheap", 1, {{"idle", false}}, {{"other", true}});
    // It costs the same as cheap and is added later, so it would win the tie if its effect did not
    // make the goal false.
    add("breaks", 1, {}, {{"goal", false}});
    // A goal met from the start still yields one action, not an empty plan.
    EXPECT_EQ(planFor({{"goal", true}, {"idle", false}}, {"goal", true}), "cheap");
}

TEST_F(GoapPlannerTest, BelowTheRootAStepMustFollowFromTheStepBefore) {
    // Each case's one-action plan is found first; the two-action chain that follows would
    // replace it on a tie if it were allowed.
    struct Case {
        const char* name;
        Facts pre;
    };
    const Case cases[] = {
        {"an action without preconditions only opens a chain", {}},
        {"an action needing nothing the step before gave", {{"start", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actions.clear();
        // The chain open,finish would weigh 2 and cost 2 against 1 and 1, a tie it would win by
        // coming later. It is refused because the one fact that open gives, opened, is not a
        // precondition of finish, even where start already holds in the world.
        add("finish", 1, c.pre, {{"goal", true}});
        add("open", 1, {{"start", true}}, {{"opened", true}});
        EXPECT_EQ(planFor({{"start", true}}, {"goal", true}), "finish");
    }
}

TEST_F(GoapPlannerTest, AnActionIsUsedOnlyOncePerPath) {
    add("toggle", 1, {{"on", false}}, {{"on", true}, {"count", true}});
    add("untoggle", 1, {{"on", true}}, {{"on", false}});
    // The two undo each other: were repeats allowed the search would never end.
    EXPECT_EQ(planFor({{"on", false}, {"count", false}}, {"twice", true}), "none");
    // toggle cannot start while on is true, so untoggle has to make it false first; each is used
    // once.
    EXPECT_EQ(planFor({{"on", true}}, {"count", true}), "untoggle,toggle");
}

TEST_F(GoapPlannerTest, AFailedProceduralCheckKeepsAnActionOutButEveryCheckRuns) {
    auto best = add("best", 1, {{"ready", true}}, {{"done", true}});
    auto fallback = add("fallback", 9, {{"ready", true}}, {{"done", true}});
    auto unrelated = add("unrelated", 1, {{"never", true}}, {{"other", true}});
    best->passesCheck = false;
    // A leftover from an earlier run, which the reset before planning must clear.
    best->performed = 5;
    EXPECT_EQ(planFor({{"ready", true}}, {"done", true}), "fallback");
    // This includes unrelated, whose precondition does not hold in this world: resets and checks
    // cover the whole set, once per plan, and not only the actions the search can reach.
    for (const auto& action : {best, fallback, unrelated}) {
        SCOPED_TRACE(action->name);
        EXPECT_EQ(action->checks, 1);
        EXPECT_EQ(action->resets, 1);
    }
    EXPECT_EQ(best->performed, 0);
}

TEST_F(GoapPlannerTest, ResetClearsRangeAndTargetBeforeTheChecks) {
    auto walk = add("walk", 1, {{"ready", true}}, {{"done", true}});
    // State left by an earlier plan; if it were kept, the action could skip its walk or work on an
    // old target.
    walk->setInRange(true);
    walk->target = engine::GameObject::create("monster");
    planFor({{"ready", true}}, {"done", true});
    EXPECT_FALSE(walk->isInRange());
    EXPECT_EQ(walk->target, nullptr);
}

TEST_F(GoapPlannerTest, NoPlanLeavesTheWorldStateAloneAndTheNextRunWorks) {
    add("find", 1, {{"hasTarget", false}}, {{"hasTarget", true}});
    const Facts world{{"hasTarget", false}};
    EXPECT_EQ(planFor(world, {"killEnemy", true}), "none");
    // The second search uses the same planner and world, so anything left over from the failed one
    // would show here.
    EXPECT_EQ(planFor(world, {"hasTarget", true}), "find");
    EXPECT_TRUE(world.holds("hasTarget", false));
    EXPECT_EQ(world.size(), 1u);
}

TEST_F(GoapPlannerTest, ADestroyedActionIsNotPlanned) {
    auto gone = add("gone", 1, {{"ready", true}}, {{"done", true}});
    engine::Component::destroy(gone);
    // The action is still in the set; the planner has to notice that it was destroyed and must not
    // even run its check.
    EXPECT_EQ(planFor({{"ready", true}}, {"done", true}), "none");
    EXPECT_EQ(gone->checks, 0);
}

TEST_F(GoapPlannerTest, TheHerosActionsGiveOnePlanPerGoal) {
    for (const auto& action : tests::addHeroActions(*unit)) {
        actions.push_back(action);
    }
    struct Case {
        const char* name;
        Facts world;
        Facts::Entry goal;
        std::string expected;
    };
    // canSummon is absent here, so this world also serves as the refused summon case.
    const Facts idle{{"hasTarget", false}, {"idle", false}, {"moveToPos", false}};
    const Case cases[] = {
        {"walk order",
         {{"hasTarget", false}, {"idle", false}, {"moveToPos", true}},
         {"moveToPos", false},
         "MoveToPosAction"},
        {"fight a target",
         {{"hasTarget", true}, {"idle", false}, {"moveToPos", false}},
         {"killEnemy", true},
         "AttackEnemyAction"},
        {"find then fight", idle, {"killEnemy", true}, "FindEnemyAction,AttackEnemyAction"},
        {"summon",
         {{"hasTarget", false}, {"idle", false}, {"moveToPos", false}, {"canSummon", true}},
         {"SummonSoldier", true},
         "HeroCaptainTenTalentSummonAction"},
        {"no summon permission", idle, {"SummonSoldier", true}, "none"},
        {"assault",
         {{"hasTarget", true}, {"idle", false}, {"moveToPos", false}, {"canSoldierAsssault", true}},
         {"SoldierAssault", true},
         "HeroCaptainTenAssaultAction"},
        {"idle", idle, {"idle", true}, "IdleAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planFor(c.world, c.goal), c.expected);
    }
}

TEST_F(GoapPlannerTest, ThePlanSharesTheUnitsActionComponents) {
    auto only = add("only", 1, {{"ready", true}}, {{"done", true}});
    // planFor() would give only the name; the pointer comparison below shows that the plan holds
    // the unit's own component and not a copy.
    const auto plan = planner.plan(*unit, actions, {{"ready", true}}, {"done", true}, *provider);
    ASSERT_TRUE(plan.has_value());
    ASSERT_EQ(plan->size(), 1u);
    EXPECT_EQ(plan->front(), only);
}

} // namespace
} // namespace library
