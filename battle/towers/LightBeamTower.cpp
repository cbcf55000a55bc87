/*
 * Gives the beam kinds their damage type, targeting and shot; whether a beam may deal a fatal blow
 * is fixed by the derived kind at construction.
 */
#include "battle/towers/LightBeamTower.h"

#include "battle/towers/TowerShots.h"

namespace battle {

void LightBeamTower::Init() {
    Tower::Init();
    // Set once, after the base set-up, and kept from then on because attribute refreshes do not
    // touch it.
    DamageType = 1;
}

void LightBeamTower::updateAttr() {
    Tower::updateAttr();
    findFly = true;
}

void LightBeamTower::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& self,
                                        const std::shared_ptr<GameEntity>& target) {
    TowerShots::beam(*this, fatalBlows, damage, damageType, self, target);
}

void LightBeamTower::createJiSha(const std::shared_ptr<GameEntity>& target) {
    TowerShots::createJiSha(battle(), target);
}

void LightBeamTower::PlayAttackSound() {
    TowerShots::playSound("guangshufashe");
}

} // namespace battle
