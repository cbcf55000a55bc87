#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Attacks `addSpeed` steps later while it runs; an interval never falls below one step.
class AddAttackSpeedDebuff final : public Buff {
public:
    static constexpr int ID = 1006;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiangongsu.prefab";

    AddAttackSpeedDebuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    int addSpeed = 0;
};

} // namespace battle
