#pragma once

#include "battle/monsters/Enemy.h"

#include <vector>

namespace battle {

// The healer: looks for an injured monster near it and keeps healing it while it stays
// injured; a new search waits until its hits have added up to addHpCD steps of its interval.
// Against a defender that engages it, it shoots.
class MuShiMonster : public Enemy {
public:
    static constexpr float kRange = 3.0f;
    // A heal gives this share of the patient's most hit points.
    static constexpr float kHealShare = 0.1f;
    static inline const std::string kHealPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/guangjian.prefab";

    void Init() override;
    // None while the counter runs; else the nearest (3-D) live monster, not itself, within
    // findTargetRange that misses at least one hit point; ties keep the earlier.
    std::shared_ptr<GameEntity> FindTarget() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;

    int addHpCD = 150;
    int _addHpCounter = 0;

private:
    std::vector<std::shared_ptr<GameEntity>> found;
};

} // namespace battle
