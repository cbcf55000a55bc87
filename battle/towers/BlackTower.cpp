#include "battle/towers/BlackTower.h"

namespace battle {

void BlackTower::Init() {
    // Whatever the map gave it, its row is its own.
    id = kRowId;
    LightBeamTower::Init();
}

} // namespace battle
