/*
 * Supplies the dryad's stat row and turns each attack into a homing shot, leaving the damage to be
 * dealt when the flower reaches its target.
 */
#include "battle/soldiers/SoldierShuYao.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1003, 100, 10, 30, 4, 2, 30, 1.5f, 3.0f, 0, 0, 0.025f, 2, 1, false};

} // namespace

void SoldierShuYao::updateAttr() {
    applyStats(kStats);
}

void SoldierShuYao::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                       const std::shared_ptr<GameEntity>& opponent) {
    launchHomingShot(kShotPath, damage, damageType, self, opponent);
}

} // namespace battle
