#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// The beam the map places from its "fuzhuta" decoration; always row 10062.
class WhiteTower final : public Tower {
public:
    static constexpr int kRowId = 10062;
    void Init() override;
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
};

} // namespace battle
