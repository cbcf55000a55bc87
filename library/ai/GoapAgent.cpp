/*
 * Drives a unit through planning and acting, one state per step. The start hook finds the unit,
 * builds the three states and collects the object's actions; idle then asks the planner for a plan
 * and hands over to perform. Perform works through the queue in currentActions and pushes move on
 * top of itself when the head action must be in range. A finished, failed or missing plan leads
 * back to idle, which plans again on the next step.
 */
#include "library/ai/GoapAgent.h"

#include "engine/scene/GameObject.h"
#include "library/ai/IGoap.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace library {

GoapAgent::GoapAgent(Stepping stepping) : stepping(stepping) {}

void GoapAgent::AddAction(const std::shared_ptr<GoapAction>& a) {
    if (a != nullptr &&
        std::find(availableActions.begin(), availableActions.end(), a) == availableActions.end()) {
        availableActions.push_back(a);
    }
}

std::shared_ptr<GoapAction> GoapAgent::GetAction(const std::type_info& action) const {
    for (const auto& available : availableActions) {
        // Matches the exact dynamic type; an action of a derived class is not found through its
        // base.
        if (typeid(*available) == action) {
            return available;
        }
    }
    return nullptr;
}

void GoapAgent::RemoveAction(const std::shared_ptr<GoapAction>& action) {
    // Leaves currentActions alone, so an action already in the running plan stays in it.
    std::erase(availableActions, action);
}

void GoapAgent::AbortFsm() {
    // Clears the whole stack because move may be lying on top of perform.
    stateMachine.ClearState();
    stateMachine.pushState(idleState);
}

void GoapAgent::OnFrameUpdate() {
    stateMachine.Update(gameObject());
}

std::string GoapAgent::prettyPrint(const Facts& goals) {
    std::string text;
    for (const auto& [key, value] : goals) {
        text += key;
        // Keys a and b give "a-> b-> GOAL"; the wanted values are left out.
        text += "-> ";
    }
    return text + "GOAL";
}

void GoapAgent::start() {
    findDataProvider();
    // The states must be built before the push below, which stores a copy of idleState.
    idleState = makeState(&GoapAgent::idle);
    moveToState = makeState(&GoapAgent::moveTo);
    performActionState = makeState(&GoapAgent::performAction);
    stateMachine.pushState(idleState);
    loadActions();
}

void GoapAgent::update() {
    if (stepping == Stepping::EachFrame) {
        OnFrameUpdate();
    }
}

void GoapAgent::findDataProvider() {
    auto provider = getComponent<IGoap>();
    if (provider == nullptr) {
        spdlog::error("{}:{}: the planning agent on '{}' has no IGoap component; it will not plan", __FILE__,
                      __LINE__, gameObject().name());
        // dataProvider stays empty, so the states still get called but do nothing.
        return;
    }
    dataProvider = provider;
    provider->setAgent(std::static_pointer_cast<GoapAgent>(shared_from_this()));
}

void GoapAgent::loadActions() {
    for (const auto& action : gameObject().getComponents<GoapAction>()) {
        AddAction(action);
    }
}

FSM::FSMState GoapAgent::makeState(StateStep step) {
    return [this, step](FSM& fsm, engine::GameObject& gameObject) {
        // The lock also keeps the unit alive until the step returns.
        if (const auto provider = dataProvider.lock()) {
            (this->*step)(fsm, gameObject, *provider);
        }
    };
}

void GoapAgent::idle(FSM& fsm, engine::GameObject& gameObject, IGoap& provider) {
    // One snapshot serves all goals tried in this step.
    const Facts worldState = provider.getWorldState();
    const Facts goals = provider.createGoalState();
    // Goal order is priority: the first goal with a plan wins, and later goals are not compared
    // with it.
    for (const auto& goal : goals) {
        if (auto plan = planner.plan(gameObject, availableActions, worldState, goal, provider)) {
            currentActions = std::move(*plan);
            provider.planFound(goal, currentActions);
            fsm.popState();
            fsm.pushState(performActionState);
            return;
        }
    }
    spdlog::info("<color=orange>Failed Plan:</color>{}", prettyPrint(goals));
    provider.planFailed(goals);
    // Idle replaces itself, so planning is retried on the next step.
    backToIdle(fsm);
}

void GoapAgent::moveTo(FSM& fsm, engine::GameObject& /*gameObject*/, IGoap& provider) {
    if (currentActions.empty()) {
        // With nothing to walk to, uncovers perform, which sees the empty queue and goes back to
        // idle.
        fsm.popState();
        return;
    }
    const auto action = currentActions.front();
    // True ends the walk. Perform then checks the range flag again and pushes move once more if it
    // is still unset.
    if (provider.moveAgent(*action)) {
        fsm.popState();
    }
}

void GoapAgent::performAction(FSM& fsm, engine::GameObject& gameObject, IGoap& provider) {
    if (currentActions.empty()) {
        spdlog::info("<color=red>Done actions</color>");
    } else if (currentActions.front()->isDone()) {
        // The next action follows in the same step: with A done in a plan of A and B, B is started
        // or walked to now.
        currentActions.pop_front();
    }
    if (currentActions.empty()) {
        // Idle is already in place when the unit hears that the plan is over.
        backToIdle(fsm);
        provider.actionsFinished();
        return;
    }
    // A shared copy, so the action outlives any change to the queue during perform and can still
    // be passed to planAborted.
    const auto action = currentActions.front();
    if (action->requiresInRange() && !action->isInRange()) {
        // Pushed without popping, so perform resumes with the same head action after the walk.
        fsm.pushState(moveToState);
        return;
    }
    if (!action->perform(gameObject, provider.GetBlackBoard())) {
        backToIdle(fsm);
        provider.planAborted(*action);
    }
}

void GoapAgent::backToIdle(FSM& fsm) {
    fsm.popState();
    fsm.pushState(idleState);
}

} // namespace library
