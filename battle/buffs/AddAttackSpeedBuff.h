#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Attacks `addSpeed` steps sooner while it runs; an interval never falls below one step.
class AddAttackSpeedBuff final : public Buff {
public:
    static constexpr int ID = 1003;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiagongsu.prefab";

    AddAttackSpeedBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    int addSpeed = 0;
};

} // namespace battle
