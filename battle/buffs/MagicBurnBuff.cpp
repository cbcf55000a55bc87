/*
 * Starts with only a visual; the damage comes from the ticks, each checking anew that the carrier
 * lives.
 */
#include "battle/buffs/MagicBurnBuff.h"

#include "battle/units/GameEntity.h"
#include "data/GameConst.h"

namespace battle {

void MagicBurnBuff::run() {
    Buff::run();
    showFollowing();
}

void MagicBurnBuff::UpdateEffect() {
    if (const auto unit = target.live()) {
        unit->SetDamage(damage, data::GameConst::M_DAMAGE, 0);
    }
}

} // namespace battle
