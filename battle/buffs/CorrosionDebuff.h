#pragma once

#include "battle/buffs/MagicBurnBuff.h"

#include <string>

namespace battle {

// Corrosion left by a poison flask: every tick it deals `damage` as magic damage to its target
// while the target lives. The buff table makes it for id 1008.
class CorrosionDebuff final : public MagicBurnBuff {
public:
    static constexpr int ID = 1008;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/fushi.prefab";

    CorrosionDebuff() : MagicBurnBuff(kPath) {}

    int GetId() override { return ID; }
};

} // namespace battle
