#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Lowers both defences by `subNum` while it runs, never below 0.
class SubDefenseDebuff final : public Buff {
public:
    static constexpr int ID = 1007;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jianfangyu.prefab";

    SubDefenseDebuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The defences found at the start.
    int originalDefense = 0;
    int originalMagicDefense = 0;
    int subNum = 0;
};

} // namespace battle
