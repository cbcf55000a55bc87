/*
 * Sends each shot through the double-shot base as two bullets of half damage, and can target
 * flying monsters as well as ground ones.
 */
#include "battle/towers/MusketeerTower.h"

#include "battle/towers/TowerShots.h"

namespace battle {

void MusketeerTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void MusketeerTower::updateSkill() {
    // Clearing the list first keeps a second run from adding both skills twice.
    Tower::updateSkill();
    // The first one's fatal-blow rate (0.15) is its kind's own default.
    TowerShots::addSkill(*this, 1023, 0);
    TowerShots::addSkill(*this, 1024, 0);
}

void MusketeerTower::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& target) {
    // The whole damage goes in here; the base does the halving.
    fireDoubleShot(TowerShots::kEffectRoot + "towerEffect/zidan.prefab", damage, damageType, self, target);
}

void MusketeerTower::PlayAttackSound() {
    TowerShots::playSound("huoqiang");
}

} // namespace battle
