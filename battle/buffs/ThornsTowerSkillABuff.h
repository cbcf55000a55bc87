#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The thorn ring: a tenth of the carrier's most hit points as holy damage at the start and at
// every tick, each strike with a bleeding mark, the ring standing for the whole duration.
class ThornsTowerSkillABuff final : public Buff {
public:
    static constexpr int ID = 1019;
    static inline const std::string kPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/jingjizhihuan.prefab";

    ThornsTowerSkillABuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void UpdateEffect() override;

    static inline const std::string kBloodLossPath = "assets/gamelogic/res/prefab/effect/zixue.prefab";
    static constexpr int kBloodLossFrames = 30;

    // The damage of one strike, fixed at the start.
    double addHp = 0;

private:
    // One strike, with its bleeding mark when the carrier lives through it.
    void strike();
};

} // namespace battle
