#pragma once

#include "battle/towers/DoubleShotTower.h"

#include <string>

namespace battle {

// Two half arrows from two muzzles; the line end binds ground monsters and summons tree spirits.
class VineTower final : public DoubleShotTower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
    void RallPointChange() override;
};

} // namespace battle
