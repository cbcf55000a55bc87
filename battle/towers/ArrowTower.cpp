#include "battle/towers/ArrowTower.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void ArrowTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
    DamageType = 0;
}

void ArrowTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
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

void ArrowTower::PlayAttackSound() {
    TowerShots::playSound("shejian");
}

} // namespace battle
