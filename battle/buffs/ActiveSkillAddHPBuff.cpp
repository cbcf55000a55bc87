/*
 * Starts the base buff, then hands the heal to playHeal. The sound plays at the start, not when
 * the heal lands.
 */
#include "battle/buffs/ActiveSkillAddHPBuff.h"

#include "battle/units/GameEntity.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

namespace battle {

void ActiveSkillAddHPBuff::run() {
    Buff::run();
    spdlog::info("加血:{}", addHp);
    playHeal(addHp, data::GameConst::P_DAMAGE);
    flow::GameControl::playSound("zhiliao");
}

} // namespace battle
