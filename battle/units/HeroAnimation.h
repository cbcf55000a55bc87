#pragma once

#include "battle/units/Unit2DAnimation.h"

namespace battle {

// The 2-D adapter of heroes, with their two skill clips.
class HeroAnimation : public Unit2DAnimation {
public:
    // Keeps a walk that is already playing instead of restarting it.
    void playRun() override;
    virtual void playSkill1() { playSkillNum(1); }
    virtual void playSkill2() { playSkillNum(2); }
};

} // namespace battle
