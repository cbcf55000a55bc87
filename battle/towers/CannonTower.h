#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// Shells at ground monsters, with the splash boost.
class CannonTower final : public Tower {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
};

} // namespace battle
