#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Corrosion left by a poison flask: every tick it deals `damage` as magic damage to its target
// while the target lives. The buff table makes it for id 1008.
class CorrosionDebuff final : public Buff {
public:
    static constexpr int ID = 1008;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/fushi.prefab";

    CorrosionDebuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void UpdateEffect() override;

    double damage = 0;
};

} // namespace battle
