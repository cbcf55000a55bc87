#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The hero's five-element surge: both attack bounds doubled and 3 more reach while it runs.
class HeroAddHpAttackBuff final : public Buff {
public:
    static constexpr int ID = 1009;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/1009.prefab";

    HeroAddHpAttackBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The values found at the start.
    float attackRange = 0;
    double minAttack = 0;
    double maxAttack = 0;
};

} // namespace battle
