#pragma once

#include "battle/monsters/DragonMonster.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace battle {

// The evil dragon.
class ELongMonster : public DragonMonster {
public:
    // Kept from the dragon's template; nothing reads it.
    std::vector<engine::Vector2> _orgPath;
};

} // namespace battle
