#include "library/ai/FSM.h"

#include <spdlog/spdlog.h>

namespace library {

void FSM::Update(engine::GameObject& gameObject) {
    if (stateStack.empty()) {
        spdlog::warn("FSM::Update with no state on the stack");
        return;
    }
    // A copy, so a state that pops itself does not destroy the callable while it runs.
    const FSMState running = stateStack.back();
    if (running) {
        running(*this, gameObject);
    }
}

void FSM::pushState(FSMState state) {
    stateStack.push_back(std::move(state));
}

void FSM::popState() {
    if (stateStack.empty()) {
        spdlog::warn("FSM::popState with no state on the stack");
        return;
    }
    stateStack.pop_back();
}

void FSM::ClearState() {
    stateStack.clear();
}

} // namespace library
