/*
 * Fires shells with added splash damage from the turret's muzzle at ground targets, and offers a
 * separate set of launch points through getMissileAttackPos.
 */
#include "battle/towers/MissileTower.h"

#include "battle/effects/EffectMissileTower.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void MissileTower::updateAttr() {
    Tower::updateAttr();
    findFly = false;
    DamageType = 0;
}

void MissileTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1031, 0);
}

void MissileTower::createAttackEffect(double damage, int /*damageType*/,
                                      const std::shared_ptr<GameEntity>& self,
                                      const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    const auto missile = TowerShots::aim<EffectMissileTower>(
        TowerShots::kEffectRoot + "towerEffect/paodan1.prefab", muzzle(), damage, 0, self, target);
    if (!missile) {
        return;
    }
    // The splash bonus is worked out from this shot's rolled damage and must be on the missile
    // before it is launched.
    missile->addSplashDamage = TowerShots::splashBonus(damage);
    EffectLauncher::launch(missile, battle());
}

void MissileTower::PlayAttackSound() {
    TowerShots::playSound("huopao");
}

TurretTower::Guard MissileTower::turnGuard() const {
    return Guard::TargetAlive;
}

void MissileTower::awake() {
    // The turret base resolves its own parts first; the launch points are then looked up once, so
    // getMissileAttackPos only has to index the list.
    TurretTower::awake();
    missileAttackPos = findPoints(*this, missileAttackPosPaths);
}

engine::Vector3 MissileTower::getMissileAttackPos(int index) {
    return pointOrStart(missileAttackPos, index, *this, "missileAttackPos");
}

} // namespace battle
