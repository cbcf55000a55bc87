#pragma once

#include "battle/skills/SummonSkill.h"
#include "battle/units/UnitRef.h"

#include <memory>
#include <string>

namespace battle {

class IcemanTower;

// The ice men (1027): keeps `level` ice men at the tower's rally point.
class IcemanTowerSkillA final : public SummonSkill {
public:
    static inline const std::string kSoldierPath = "assets/gamelogic/res/prefab/soldier/bingren.prefab";

    IcemanTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    // The summoning tower.
    UnitRef<IcemanTower> tower;

protected:
    std::shared_ptr<Tower> summoner() const override;
    void dropSummoner() override { tower.reset(); }
};

} // namespace battle
