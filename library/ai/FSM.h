#pragma once

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace library {

// A stack state machine whose states are callbacks: only the top state runs, pushing suspends
// the state below and popping resumes it. The planning agents run their idle, move and perform
// states on one. A state switches by popping itself and pushing the next.
class FSM final {
public:
    using FSMState = std::function<void(FSM& fsm, engine::GameObject& gameObject)>;

    // Runs the top state once; an empty top entry does nothing. A state that pushes or pops
    // here does not run the new top until the next call.
    void Update(engine::GameObject& gameObject);
    void pushState(FSMState state);
    void popState();
    void ClearState();

private:
    std::vector<FSMState> stateStack;
};

} // namespace library
