/*
 * Sets a reach of 5 and sends each attack as a BaseEffectGuangQiu through MonsterShots::fire, with
 * a sound of its own.
 */
#include "battle/monsters/SiZuTanKeMonster.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/monsters/MonsterShots.h"
#include "flow/GameControl.h"

namespace battle {

void SiZuTanKeMonster::Init() {
    Enemy::Init();
    // Both ranges follow the base Init, so they hold whatever that call assigns.
    attackRange = kRange;
    findTargetRange = kRange;
}

void SiZuTanKeMonster::createAttackEffect(double damage, int damageType,
                                          const std::shared_ptr<GameEntity>& _self,
                                          const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::fire<BaseEffectGuangQiu>(*this, kShotPath, damage, damageType, _self, _target);
}

void SiZuTanKeMonster::PlayAttackSound() {
    flow::GameControl::playSound("tankepao", nullptr, 0);
}

} // namespace battle
