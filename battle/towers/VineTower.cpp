#include "battle/towers/VineTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/TowerShots.h"
#include "battle/units/TemplateAnchor.h"

namespace battle {

void VineTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void VineTower::updateSkill() {
    Tower::updateSkill();
    // The binding holds ground monsters only.
    if (const auto binding = TowerShots::addSkill(*this, 1021, 0)) {
        binding->findIsFly = false;
    }
    TowerShots::addSkill(*this, 1022, 0);
}

void VineTower::awake() {
    Tower::awake();
    arrowTransform1 = findBelow(*this, arrowTransform1Path);
    arrowTransform2 = findBelow(*this, arrowTransform2Path);
    attackStartPos1 = findBelow(*this, attackStartPos1Path);
    attackStartPos2 = findBelow(*this, attackStartPos2Path);
}

void VineTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // The status is read once; each half rolls its own knock-back.
    const float k = TowerShots::knockbackChance();
    for (const auto* muzzle : {&attackStartPos1, &attackStartPos2}) {
        const auto point = muzzle->lock();
        const engine::Vector3 at = point ? point->transform().position() : getAttackStartPos().position();
        const auto shot = TowerShots::aim<BaseEffectGuangQiu>(TowerShots::kEffectRoot + "arrow.prefab", at,
                                                              damage * 0.5, damageType, self, target);
        if (!shot) {
            continue;
        }
        shot->back = TowerShots::knockbackRoll(battle(), k);
        EffectLauncher::launch(shot, battle());
    }
}

void VineTower::PlayAttackSound() {
    TowerShots::playSound("shejian");
}

void VineTower::RallPointChange() {
    if (!skills) {
        return;
    }
    if (const auto summoner = skills->GetSkillByIndex(1)) {
        summoner->rallPointChange();
    }
}

} // namespace battle
