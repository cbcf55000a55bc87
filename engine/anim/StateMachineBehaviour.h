#pragma once

#include <string_view>

namespace engine {

class Animator;

// What an animator tells the behaviours of a state about that state; valid for one call.
struct AnimatorStateInfo {
    std::string_view name;
    // Passes played so far: 0.5 is half-way through the first, 1.25 a quarter into the second
    // (a state that does not loop holds its last pose but keeps counting).
    float normalizedTime = 0;
    // Seconds of one pass at speed 1.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Code attached to an animator state; each animator has its own instances. The animator tells
// it when the state is entered, after each update of the state and when the state is left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

} // namespace engine
