/*
 * Wires the evil dragon's idle step, search and blow to MonsterShots, so its tactics are changed
 * there.
 */
#include "battle/monsters/ELongMonster.h"

#include "battle/monsters/MonsterShots.h"

namespace battle {

void ELongMonster::Init() {
    Enemy::Init();
    // These must follow the base Init, or its defaults would overwrite them.
    attackRange = kRange;
    findTargetRange = kRange;
    bodySize = kBody;
}

void ELongMonster::idleHandler() {
    MonsterShots::huntFromIdle(*this);
}

std::shared_ptr<GameEntity> ELongMonster::FindTarget() {
    return MonsterShots::nearestSoldierInReach(*this);
}

void ELongMonster::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                                      const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::dragonFire(*this, damage, damageType, _self, _target);
}

} // namespace battle
