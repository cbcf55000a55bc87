#pragma once

#include "battle/skills/SummonSkill.h"
#include "battle/units/UnitRef.h"

#include <memory>
#include <string>

namespace battle {

class JinPuppetTower;

// The puppet call (1018): keeps `level` metal puppets at the tower's rally point.
class JinPuppetSkillA final : public SummonSkill {
public:
    static inline const std::string kSoldierPath = "assets/gamelogic/res/prefab/soldier/jinkuilei.prefab";

    JinPuppetSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    // The summoning tower.
    UnitRef<JinPuppetTower> tower;

protected:
    std::shared_ptr<Tower> summoner() const override;
    void dropSummoner() override { tower.reset(); }
};

} // namespace battle
