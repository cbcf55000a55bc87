#include "battle/towers/WhiteTower.h"

#include "battle/effects/EffectGuangShu.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void WhiteTower::Init() {
    // Whatever the map gave it, its row is its own.
    id = kRowId;
    Tower::Init();
    DamageType = 1;
}

void WhiteTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void WhiteTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fire<EffectGuangShu>(TowerShots::kEffectRoot + "jiguang.prefab",
                                     getAttackStartPos().position(), damage, damageType, self, target);
}

void WhiteTower::PlayAttackSound() {
    TowerShots::playSound("guangshufashe");
}

} // namespace battle
