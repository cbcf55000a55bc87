/*
 * Scales the speed by zero, using the shared `runSpeedScale` start.
 */
#include "battle/buffs/VineTowerSkillASpeedDebuf.h"

namespace battle {

void VineTowerSkillASpeedDebuf::run() {
    runSpeedScale(0.0f, originalSpeed);
}

} // namespace battle
