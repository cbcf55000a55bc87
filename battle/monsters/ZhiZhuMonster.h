#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The cave spider: bites at once, and where its bite kills, a young spider hatches.
class ZhiZhuMonster : public Enemy {
public:
    static constexpr int kHatchlingId = 1022;

    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
};

} // namespace battle
