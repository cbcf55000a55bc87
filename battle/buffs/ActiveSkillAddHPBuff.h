#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The healing active skill on one unit: one heal of `addHp` 30 steps after the start, with
// the sound "zhiliao".
class ActiveSkillAddHPBuff final : public Buff {
public:
    static constexpr int ID = 10002;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";

    ActiveSkillAddHPBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    double addHp = 0;
};

} // namespace battle
