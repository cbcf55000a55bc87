#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The catapult: lobs a splashing shell at its blockers from far off.
class TouShiCheMonster : public Enemy {
public:
    static constexpr float kRange = 6.0f;
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/shuqiu.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
};

} // namespace battle
