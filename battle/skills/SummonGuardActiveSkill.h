#pragma once

#include "battle/skills/ActiveSkill.h"
#include "battle/units/UnitRef.h"

#include <vector>

namespace battle {

class Soldier;

// The active skill that calls three guards to the cast point instead of striking. Every cast adds
// three more; the guards leave on their own (SoldierGuard) or when the skill finishes.
class SummonGuardActiveSkill : public ActiveSkill {
public:
    static constexpr int kId = 10002;
    static constexpr int kGuards = 3;
    static constexpr const char* kGuardPath = "assets/gamelogic/res/prefab/soldier/shouwei.prefab";

    using ActiveSkill::ActiveSkill;

    void Finish() override;
    void AttackTarget() override;

    std::vector<UnitRef<Soldier>> Soldiers;
};

} // namespace battle
