#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Heals its carrier by `addHp` at every tick, never past its most, with the heal's sparkles
// standing where the carrier is.
class AddHealthOverTimeBuff final : public Buff {
public:
    static constexpr int ID = 1000;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";

    AddHealthOverTimeBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void UpdateEffect() override;

    double addHp = 0;
};

} // namespace battle
