#pragma once

#include "battle/towers/DoubleShotTower.h"

#include <string>

namespace battle {

// Musketeers: two half shots from two muzzles, each with its own knock-back roll.
class MusketeerTower final : public DoubleShotTower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
};

} // namespace battle
