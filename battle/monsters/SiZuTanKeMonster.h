#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The four-legged tank: a long-range homing shell with its cannon's sound.
class SiZuTanKeMonster : public Enemy {
public:
    static constexpr float kRange = 5.0f;
    static inline const std::string kShotPath =
        "assets/gamelogic/res/prefab/effect/monster1014_attackEffect.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
    void PlayAttackSound() override;
};

} // namespace battle
