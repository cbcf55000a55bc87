#pragma once

#include "battle/units/Unit2DAnimation.h"

namespace battle {

// The 2-D adapter of soldiers, with their one skill clip.
class SoldierAnimation : public Unit2DAnimation {
public:
    virtual void playSkill1() { playSkillNum(1); }
};

} // namespace battle
