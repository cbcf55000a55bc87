#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// Ice shards of magic damage; the line end summons ice men.
class IcemanTower final : public Tower {
public:
    void Init() override;
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
    void RallPointChange() override;
};

} // namespace battle
