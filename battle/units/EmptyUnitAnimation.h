#pragma once

#include "battle/units/UnitAnimation.h"

namespace battle {

// The adapter of units that show no clips: every play does nothing.
class EmptyUnitAnimation : public UnitAnimation {
public:
    void playIdle() override {}
    void playRun() override {}
    void playAttack() override {}
    void playDead() override {}

protected:
    // No animator.
    void awake() override {}
};

} // namespace battle
