/*
 * Supplies the warrior's fixed stat row; all its fighting behaviour is inherited from Soldier.
 */
#include "battle/soldiers/SoldierZhanShi.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1004, 80, 10, 15, 10, 2, 30, 0.25f, 1.0f, 0, 0, 0.05f, 5, 0, false};

} // namespace

void SoldierZhanShi::updateAttr() {
    applyStats(kStats);
}

} // namespace battle
