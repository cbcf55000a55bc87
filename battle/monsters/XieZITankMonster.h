#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The scorpion tank: a straight, speeding shell at its blockers; its swing has no hit frame.
class XieZITankMonster : public Enemy {
public:
    static constexpr float kRange = 3.0f;
    static inline const std::string kShotPath =
        "assets/gamelogic/res/prefab/effect/monster1027_attackEffect.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
    void attackFrame() override {}
};

} // namespace battle
