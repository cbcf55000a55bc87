#include "battle/towers/WhiteTower.h"

namespace battle {

void WhiteTower::Init() {
    // Whatever the map gave it, its row is its own.
    id = kRowId;
    LightBeamTower::Init();
}

} // namespace battle
