/*
 * Configures a tower that can target flyers and hands each attack to the shared knockback shot.
 */
#include "battle/towers/ArrowTower.h"

#include "battle/towers/TowerShots.h"

namespace battle {

void ArrowTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void ArrowTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target) {
    // The knockback chance is asked for at every shot, so a change in it takes effect from the
    // next arrow.
    TowerShots::knockShot(*this, TowerShots::kEffectRoot + "arrow.prefab", getAttackStartPos().position(),
                          TowerShots::knockbackChance(), damage, damageType, self, target);
}

void ArrowTower::PlayAttackSound() {
    TowerShots::playSound("shejian");
}

} // namespace battle
