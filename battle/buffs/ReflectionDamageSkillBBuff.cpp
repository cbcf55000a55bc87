/*
 * Sizes the heal from `maxHp` at the start, so 300 gives 150; without a carrier nothing is healed.
 */
#include "battle/buffs/ReflectionDamageSkillBBuff.h"

#include "battle/units/GameEntity.h"

#include <spdlog/spdlog.h>

namespace battle {

void ReflectionDamageSkillBBuff::run() {
    Buff::run();
    spdlog::info("给金属性的士兵加血");
    if (const auto unit = target.get()) {
        playHeal(unit->maxHp * 0.5f, data::GameConst::Holy_DAMAGE);
    }
}

} // namespace battle
