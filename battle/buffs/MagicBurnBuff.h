#pragma once

#include "battle/buffs/Buff.h"

namespace battle {

// A burn: `damage` as magic damage to the carrier at every tick while it lives, under a visual
// kept on it. The fire and the corrosion.
class MagicBurnBuff : public Buff {
public:
    using Buff::Buff;

    void run() override;
    void UpdateEffect() override;

    double damage = 0;
};

} // namespace battle
