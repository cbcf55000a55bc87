#pragma once

#include "battle/towers/TurretTower.h"

#include <string>

namespace battle {

// A poison flask from a turret at ground monsters, with the corrosion boost.
class WizardTower final : public TurretTower {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;

protected:
    Guard turnGuard() const override;
};

} // namespace battle
