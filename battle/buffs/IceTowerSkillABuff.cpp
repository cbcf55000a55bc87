#include "battle/buffs/IceTowerSkillABuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void IceTowerSkillABuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        originalSpeed = unit->speed() * 0.5f;
        scaleSpeed(0.5f);
        showFollowing();
    }
}

} // namespace battle
