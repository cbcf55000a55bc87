#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>

namespace battle {

class SoldierLifeTimer;

// The guard the guard active skill summons: a spearman who lives 600 logic steps and then
// vanishes at once, without a death clip or sound.
class SoldierGuard final : public Soldier {
public:
    static constexpr int kLifeFrames = 600;

    void updateAttr() override;
    // The soldier's set-up, then its life timer.
    void Init() override;
    // The unit's step, then the life timer: an ended life destroys the guard after that step.
    void OnFrameUpdate() override;

    std::shared_ptr<SoldierLifeTimer> _lifeTimer;
};

} // namespace battle
