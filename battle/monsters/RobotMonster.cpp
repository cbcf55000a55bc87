/*
 * Gives the monster a reach of 2 and turns each of its attacks into a BaseEffectGuangQiu sent
 * through MonsterShots::fire.
 */
#include "battle/monsters/RobotMonster.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/monsters/MonsterShots.h"

namespace battle {

void RobotMonster::Init() {
    Enemy::Init();
    // Assigned after the base Init, so these ranges stand whatever it sets.
    attackRange = kRange;
    findTargetRange = kRange;
}

void RobotMonster::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                                      const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::fire<BaseEffectGuangQiu>(*this, kShotPath, damage, damageType, _self, _target);
}

} // namespace battle
