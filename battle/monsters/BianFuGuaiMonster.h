#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The bat: fights its blockers from afar with a homing sound wave.
class BianFuGuaiMonster : public Enemy {
public:
    static constexpr float kRange = 2.5f;
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/shengbo.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
};

} // namespace battle
