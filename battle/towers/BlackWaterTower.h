#pragma once

#include "battle/towers/TurretTower.h"

#include <string>

namespace battle {

// A water cannon on a turret, at ground monsters; the line end corrodes them.
class BlackWaterTower final : public TurretTower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;

protected:
    Guard turnGuard() const override;
};

} // namespace battle
