/*
 * Looks up two muzzles below the tower when it wakes and splits each shot into two halves, one
 * launched from each muzzle.
 */
#include "battle/towers/DoubleShotTower.h"

#include "battle/towers/TowerShots.h"
#include "battle/units/TemplateAnchor.h"

namespace battle {

void DoubleShotTower::awake() {
    Tower::awake();
    arrowTransform1 = findBelow(*this, arrowTransform1Path);
    arrowTransform2 = findBelow(*this, arrowTransform2Path);
    attackStartPos1 = findBelow(*this, attackStartPos1Path);
    attackStartPos2 = findBelow(*this, attackStartPos2Path);
}

void DoubleShotTower::fireDoubleShot(const std::string& path, double damage, int damageType,
                                     const std::shared_ptr<GameEntity>& self,
                                     const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // The status is read once; each half rolls its own knock-back.
    const float k = TowerShots::knockbackChance();
    for (const auto* muzzle : {&attackStartPos1, &attackStartPos2}) {
        const auto point = muzzle->lock();
        // A muzzle that was not found, or has since been destroyed, leaves an expired pointer. Its
        // half then starts at the common attack point, so the shot keeps its full total: 40 damage
        // is still 20 and 20.
        const engine::Vector3 at = point ? point->transform().position() : getAttackStartPos().position();
        TowerShots::knockShot(*this, path, at, k, damage * 0.5, damageType, self, target);
    }
}

} // namespace battle
