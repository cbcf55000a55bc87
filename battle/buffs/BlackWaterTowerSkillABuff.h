#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The black water: half the carrier's defence (rounded down) taken away while it runs.
class BlackWaterTowerSkillABuff final : public Buff {
public:
    static constexpr int ID = 1026;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jianfangyu.prefab";

    BlackWaterTowerSkillABuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The defence taken away at the start.
    int originalDefense = 0;
    // Not read.
    int originalMagicDefense = 0;
};

} // namespace battle
