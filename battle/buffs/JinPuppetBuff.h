#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The puppet's grip: half speed while it runs.
class JinPuppetBuff final : public Buff {
public:
    static constexpr int ID = 1018;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiansudu.prefab";

    JinPuppetBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // Not read.
    float addSpeed = 0;
    // The speed taken away at the start.
    float originalSpeed = 0;
};

} // namespace battle
