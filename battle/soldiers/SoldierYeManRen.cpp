/*
 * Supplies the barbarian's fixed stat row; all its fighting behaviour is inherited from Soldier.
 */
#include "battle/soldiers/SoldierYeManRen.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1005, 150, 16, 25, 10, 2, 30, 0.25f, 1.0f, 10, 0, 0.05f, 5, 0, false};

} // namespace

void SoldierYeManRen::updateAttr() {
    applyStats(kStats);
}

} // namespace battle
