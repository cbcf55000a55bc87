#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The evil warrior: shoots the defenders that engage it from afar, and every 300 steps its
// next hit calls up three minions around it instead of the shot.
class XieEWuShiMonster : public Enemy {
public:
    static constexpr float kRange = 4.0f;
    static constexpr int kSummonEvery = 300;
    static constexpr int kSummons = 3;
    static constexpr int kMinionId = 1011;
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/guangjian.prefab";

    void Init() override;
    // The base step, then, while alive, the count to the next summoning hit.
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;

    // `num` minions on its road and lane, each at its position + (r, r, r) for its own r drawn
    // in 0 .. 1. Their first step brings them to the height of their depth on the field, which
    // every step sets, so no tween of the height on rendered time.
    void summon(int num);

    int summonFrame = 0;
    bool summonAttack = false;
};

} // namespace battle
