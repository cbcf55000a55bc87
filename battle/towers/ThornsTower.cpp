/*
 * Shoots one arrow at a time with a chance to knock the target back, at flying and ground monsters
 * alike.
 */
#include "battle/towers/ThornsTower.h"

#include "battle/towers/TowerShots.h"
#include "battle/units/TemplateAnchor.h"

namespace battle {

void ThornsTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void ThornsTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1019, 0);
    TowerShots::addSkill(*this, 1020, 0);
}

void ThornsTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                     const std::shared_ptr<GameEntity>& target) {
    // The arrow carries the full damage and takes a single knock-back chance, read anew for each
    // shot, where the double-shot kinds split theirs.
    TowerShots::knockShot(*this, TowerShots::kEffectRoot + "arrow.prefab", getAttackStartPos().position(),
                          TowerShots::knockbackChance(), damage, damageType, self, target);
}

void ThornsTower::PlayAttackSound() {
    TowerShots::playSound("shejian");
}

void ThornsTower::awake() {
    Tower::awake();
    arrowTransform = findBelow(*this, arrowTransformPath);
}

} // namespace battle
