#pragma once

#include "battle/units/GameEntity.h"
#include "engine/math/Vector3.h"

namespace battle {

// The hero of a battle. The unit base for now; the heroes' own behaviour comes with them.
class Hero : public GameEntity {
public:
    // Sends the hero to a ground point the player tapped on a road; nothing until heroes walk.
    virtual void moveToPos(engine::Vector3 /*position*/) {}
};

} // namespace battle
