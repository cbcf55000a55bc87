#pragma once

#include "battle/monsters/Enemy.h"

namespace flow {
class MeshAnimation;
}

namespace battle {

// The balloon: hits at once, and every hit plays its flip-book.
class FeiXingQiuMonster : public Enemy {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;

    // Kept from the balloon's template; nothing reads it.
    int addSpeedFrame = 0;
    // The flip-book on the object or below it; none when the template has none.
    std::weak_ptr<flow::MeshAnimation> ma;
};

} // namespace battle
