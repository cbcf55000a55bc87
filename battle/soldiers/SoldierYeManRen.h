#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

// The barbarian of the barbarian hall: tougher and harder-hitting than the warrior.
class SoldierYeManRen final : public Soldier {
public:
    void updateAttr() override;
};

} // namespace battle
