#pragma once

#include "battle/skills/Skill.h"
#include "battle/units/UnitRef.h"

#include <memory>

namespace battle {

class FeiJianTower;

// The sword storm (1015): `level` flying swords at the first target, from sword points 1 on, two
// steps apart.
class FeiJinTowerSkillB final : public Skill {
public:
    FeiJinTowerSkillB(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;

    // The owning tower, for its sword points.
    UnitRef<FeiJianTower> t;
};

} // namespace battle
