/*
 * Doubles the speed through `runSpeedScale`, passing `originalSpeed` for the added amount.
 */
#include "battle/buffs/SamanAddSpeedBuff.h"

namespace battle {

void SamanAddSpeedBuff::run() {
    runSpeedScale(2.0f, originalSpeed);
}

} // namespace battle
