#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The ice: half speed while it runs. The ice skill and the acid pool give it.
class IceTowerSkillABuff final : public Buff {
public:
    static constexpr int ID = 1024;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiansudu.prefab";

    IceTowerSkillABuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The speed taken away at the start.
    float originalSpeed = 0;
};

} // namespace battle
