#include "battle/towers/BlackTower.h"

#include "battle/effects/EffectGuangShu.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void BlackTower::Init() {
    // Whatever the map gave it, its row is its own.
    id = kRowId;
    Tower::Init();
    DamageType = 1;
}

void BlackTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void BlackTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fire<EffectGuangShu>(TowerShots::kEffectRoot + "jiguang.prefab",
                                     getAttackStartPos().position(), damage, damageType, self, target);
}

void BlackTower::PlayAttackSound() {
    TowerShots::playSound("guangshufashe");
}

} // namespace battle
