#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The robot: fights its blockers from afar with a homing shot.
class RobotMonster : public Enemy {
public:
    static constexpr float kRange = 2.0f;
    static inline const std::string kShotPath =
        "assets/gamelogic/res/prefab/effect/monster1014_attackEffect.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
};

} // namespace battle
