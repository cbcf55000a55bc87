/*
 * Keeps its visual on the carrier and deals `damage` through SetDamage at each tick, skipping a
 * carrier that no longer lives.
 */
#include "battle/buffs/CorrosionDebuff.h"

#include "battle/units/GameEntity.h"
#include "data/GameConst.h"

namespace battle {

void CorrosionDebuff::run() {
    Buff::run();
    showFollowing();
}

void CorrosionDebuff::UpdateEffect() {
    if (const auto unit = target.live()) {
        unit->SetDamage(damage, data::GameConst::M_DAMAGE, 0);
    }
}

} // namespace battle
