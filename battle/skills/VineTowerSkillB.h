#pragma once

#include "battle/skills/SummonSkill.h"
#include "battle/units/UnitRef.h"

#include <memory>
#include <string>

namespace battle {

class VineTower;

// The vine guards (1022): keeps `level` tree guards at the tower's rally point.
class VineTowerSkillB final : public SummonSkill {
public:
    static inline const std::string kSoldierPath = "assets/gamelogic/res/prefab/soldier/shuyao.prefab";

    VineTowerSkillB(int id, int level, const std::shared_ptr<GameEntity>& release);

    // The summoning tower.
    UnitRef<VineTower> tower;

protected:
    std::shared_ptr<Tower> summoner() const override;
    void dropSummoner() override { tower.reset(); }
};

} // namespace battle
