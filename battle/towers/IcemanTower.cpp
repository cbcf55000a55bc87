/*
 * Shoots ice shards with damage type 1 at flying and ground monsters, and passes changes of the
 * rally point on to the shared summoner helper.
 */
#include "battle/towers/IcemanTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void IcemanTower::Init() {
    Tower::Init();
    DamageType = 1;
}

void IcemanTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void IcemanTower::updateSkill() {
    // The base call empties the skill list, so it has to come before the addition; in the other
    // order the new skill would be cleared at once.
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1027, 0);
}

void IcemanTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                     const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fire<BaseEffectGuangQiu>(TowerShots::kEffectRoot + "towerEffect/bingci.prefab",
                                         getAttackStartPos().position(), damage, damageType, self, target);
}

void IcemanTower::PlayAttackSound() {
    TowerShots::playSound("sou");
}

void IcemanTower::RallPointChange() {
    TowerShots::rallySummoner(*this, 0);
}

} // namespace battle
