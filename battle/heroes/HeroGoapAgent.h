#pragma once

#include "library/ai/GoapAgent.h"

#include <string>

namespace battle {

// The hero's planning agent: stepped by the hero's logic step, not by the frame.
class HeroGoapAgent : public library::GoapAgent {
public:
    HeroGoapAgent() : GoapAgent(Stepping::ByOwner) {}

    // Nothing before the start hook ran: a walk order given earlier waits on the blackboard for
    // the first planning.
    void AbortFsm() override;
    bool started() const { return _started; }

    // Log helpers: "Type-> ...GOAL" for a plan, "Type, " each for actions, one type or "".
    static std::string prettyPrint(const library::GoapPlan& plan);
    static std::string prettyPrint(const library::GoapActionSet& actions);
    static std::string prettyPrint(const library::GoapAction* action);
    // "key:value, " each.
    static std::string prettyPrintState(const library::Facts& state);

protected:
    void start() override;

private:
    bool _started = false;
};

} // namespace battle
