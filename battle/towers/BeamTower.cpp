/*
 * Configures a beam attack of damage type 1 that can also target flyers. Each attack first goes
 * through the shared fatal blow helper and then fires the beam from the attack start point.
 */
#include "battle/towers/BeamTower.h"

#include "battle/effects/EffectGuangShu.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void BeamTower::Init() {
    Tower::Init();
    // Assigned after the base set-up, so nothing done there can replace it.
    DamageType = 1;
}

void BeamTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void BeamTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // Placed after the null check, so an attack without a source triggers neither the fatal blow
    // nor the beam.
    TowerShots::fatalBlow(battle(), target, damage);
    TowerShots::fire<EffectGuangShu>(TowerShots::kEffectRoot + "jiguang.prefab",
                                     getAttackStartPos().position(), damage, damageType, self, target);
}

void BeamTower::createJiSha(const std::shared_ptr<GameEntity>& target) {
    TowerShots::createJiSha(battle(), target);
}

void BeamTower::PlayAttackSound() {
    TowerShots::playSound("guangshufashe");
}

} // namespace battle
