/*
 * Searches and attacks within the same radius of 3 and answers each attack with an
 * EffectMonster1027AttackEffect shot. The damage leaves only through createAttackEffect, since the
 * class overrides attackFrame with an empty body.
 */
#include "battle/monsters/XieZITankMonster.h"

#include "battle/effects/EffectMonster1027AttackEffect.h"
#include "battle/monsters/MonsterShots.h"

namespace battle {

void XieZITankMonster::Init() {
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
}

void XieZITankMonster::createAttackEffect(double damage, int damageType,
                                          const std::shared_ptr<GameEntity>& _self,
                                          const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::fire<EffectMonster1027AttackEffect>(*this, kShotPath, damage, damageType, _self, _target);
}

} // namespace battle
