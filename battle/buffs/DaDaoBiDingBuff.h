#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The brush's "定": the carrier stands still while it runs.
class DaDaoBiDingBuff final : public Buff {
public:
    static constexpr int ID = 20001;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiansudu.prefab";

    DaDaoBiDingBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The speed found at the start.
    float originalSpeed = 0;
};

} // namespace battle
