#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Burning: `damage` as magic damage at every tick while the carrier lives.
class FireDebuff final : public Buff {
public:
    static constexpr int ID = 10000;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huoyan.prefab";

    FireDebuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void UpdateEffect() override;

    double damage = 0;
};

} // namespace battle
