/*
 * Keeps its visual on the carrier and passes `damage` to SetDamage at each tick, while the carrier
 * lives.
 */
#include "battle/buffs/FireDebuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void FireDebuff::run() {
    Buff::run();
    showFollowing();
}

void FireDebuff::UpdateEffect() {
    if (const auto unit = target.live()) {
        unit->SetDamage(damage, data::GameConst::M_DAMAGE, 0);
    }
}

} // namespace battle
