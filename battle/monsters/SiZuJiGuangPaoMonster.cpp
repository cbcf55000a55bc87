/*
 * Sets a reach of 5 and sends each attack as an EffectPaoDan through MonsterShots::fire, with a
 * sound of its own.
 */
#include "battle/monsters/SiZuJiGuangPaoMonster.h"

#include "battle/effects/EffectPaoDan.h"
#include "battle/monsters/MonsterShots.h"
#include "flow/GameControl.h"

namespace battle {

void SiZuJiGuangPaoMonster::Init() {
    Enemy::Init();
    // Both ranges are set after the base Init, so that call cannot overwrite them.
    attackRange = kRange;
    findTargetRange = kRange;
}

void SiZuJiGuangPaoMonster::createAttackEffect(double damage, int damageType,
                                               const std::shared_ptr<GameEntity>& _self,
                                               const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::fire<EffectPaoDan>(*this, kShotPath, damage, damageType, _self, _target);
}

void SiZuJiGuangPaoMonster::PlayAttackSound() {
    flow::GameControl::playSound("qiangsheng", nullptr, 0);
}

} // namespace battle
