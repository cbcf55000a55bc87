#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// A light beam that may deal a fatal blow; the line end summons metal puppets.
class JinPuppetTower final : public Tower {
public:
    void Init() override;
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
    void RallPointChange() override;
    // The fatal-blow mark at the target.
    void createJiSha(const std::shared_ptr<GameEntity>& target);
};

} // namespace battle
