#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The dragons' shared fight: they leave the road for soldiers in reach and burn them with breath or
// fireball. ELongMonster and FeiLongMonster derive from it so templates can name each.
class DragonMonster : public Enemy {
public:
    static constexpr float kRange = 6.0f;
    static constexpr float kBody = 1.0f;

    void Init() override;
    void idleHandler() override;
    std::shared_ptr<GameEntity> FindTarget() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
};

} // namespace battle
