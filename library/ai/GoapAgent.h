#pragma once

#include "engine/scene/Component.h"
#include "library/ai/FSM.h"
#include "library/ai/Facts.h"
#include "library/ai/GoapAction.h"
#include "library/ai/GoapPlanner.h"
#include "library/ai/IAgent.h"

#include <memory>
#include <string>

namespace library {

class IGoap;

// Runs a planning unit's plans on a stack state machine: idle plans for the first reachable
// goal, perform steps the head action, and move (on top of perform) walks to the head
// action's target. The unit (the first IGoap component of the object) supplies the facts.
class GoapAgent : public engine::Component, public IAgent {
public:
    // EachFrame steps from the engine's per-frame update; ByOwner leaves stepping to the unit,
    // which calls OnFrameUpdate from its logic step.
    enum class Stepping { EachFrame, ByOwner };

    explicit GoapAgent(Stepping stepping = Stepping::EachFrame);

    // Ignores a null or repeated action.
    void AddAction(const std::shared_ptr<GoapAction>& a) override;
    std::shared_ptr<GoapAction> GetAction(const std::type_info& action) const override;
    void RemoveAction(const std::shared_ptr<GoapAction>& action) override;
    // The plan queue is kept: the next plan replaces it.
    void AbortFsm() override;

    // One step: the top state runs once. Needs the start hook to have run.
    void OnFrameUpdate();
    bool hasActionPlan() const { return !currentActions.empty(); }
    // Goal keys each followed by "-> ", then "GOAL".
    static std::string prettyPrint(const Facts& goals);

protected:
    void start() override;
    void update() override;

private:
    using StateStep = void (GoapAgent::*)(FSM& fsm, engine::GameObject& gameObject, IGoap& provider);

    void findDataProvider();
    void loadActions();
    // Wraps a step as a state that runs only while the unit is there.
    FSM::FSMState makeState(StateStep step);
    void idle(FSM& fsm, engine::GameObject& gameObject, IGoap& provider);
    void moveTo(FSM& fsm, engine::GameObject& gameObject, IGoap& provider);
    void performAction(FSM& fsm, engine::GameObject& gameObject, IGoap& provider);
    // Pops the running state and plans again from the next step.
    void backToIdle(FSM& fsm);

    GoapActionSet availableActions;
    GoapPlan currentActions;
    // The unit is a component of the same object, which owns both.
    std::weak_ptr<IGoap> dataProvider;
    FSM::FSMState idleState;
    FSM::FSMState moveToState;
    FSM::FSMState performActionState;
    GoapPlanner planner;
    FSM stateMachine;
    Stepping stepping;
};

} // namespace library
