#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The shaman's haste: double speed while it runs.
class SamanAddSpeedBuff final : public Buff {
public:
    static constexpr int ID = 30001;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiansudu.prefab";

    SamanAddSpeedBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The speed added at the start.
    float originalSpeed = 0;
};

} // namespace battle
