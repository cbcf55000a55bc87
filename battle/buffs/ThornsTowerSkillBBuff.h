#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The thorn tower's mending: a tenth of the carrier's most hit points healed at every tick.
class ThornsTowerSkillBBuff final : public Buff {
public:
    static constexpr int ID = 1020;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";

    ThornsTowerSkillBBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void UpdateEffect() override;

    // The heal of one tick, fixed at the start.
    double addHp = 0;
};

} // namespace battle
