/*
 * Gives the monster one radius of 6 for both finding and attacking targets, and turns each attack
 * into an EffectPaoDan shot through MonsterShots, which receives the damage, its type and both
 * units.
 */
#include "battle/monsters/TouShiCheMonster.h"

#include "battle/effects/EffectPaoDan.h"
#include "battle/monsters/MonsterShots.h"

namespace battle {

void TouShiCheMonster::Init() {
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
}

void TouShiCheMonster::createAttackEffect(double damage, int damageType,
                                          const std::shared_ptr<GameEntity>& _self,
                                          const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::fire<EffectPaoDan>(*this, kShotPath, damage, damageType, _self, _target);
}

} // namespace battle
