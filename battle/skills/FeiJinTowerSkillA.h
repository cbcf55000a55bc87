#pragma once

#include "battle/skills/Skill.h"
#include "battle/units/UnitRef.h"

#include <memory>

namespace battle {

class FeiJianTower;

// The sword flight (1014): a flying sword from sword point i + 1 at each target i; the level is the
// number of targets.
class FeiJinTowerSkillA final : public Skill {
public:
    FeiJinTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    // The level is the count.
    int getFindTargetCount() override { return level; }
    void BeforeAttack() override;

    // The owning tower, for its sword points.
    UnitRef<FeiJianTower> t;
};

} // namespace battle
