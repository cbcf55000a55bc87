#pragma once

#include "battle/buffs/GroundPoolBuff.h"

#include <string>

namespace battle {

// The acid pool: every 30 steps each live monster in it takes the pool's damage as magic
// damage, after a 100-step ice slow (1024) of the pool's level when it has none.
class AcidTowerSkillABuff final : public GroundPoolBuff {
public:
    static constexpr int ID = 1030;
    static inline const std::string kPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/duyejianshe.prefab";
    static constexpr int kSlowFrames = 100;

    AcidTowerSkillABuff() : GroundPoolBuff(kPath) {}

    int GetId() override { return ID; }

protected:
    void strike(const std::shared_ptr<GameEntity>& monster) override;
};

} // namespace battle
