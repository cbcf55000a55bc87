#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The metal soldiers' mending: one heal of half the carrier's most hit points, 30 steps after
// the start.
class ReflectionDamageSkillBBuff final : public Buff {
public:
    static constexpr int ID = 1017;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";

    ReflectionDamageSkillBBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // Not read.
    int defense = 0;
};

} // namespace battle
