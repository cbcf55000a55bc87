#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// The beam the map places from its "mofazhu" decoration; always row 10061.
class BlackTower final : public Tower {
public:
    static constexpr int kRowId = 10061;
    void Init() override;
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
};

} // namespace battle
