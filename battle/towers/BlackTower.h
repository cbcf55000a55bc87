#pragma once

#include "battle/towers/LightBeamTower.h"

namespace battle {

// The beam the map places from its "mofazhu" decoration; always row 10061.
class BlackTower final : public LightBeamTower {
public:
    static constexpr int kRowId = 10061;
    BlackTower() : LightBeamTower(false) {}
    void Init() override;
};

} // namespace battle
