#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The vines: the carrier stands still while it runs.
class VineTowerSkillASpeedDebuf final : public Buff {
public:
    static constexpr int ID = 1021;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiansudu.prefab";

    VineTowerSkillASpeedDebuf() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The speed found at the start.
    float originalSpeed = 0;
};

} // namespace battle
