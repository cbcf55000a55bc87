#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The rocket cart: a homing rocket, fired late in its swing.
class HuoJianCheMonster : public Enemy {
public:
    static constexpr float kRange = 2.5f;
    static constexpr int kAttackTime = 21;
    static inline const std::string kShotPath =
        "assets/gamelogic/res/prefab/effect/monster1018_attackEffect.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
};

} // namespace battle
