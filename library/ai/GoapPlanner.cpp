#include "library/ai/GoapPlanner.h"

#include "library/ai/GoapNode.h"
#include "library/ai/IGoap.h"
#include "library/ai/NodeManager.h"

#include <vector>

namespace library {
namespace {

// Every fact of `test` holds in `state`; an empty test always holds.
bool inState(const Facts& test, const Facts& state) {
    for (const auto& [key, value] : test) {
        if (!state.holds(key, value)) {
            return false;
        }
    }
    return true;
}

// A pooled copy of `currentState` with `stateChange` written over it.
const Facts& populateState(const Facts& currentState, const Facts& stateChange) {
    Facts& state = NodeManager::GetFreeState();
    state = currentState;
    for (const auto& [key, value] : stateChange) {
        state.set(key, value);
    }
    return state;
}

// At least one precondition is an effect, with the same value, of the action before.
bool CondRelation(const Facts& preconditions, const Facts& effects) {
    for (const auto& [key, value] : preconditions) {
        if (effects.holds(key, value)) {
            return true;
        }
    }
    return false;
}

// A destroyed action component counts as absent.
bool present(const std::shared_ptr<GoapAction>& action) {
    return action != nullptr && action->alive();
}

bool FillGoal(const Facts::Entry& goal, const Facts& state) {
    return state.holds(goal.first, goal.second);
}

// Every action but `removeMe`, in order, so no action occurs twice on one path.
const GoapActionSubset& actionSubset(const GoapActionSubset& actions, const GoapAction* removeMe) {
    GoapActionSubset& subset = NodeManager::GetFreeActionSet();
    for (GoapAction* action : actions) {
        if (action != removeMe) {
            subset.push_back(action);
        }
    }
    return subset;
}

bool buildGraph(const GoapNode& parent, std::vector<const GoapNode*>& leaves,
                const GoapActionSubset& usableActions, const Facts::Entry& goal) {
    bool foundOne = false;
    for (GoapAction* action : usableActions) {
        if (!inState(action->Preconditions(), *parent.state)) {
            continue;
        }
        // Below the root a step must follow from the one before: an action without
        // preconditions can only open a chain.
        if (parent.action != nullptr && (action->Preconditions().empty() ||
                                         !CondRelation(action->Preconditions(), parent.action->Effects()))) {
            continue;
        }
        const Facts& currentState = populateState(*parent.state, action->Effects());
        const GoapNode& node =
            NodeManager::GetFreeNode(&parent, parent.runningCost + action->GetCost(),
                                     parent.weight + action->GetWeight(), &currentState, action);
        if (FillGoal(goal, currentState)) {
            leaves.push_back(&node);
            foundOne = true;
        } else if (buildGraph(node, leaves, actionSubset(usableActions, action), goal)) {
            foundOne = true;
        }
    }
    return foundOne;
}

} // namespace

std::optional<GoapPlan> GoapPlanner::plan(engine::GameObject& agent, const GoapActionSet& availableActions,
                                          const Facts& worldState, const Facts::Entry& goal, IGoap& goap) {
    for (const auto& action : availableActions) {
        if (present(action)) {
            action->doReset();
        }
    }
    GoapActionSubset& usableActions = NodeManager::GetFreeActionSet();
    for (const auto& action : availableActions) {
        if (present(action) && action->checkProceduralPrecondition(agent, goap.GetBlackBoard())) {
            usableActions.push_back(action.get());
        }
    }

    std::vector<const GoapNode*> leaves;
    const GoapNode& root = NodeManager::GetFreeNode(nullptr, 0, 0, &worldState, nullptr);
    if (!buildGraph(root, leaves, usableActions, goal)) {
        NodeManager::Release();
        return std::nullopt;
    }

    const GoapNode* best = leaves.front();
    for (std::size_t i = 1; i < leaves.size(); ++i) {
        // A later leaf that ties replaces the earlier one.
        if (leaves[i]->BetterThen(*best)) {
            best = leaves[i];
        }
    }

    GoapPlan result;
    for (const GoapNode* node = best; node != nullptr; node = node->parent) {
        if (node->action != nullptr) {
            // Actions are components owned by the unit's object; the plan shares them.
            result.push_front(std::static_pointer_cast<GoapAction>(node->action->shared_from_this()));
        }
    }
    NodeManager::Release();
    return result;
}

} // namespace library
