#include "battle/buffs/DaDaoBiDingBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void DaDaoBiDingBuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        originalSpeed = unit->speed();
        scaleSpeed(0.0f);
        showFollowing();
    }
}

} // namespace battle
