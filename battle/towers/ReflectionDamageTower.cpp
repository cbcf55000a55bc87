#include "battle/towers/ReflectionDamageTower.h"

#include "battle/effects/EffectGuangShu.h"
#include "battle/skills/Skill.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void ReflectionDamageTower::Init() {
    Tower::Init();
    DamageType = 1;
}

void ReflectionDamageTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void ReflectionDamageTower::updateSkill() {
    Tower::updateSkill();
    // Both arm towers of metal only.
    for (const int skillId : {1016, 1017}) {
        if (const auto skill = TowerShots::addSkill(*this, skillId, 0)) {
            skill->findWuXingType = 1;
        }
    }
}

void ReflectionDamageTower::createAttackEffect(double damage, int damageType,
                                               const std::shared_ptr<GameEntity>& self,
                                               const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fatalBlow(battle(), target, damage);
    TowerShots::fire<EffectGuangShu>(TowerShots::kEffectRoot + "jiguang.prefab",
                                     getAttackStartPos().position(), damage, damageType, self, target);
}

void ReflectionDamageTower::createJiSha(const std::shared_ptr<GameEntity>& target) {
    TowerShots::createJiSha(battle(), target);
}

void ReflectionDamageTower::PlayAttackSound() {
    TowerShots::playSound("guangshufashe");
}

} // namespace battle
