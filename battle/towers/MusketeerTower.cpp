#include "battle/towers/MusketeerTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/towers/TowerShots.h"
#include "battle/units/TemplateAnchor.h"

namespace battle {

void MusketeerTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void MusketeerTower::updateSkill() {
    Tower::updateSkill();
    // The first one's fatal-blow rate (0.15) is its kind's own default.
    TowerShots::addSkill(*this, 1023, 0);
    TowerShots::addSkill(*this, 1024, 0);
}

void MusketeerTower::awake() {
    Tower::awake();
    arrowTransform1 = findBelow(*this, arrowTransform1Path);
    arrowTransform2 = findBelow(*this, arrowTransform2Path);
    attackStartPos1 = findBelow(*this, attackStartPos1Path);
    attackStartPos2 = findBelow(*this, attackStartPos2Path);
}

void MusketeerTower::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // The status is read once; each half rolls its own knock-back.
    const float k = TowerShots::knockbackChance();
    for (const auto* muzzle : {&attackStartPos1, &attackStartPos2}) {
        const auto point = muzzle->lock();
        const engine::Vector3 at = point ? point->transform().position() : getAttackStartPos().position();
        const auto shot = TowerShots::aim<BaseEffectGuangQiu>(
            TowerShots::kEffectRoot + "towerEffect/zidan.prefab", at, damage * 0.5, damageType, self, target);
        if (!shot) {
            continue;
        }
        shot->back = TowerShots::knockbackRoll(battle(), k);
        EffectLauncher::launch(shot, battle());
    }
}

void MusketeerTower::PlayAttackSound() {
    TowerShots::playSound("huoqiang");
}

} // namespace battle
