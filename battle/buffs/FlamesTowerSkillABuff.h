#pragma once

#include "battle/buffs/GroundPoolBuff.h"

#include <string>

namespace battle {

// The flame pool: every 30 steps each live monster in it takes the pool's damage as magic
// damage.
class FlamesTowerSkillABuff final : public GroundPoolBuff {
public:
    static constexpr int ID = 1029;
    static inline const std::string kPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/lieyanjianglin.prefab";

    FlamesTowerSkillABuff() : GroundPoolBuff(kPath) {}

    int GetId() override { return ID; }

protected:
    void strike(const std::shared_ptr<GameEntity>& monster) override;
};

} // namespace battle
