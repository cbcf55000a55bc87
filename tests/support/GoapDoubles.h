#pragma once

#include "engine/scene/GameObject.h"
#include "library/ai/BlackBoard.h"
#include "library/ai/Facts.h"
#include "library/ai/GoapAction.h"
#include "library/ai/IAgent.h"
#include "library/ai/IGoap.h"

#include <memory>
#include <string>
#include <vector>

namespace tests {

// A planning action with scripted facts and outcomes that counts what the planner and the agent
// ask of it.
class ScriptedAction : public library::GoapAction {
public:
    // The facts go in through the base class's own calls, so the planner sees them as it sees
    // those of a real action.
    ScriptedAction(std::string name, float cost, library::Facts pre, library::Facts eff)
        : name(std::move(name)) {
        Cost = cost;
        for (const auto& [key, value] : pre) {
            addPrecondition(key, value);
        }
        for (const auto& [key, value] : eff) {
            addEffect(key, value);
        }
    }

    // Clears only the progress. Without that, an action used in a second plan would count as done
    // before its first perform(). `checks` and `resets` keep counting over the whole test.
    void reset() override {
        ++resets;
        performed = 0;
    }
    // With stepsToFinish 3 the action is done after the third perform(); with 0 it is done at
    // once.
    bool isDone() const override { return performed >= stepsToFinish; }
    bool checkProceduralPrecondition(engine::GameObject& /*agent*/, library::BlackBoard& /*bb*/) override {
        ++checks;
        return passesCheck;
    }
    bool perform(engine::GameObject& /*agent*/, library::BlackBoard& /*bb*/) override {
        // Counted before the outcome is known, so a failing perform() also moves the action
        // towards isDone().
        ++performed;
        return performSucceeds;
    }
    bool requiresInRange() const override { return needsRange; }

    std::string name;
    bool passesCheck = true;
    bool performSucceeds = true;
    bool needsRange = false;
    int stepsToFinish = 1;
    int performed = 0;
    int resets = 0;
    int checks = 0;
};

// Names of a plan's actions joined by ",".
inline std::string planNames(const library::GoapPlan& plan) {
    std::string names;
    for (const auto& action : plan) {
        // The pointer cast gives null for an action that is no ScriptedAction, and reading its
        // name would then be undefined.
        names += (names.empty() ? "" : ",") + std::dynamic_pointer_cast<ScriptedAction>(action)->name;
    }
    return names;
}

// A planning unit with scripted facts and goals that records every callback as a line.
class ScriptedUnit : public engine::Component, public library::IGoap {
public:
    library::Facts getWorldState() override { return worldState; }
    library::Facts createGoalState() override { return goals; }
    library::BlackBoard& GetBlackBoard() override { return bb; }
    void planFailed(const library::Facts& /*failedGoal*/) override { events.push_back("planFailed"); }
    void planFound(const library::Facts::Entry& goal, const library::GoapPlan& actions) override {
        events.push_back("planFound " + goal.first + ": " + planNames(actions));
    }
    void actionsFinished() override { events.push_back("actionsFinished"); }
    void planAborted(library::GoapAction& aborter) override {
        // A cast of a reference throws std::bad_cast when the action is of another type, here and
        // in moveAgent().
        events.push_back("planAborted " + dynamic_cast<ScriptedAction&>(aborter).name);
    }
    // Arrives after `stepsToArrive` calls.
    bool moveAgent(library::GoapAction& nextAction) override {
        events.push_back("move " + dynamic_cast<ScriptedAction&>(nextAction).name);
        // With stepsToArrive 3 the calls return false, false, true. `moves` is not set back on
        // arrival, so later moves arrive on their first call unless the test clears it.
        if (++moves < stepsToArrive) {
            return false;
        }
        // The action has to be marked in range here, since arriving is what the unit reports and
        // the action does not work it out itself.
        nextAction.setInRange(true);
        return true;
    }
    std::shared_ptr<library::IAgent> Agent() const override { return agent.lock(); }
    void setAgent(const std::shared_ptr<library::IAgent>& value) override { agent = value; }

    library::Facts worldState;
    library::Facts goals;
    library::BlackBoard bb;
    std::vector<std::string> events;
    int stepsToArrive = 1;
    int moves = 0;

private:
    // Weak, so the unit does not keep its agent alive; Agent() gives null once the agent is gone.
    std::weak_ptr<library::IAgent> agent;
};

inline std::shared_ptr<ScriptedAction> addAction(engine::GameObject& object, std::string name, float cost,
                                                 library::Facts pre, library::Facts eff) {
    return object.addComponent<ScriptedAction>(std::move(name), cost, std::move(pre), std::move(eff));
}

// The hero's six planning actions with their facts and costs, in the order a captain carries
// them (the find ahead of the attack, so a hero without a target plans both).
inline std::vector<std::shared_ptr<ScriptedAction>> addHeroActions(engine::GameObject& hero) {
    auto find = addAction(hero, "FindEnemyAction", 1, {{"hasTarget", false}}, {{"hasTarget", true}});
    // Of the six only the find needs range, so it is the one that asks for a move first.
    find->needsRange = true;
    return {
        find,
        addAction(hero, "AttackEnemyAction", 1, {{"hasTarget", true}},
                  {{"hasTarget", false}, {"killEnemy", true}}),
        addAction(hero, "MoveToPosAction", 100, {{"moveToPos", true}}, {{"moveToPos", false}}),
        addAction(hero, "IdleAction", 100, {{"idle", false}}, {{"idle", true}}),
        addAction(hero, "HeroCaptainTenTalentSummonAction", 1, {{"canSummon", true}},
                  {{"SummonSoldier", true}}),
        addAction(hero, "HeroCaptainTenAssaultAction", 1, {{"canSoldierAsssault", true}},
                  {{"SoldierAssault", true}}),
    };
}

} // namespace tests
