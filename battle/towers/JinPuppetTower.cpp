#include "battle/towers/JinPuppetTower.h"

#include "battle/effects/EffectGuangShu.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void JinPuppetTower::Init() {
    Tower::Init();
    DamageType = 1;
}

void JinPuppetTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void JinPuppetTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1018, 0);
}

void JinPuppetTower::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fatalBlow(battle(), target, damage);
    TowerShots::fire<EffectGuangShu>(TowerShots::kEffectRoot + "jiguang.prefab",
                                     getAttackStartPos().position(), damage, damageType, self, target);
}

void JinPuppetTower::createJiSha(const std::shared_ptr<GameEntity>& target) {
    TowerShots::createJiSha(battle(), target);
}

void JinPuppetTower::PlayAttackSound() {
    TowerShots::playSound("guangshufashe");
}

void JinPuppetTower::RallPointChange() {
    if (!skills) {
        return;
    }
    if (const auto summoner = skills->GetSkillByIndex(0)) {
        summoner->rallPointChange();
    }
}

} // namespace battle
