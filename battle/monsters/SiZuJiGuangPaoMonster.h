#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The four-legged laser cannon: a splashing shell with the gun's sound.
class SiZuJiGuangPaoMonster : public Enemy {
public:
    static constexpr float kRange = 5.0f;
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/jiguanpaodan.prefab";

    void Init() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
    void PlayAttackSound() override;
};

} // namespace battle
