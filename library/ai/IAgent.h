#pragma once

#include <memory>
#include <typeinfo>

namespace library {

class GoapAction;

// The component that runs a planning unit's plans, as the unit sees it.
class IAgent {
public:
    virtual ~IAgent() = default;

    virtual void AddAction(const std::shared_ptr<GoapAction>& a) = 0;
    // The first available action whose runtime type is exactly `action`, or null.
    virtual std::shared_ptr<GoapAction> GetAction(const std::type_info& action) const = 0;
    virtual void RemoveAction(const std::shared_ptr<GoapAction>& action) = 0;
    // Drops whatever runs and plans anew on the next step.
    virtual void AbortFsm() = 0;
};

} // namespace library
