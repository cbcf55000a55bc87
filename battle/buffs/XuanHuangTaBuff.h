#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The pagoda's slow: four fifths of the speed taken away while it runs.
class XuanHuangTaBuff final : public Buff {
public:
    static constexpr int ID = 20003;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/jiansudu.prefab";

    XuanHuangTaBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    // The speed taken away at the start.
    float originalSpeed = 0;
};

} // namespace battle
