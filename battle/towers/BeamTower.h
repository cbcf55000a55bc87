#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// A light beam of magic damage that may deal a fatal blow.
class BeamTower final : public Tower {
public:
    void Init() override;
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
    // The fatal-blow mark at the target.
    void createJiSha(const std::shared_ptr<GameEntity>& target);
};

} // namespace battle
