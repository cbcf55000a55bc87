/*
 * Supplies the paladin's fixed stat row; all its fighting behaviour is inherited from Soldier.
 */
#include "battle/soldiers/SoldierShengJianShi.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1006, 200, 20, 35, 10, 2, 30, 0.25f, 1.0f, 30, 10, 0.05f, 5, 0, false};

} // namespace

void SoldierShengJianShi::updateAttr() {
    applyStats(kStats);
}

} // namespace battle
