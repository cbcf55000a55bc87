#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

// The warrior of the plain barracks: a swordsman who fights hand to hand.
class SoldierZhanShi final : public Soldier {
public:
    void updateAttr() override;
};

} // namespace battle
