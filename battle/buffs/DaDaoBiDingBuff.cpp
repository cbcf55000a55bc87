/*
 * Stops the carrier with a speed factor of 0, which Buff takes out at the end.
 */
#include "battle/buffs/DaDaoBiDingBuff.h"

namespace battle {

void DaDaoBiDingBuff::run() {
    runSpeedScale(0.0f, originalSpeed);
}

} // namespace battle
