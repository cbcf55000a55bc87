/*
 * Supplies the mage's stat row and replaces the inherited attack with a homing shot, so damage
 * waits for the shot's arrival instead of being dealt at the swing.
 */
#include "battle/soldiers/SoldierMoFaShi.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1007, 120, 30, 50, 10, 2, 45, 2.0f, 2.0f, 0, 50, 0.025f, 5, 1, true};

} // namespace

void SoldierMoFaShi::updateAttr() {
    applyStats(kStats);
}

void SoldierMoFaShi::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& opponent) {
    launchHomingShot(kShotPath, damage, damageType, self, opponent);
}

} // namespace battle
