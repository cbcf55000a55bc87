#pragma once

#include "battle/towers/TurretTower.h"

#include <string>

namespace battle {

class GatlingTowerSkillA;

// A Gatling turret: six small bullets a shot, or its skill's volley when that is ready.
class GatlingTower final : public TurretTower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;

    // Its skill, kept from skill creation; null before.
    std::shared_ptr<GatlingTowerSkillA> skill;

protected:
    Guard turnGuard() const override;
};

} // namespace battle
