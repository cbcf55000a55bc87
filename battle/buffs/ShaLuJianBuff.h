#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The sword item on a tower: both attack bounds raised by their spread while it runs, the
// sword standing above the tower.
class ShaLuJianBuff final : public Buff {
public:
    static constexpr int ID = 20004;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/changjian.prefab";

    ShaLuJianBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The spread of the bounds at the start, added to each.
    double originalAttack = 0;
};

} // namespace battle
