#pragma once

#include "battle/units/GameEntity.h"

namespace battle {

// The hero of a battle. The unit base for now; the heroes' own behaviour comes with them.
class Hero : public GameEntity {};

} // namespace battle
