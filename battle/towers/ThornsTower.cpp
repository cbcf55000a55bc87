#include "battle/towers/ThornsTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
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
    if (!self) {
        return;
    }
    const auto arrow =
        TowerShots::aim<BaseEffectGuangQiu>(TowerShots::kEffectRoot + "arrow.prefab",
                                            getAttackStartPos().position(), damage, damageType, self, target);
    if (!arrow) {
        return;
    }
    arrow->back = TowerShots::knockbackRoll(battle(), TowerShots::knockbackChance());
    EffectLauncher::launch(arrow, battle());
}

void ThornsTower::PlayAttackSound() {
    TowerShots::playSound("shejian");
}

void ThornsTower::awake() {
    Tower::awake();
    arrowTransform = findBelow(*this, arrowTransformPath);
}

} // namespace battle
