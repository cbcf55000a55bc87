/*
 * Finds the flip-book once in awake and holds it weakly, so an attack without one plays nothing.
 */
#include "battle/units/BeamTowerAnimation.h"

#include "battle/units/TowerUnitAnimation.h"

namespace battle {

void BeamTowerAnimation::awake() {
    ma = flipBookAt(*this, maPath);
}

void BeamTowerAnimation::playAttack() {
    if (const auto book = ma.lock()) {
        book->play();
    }
}

} // namespace battle
