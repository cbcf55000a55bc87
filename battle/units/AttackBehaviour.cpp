/*
 * Returns the animator to state 0 as the attack ends, and again on each later update.
 */
#include "battle/units/AttackBehaviour.h"

#include "engine/anim/Animator.h"

namespace battle {

void AttackBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (info.normalizedTime >= 0.99f) {
        animator.SetInteger("state", 0);
    }
}

} // namespace battle
