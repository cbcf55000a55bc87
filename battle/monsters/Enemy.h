#pragma once

#include "battle/units/GameEntity.h"

namespace battle {

// A monster on the field. The unit base for now; the monsters' own behaviour comes with them.
class Enemy : public GameEntity {
public:
    // The gold the level pays when it finds the monster dead; none until monsters read their
    // configuration.
    virtual int getDeadGold() { return 0; }
};

} // namespace battle
