/*
 * Fixes the strike's size in `run`, deals the first strike there, and repeats it from
 * `UpdateEffect`.
 */
#include "battle/buffs/ThornsTowerSkillABuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void ThornsTowerSkillABuff::run() {
    Buff::run();
    const auto unit = target.live();
    if (!unit) {
        return;
    }
    // Taken once: a `maxHp` of 200 means 20 a strike, even if `maxHp` changes later.
    addHp = unit->maxHp * static_cast<double>(0.1f);
    unit->SetDamage(addHp, data::GameConst::Holy_DAMAGE, 0);
    // The strike may have killed the carrier, so its life is checked again before marks are
    // placed.
    if (target.isLive()) {
        playMark(path, duration);
        playMark(kBloodLossPath, kBloodLossFrames);
    }
}

void ThornsTowerSkillABuff::UpdateEffect() {
    strike();
}

void ThornsTowerSkillABuff::strike() {
    const auto unit = target.live();
    if (!unit) {
        return;
    }
    unit->SetDamage(addHp, data::GameConst::Holy_DAMAGE, 0);
    if (target.isLive()) {
        playMark(kBloodLossPath, kBloodLossFrames);
    }
}

} // namespace battle
