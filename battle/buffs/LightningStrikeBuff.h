#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Struck by lightning: the carrier stands still while it runs.
class LightningStrikeBuff final : public Buff {
public:
    static constexpr int ID = 10001;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huoyan.prefab";

    LightningStrikeBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The speed found at the start.
    float origSpeed = 0;
};

} // namespace battle
