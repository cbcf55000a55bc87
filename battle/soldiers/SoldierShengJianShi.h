#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

// The paladin of the paladin hall: heavy armour against blows and some against magic.
class SoldierShengJianShi final : public Soldier {
public:
    void updateAttr() override;
};

} // namespace battle
