#pragma once

#include "battle/units/GameEntity.h"

namespace battle {

// A soldier on the field. The unit base for now; the soldiers' own behaviour comes with them.
class Soldier : public GameEntity {};

} // namespace battle
