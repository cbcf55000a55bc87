#pragma once

#include "library/ai/Facts.h"
#include "library/ai/GoapAction.h"

#include <memory>

namespace library {

class BlackBoard;
class IAgent;

// The planning unit: supplies facts, goals and a blackboard, walks to targets, and hears how
// its plans went. Its agent finds it on the same object when the agent starts.
class IGoap {
public:
    virtual ~IGoap() = default;

    virtual Facts getWorldState() = 0;
    // Goal facts in priority order: the agent plans for the first it can reach.
    virtual Facts createGoalState() = 0;
    virtual BlackBoard& GetBlackBoard() = 0;
    // `failedGoal` is the whole goal table, none of which could be planned.
    virtual void planFailed(const Facts& failedGoal) = 0;
    virtual void planFound(const Facts::Entry& goal, const GoapPlan& actions) = 0;
    virtual void actionsFinished() = 0;
    // `aborter` is the action whose perform failed.
    virtual void planAborted(GoapAction& aborter) = 0;
    // One step towards the action's target; true once there (and the action is then in range).
    virtual bool moveAgent(GoapAction& nextAction) = 0;

    // Implementers keep the agent weakly: it is a component of the same object.
    virtual std::shared_ptr<IAgent> Agent() const = 0;
    virtual void setAgent(const std::shared_ptr<IAgent>& agent) = 0;
};

} // namespace library
