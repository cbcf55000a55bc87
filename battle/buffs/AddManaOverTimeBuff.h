#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Gives its carrier `addMp` mana at every tick, never past its most.
class AddManaOverTimeBuff final : public Buff {
public:
    static constexpr int ID = 1001;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huilan.prefab";

    AddManaOverTimeBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void UpdateEffect() override;

    double addMp = 0;
};

} // namespace battle
