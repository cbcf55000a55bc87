#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The captain's assault on a soldier: both defences doubled (at most 100), `addSpeed` more
// speed and both attack bounds times `addAttack` while it runs, the chain riding on the soldier.
class HeroAssaultBuff final : public Buff {
public:
    static constexpr int ID = 100001;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/suolian.prefab";

    HeroAssaultBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    float addSpeed = 0;
    // Never 0 by default: a factor of 0 would leave the assaulted without an attack.
    double addAttack = 1.5;
    // The values found at the start.
    float originalSpeed = 0;
    double originalMinAttack = 0;
    double originalMaxAttack = 0;
    int originalDefend = 0;
    int originalMagicDefend = 0;
};

} // namespace battle
