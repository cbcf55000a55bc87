/*
 * Shoots ice shards with damage type 1 at flying and ground monsters alike.
 */
#include "battle/towers/IceTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void IceTower::Init() {
    Tower::Init();
    // Tower::updateAttr does not write the damage type, so setting it once here lasts through
    // later attribute refreshes; findFly is set again on each refresh instead.
    DamageType = 1;
}

void IceTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void IceTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1025, 0);
}

void IceTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                  const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fire<BaseEffectGuangQiu>(TowerShots::kEffectRoot + "towerEffect/bingci.prefab",
                                         getAttackStartPos().position(), damage, damageType, self, target);
}

void IceTower::PlayAttackSound() {
    TowerShots::playSound("sou");
}

} // namespace battle
