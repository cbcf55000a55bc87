#pragma once

#include "battle/towers/TurretTower.h"

#include <string>

namespace battle {

// A flame line from a turret at ground monsters; the line end lays fire pools.
class FlamesTower final : public TurretTower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    // Its shot makes no sound.
    void PlayAttackSound() override {}

protected:
    Guard turnGuard() const override;
};

} // namespace battle
