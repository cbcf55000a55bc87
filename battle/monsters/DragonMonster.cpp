/*
 * Gives a monster a longer reach and a larger body, and hands its idle step, target search and
 * attack to the shared helpers in MonsterShots.
 */
#include "battle/monsters/DragonMonster.h"

#include "battle/monsters/MonsterShots.h"

namespace battle {

void DragonMonster::Init() {
    Enemy::Init();
    // After the base set-up, which writes its own 0.25, 2 and 0.125 here.
    attackRange = kRange;
    findTargetRange = kRange;
    bodySize = kBody;
}

void DragonMonster::idleHandler() {
    MonsterShots::huntFromIdle(*this);
}

std::shared_ptr<GameEntity> DragonMonster::FindTarget() {
    return MonsterShots::nearestSoldierInReach(*this);
}

void DragonMonster::createAttackEffect(double damage, int damageType,
                                       const std::shared_ptr<GameEntity>& _self,
                                       const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::dragonFire(*this, damage, damageType, _self, _target);
}

} // namespace battle
