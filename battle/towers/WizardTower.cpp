/*
 * Configures a turret tower for ground targets and builds its shot in three steps: aim a flask
 * from the current muzzle, add the corrosion damage, then launch it.
 */
#include "battle/towers/WizardTower.h"

#include "battle/effects/EffectPoison.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void WizardTower::updateAttr() {
    Tower::updateAttr();
    findFly = false;
    DamageType = 1;
}

void WizardTower::createAttackEffect(double damage, int /*damageType*/,
                                     const std::shared_ptr<GameEntity>& self,
                                     const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // The caller's damage type is ignored; the fixed 1 matches the DamageType set in updateAttr. A
    // flask that cannot be made means no shot.
    const auto flask = TowerShots::aim<EffectPoison>(TowerShots::kEffectRoot + "duyao.prefab", muzzle(),
                                                     damage, 1, self, target);
    if (!flask) {
        return;
    }
    // Must be filled in before the launch, which hands the flask to the battle.
    flask->CorrosionDamage = TowerShots::corrosionBonus(damage);
    EffectLauncher::launch(flask, battle());
}

void WizardTower::PlayAttackSound() {
    TowerShots::playSound("shuipao");
}

TurretTower::Guard WizardTower::turnGuard() const {
    return Guard::AliveAndTarget;
}

} // namespace battle
