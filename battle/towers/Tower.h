#pragma once

#include "battle/units/GameEntity.h"

namespace battle {

// A tower on the field. The unit base for now; the towers' own behaviour comes with them.
class Tower : public GameEntity {};

} // namespace battle
