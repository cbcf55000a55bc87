#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// Holy water: heals a wounded water soldier nearby, else poisons a ground monster.
class HolyWaterTower final : public Tower {
public:
    void updateAttr() override;
    // Nine idle searches in ten look for a wounded water soldier in range first.
    std::shared_ptr<GameEntity> FindTarget() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;

    // Set by the target search: the target is a soldier to heal.
    bool addHp = false;
};

} // namespace battle
