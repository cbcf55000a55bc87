#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace battle {

// Put on the attack states of unit animators: from 99 % of the state on, every update sets the
// animator's integer "state" back to 0.
class AttackBehaviour final : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

} // namespace battle
