#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "library/ai/Facts.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace library {

class BlackBoard;

// One behaviour a planning unit can chain into a plan: boolean preconditions and effects over
// named facts, a cost and a weight. Subclasses set their facts in the constructor and do their
// work one logic step at a time in perform().
class GoapAction : public engine::Component {
public:
    virtual float GetCost() const { return Cost; }
    virtual float GetWeight() const { return (1 - Risk) * Return; }
    // World position of `target`; logs and gives the origin without one.
    virtual engine::Vector3 GetTargetPos() const;
    // Clears the action's own progress; called through doReset before every planning run.
    virtual void reset() = 0;
    virtual bool isDone() const = 0;
    // Runs at every planning run whether or not the action ends up in the plan; it may choose
    // and store a target. `agent` is the unit's object.
    virtual bool checkProceduralPrecondition(engine::GameObject& agent, BlackBoard& bb) = 0;
    // One step of the action; false means it failed and the plan is dropped.
    virtual bool perform(engine::GameObject& agent, BlackBoard& bb) = 0;
    virtual bool requiresInRange() const = 0;

    void doReset();
    bool isInRange() const { return inRange; }
    void setInRange(bool value) { inRange = value; }

    // A key already present is refused with a log line; the first value stays.
    void addPrecondition(std::string_view key, bool value);
    void addEffect(std::string_view key, bool value);
    void removePrecondition(std::string_view key) { preconditions.erase(key); }
    void removeEffect(std::string_view key) { effects.erase(key); }
    const Facts& Preconditions() const { return preconditions; }
    const Facts& Effects() const { return effects; }

    float Cost = 1;
    float Risk = 0;
    float Return = 1;
    // What the action acts on; chosen by the procedural check, cleared by doReset.
    std::shared_ptr<engine::GameObject> target;

private:
    Facts preconditions;
    Facts effects;
    // Set by the unit's movement once it stands close enough to `target`.
    bool inRange = false;
};

// The actions a unit owns, in the order they were added; the planner checks them in this order.
using GoapActionSet = std::vector<std::shared_ptr<GoapAction>>;
// A plan, first action at the front.
using GoapPlan = std::deque<std::shared_ptr<GoapAction>>;

} // namespace library
