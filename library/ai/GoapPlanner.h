#pragma once

#include "library/ai/Facts.h"
#include "library/ai/GoapAction.h"

#include <optional>

namespace engine {
class GameObject;
}

namespace library {

class IGoap;

// Goal-oriented action planning: an exhaustive depth-first search over chains of usable
// actions. Search memory comes from NodeManager's pools.
class GoapPlanner final {
public:
    // Resets every action, keeps those whose procedural check passes (in set order), and
    // returns the best chain that makes `goal` hold, or nullopt. Among equally good chains the
    // one found last wins. `worldState` is read, never changed. Leaves planFound and planFailed
    // to the caller. `agent` is the unit's object.
    std::optional<GoapPlan> plan(engine::GameObject& agent, const GoapActionSet& availableActions,
                                 const Facts& worldState, const Facts::Entry& goal, IGoap& goap);
};

} // namespace library
