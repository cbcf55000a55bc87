#include "battle/buffs/BlackWaterTowerSkillABuff.h"

#include "battle/units/GameEntity.h"

#include <cmath>

namespace battle {

void BlackWaterTowerSkillABuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const int now = unit->defense;
    if (now > 0) {
        originalDefense = static_cast<int>(std::floor(static_cast<float>(now) * 0.5f));
        // A share of the base: a cast truncates minus half of 7 to minus 3, the floor of 3.5.
        changeShare(&GameEntity::defense, -0.5f);
    }
    showFollowing();
}

} // namespace battle
