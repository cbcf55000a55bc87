#pragma once

#include "engine/scene/Component.h"

namespace battle {

// The limited life of a summoned soldier (the guard), counted in logic steps by its owner.
class SoldierLifeTimer final : public engine::Component {
public:
    // Sets the life, zeroes the count and clears isOver.
    void Run(int lifeFrame);
    // One logic step: nothing once over, else the count grows and the life runs out when the
    // count reaches it.
    void OnUpdateFrame();

    int _lifeFrame = 0;
    int _frame = 0;
    bool isOver = false;
};

} // namespace battle
