/*
 * Delegates its whole start to `runSpeedScale`, at half speed.
 */
#include "battle/buffs/JinPuppetBuff.h"

namespace battle {

void JinPuppetBuff::run() {
    runSpeedScale(0.5f, originalSpeed, 0.5f);
}

} // namespace battle
