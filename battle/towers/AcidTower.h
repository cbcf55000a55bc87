#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// A jet of acid at ground monsters; the line end pours acid pools.
class AcidTower final : public Tower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    // Its shot makes no sound.
    void PlayAttackSound() override {}
};

} // namespace battle
