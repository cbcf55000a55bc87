#pragma once

#include "battle/monsters/DragonMonster.h"

namespace battle {

// The flying dragon.
class FeiLongMonster : public DragonMonster {};

} // namespace battle
