#pragma once

#include "battle/buffs/MagicBurnBuff.h"

#include <string>

namespace battle {

// Burning: `damage` as magic damage at every tick while the carrier lives.
class FireDebuff final : public MagicBurnBuff {
public:
    static constexpr int ID = 10000;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huoyan.prefab";

    FireDebuff() : MagicBurnBuff(kPath) {}

    int GetId() override { return ID; }
};

} // namespace battle
