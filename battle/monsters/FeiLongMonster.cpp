/*
 * Gives the flying dragon its reach and body, and leaves its hunting and its fire to MonsterShots.
 */
#include "battle/monsters/FeiLongMonster.h"

#include "battle/monsters/MonsterShots.h"

namespace battle {

void FeiLongMonster::Init() {
    Enemy::Init();
    // Set after the base defaults. Against a soldier of body size 0.125 it strikes below 6 + 1 +
    // 0.125 = 7.125.
    attackRange = kRange;
    findTargetRange = kRange;
    bodySize = kBody;
}

void FeiLongMonster::idleHandler() {
    MonsterShots::huntFromIdle(*this);
}

std::shared_ptr<GameEntity> FeiLongMonster::FindTarget() {
    return MonsterShots::nearestSoldierInReach(*this);
}

void FeiLongMonster::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& _self,
                                        const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::dragonFire(*this, damage, damageType, _self, _target);
}

} // namespace battle
