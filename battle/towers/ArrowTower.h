#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// Arrows at any monster, each with a chance to knock it back.
class ArrowTower final : public Tower {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
};

} // namespace battle
