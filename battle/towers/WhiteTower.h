#pragma once

#include "battle/towers/LightBeamTower.h"

namespace battle {

// The beam the map places from its "fuzhuta" decoration; always row 10062.
class WhiteTower final : public LightBeamTower {
public:
    static constexpr int kRowId = 10062;
    WhiteTower() : LightBeamTower(false) {}
    void Init() override;
};

} // namespace battle
