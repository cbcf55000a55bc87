#pragma once

#include "battle/monsters/Enemy.h"

namespace battle {

// The small robot: walks and hits exactly like the base; its own type lets templates name it.
class B1RobotMonster : public Enemy {};

} // namespace battle
