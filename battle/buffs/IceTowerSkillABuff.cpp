/*
 * Starts as a speed scale of 0.5, with `originalSpeed` passed along for the amount taken.
 */
#include "battle/buffs/IceTowerSkillABuff.h"

namespace battle {

void IceTowerSkillABuff::run() {
    runSpeedScale(0.5f, originalSpeed, 0.5f);
}

} // namespace battle
