#pragma once

#include "battle/effects/HomingShot.h"

namespace battle {

// The default homing shot (arrows, bolts, bullets of most towers and ranged units): the shared
// flight aimed at the target's hit point, which may wait `delay` steps before it moves and may
// knock the target back on arrival. An object back from the pool starts from its template's
// speed, delay and knock-back flag.
class BaseEffectGuangQiu : public HomingShot {
public:
    // Knock-back: this far along the flight, over one second of logic steps.
    static constexpr float kKnockBackDistance = 2.0f;
    static constexpr int kKnockBackSteps = 30;

    // Waits out `delay`, then flies one step.
    void OnFrameUpdate() override;

    // Steps to wait before moving.
    int delay = 0;
    // Knock the target back on arrival.
    bool back = false;

protected:
    void awake() override;
    // Damage, then the knock-back while the target lives.
    void arrive(const std::shared_ptr<GameEntity>& target) override;
    void restoreTemplateValues() override;

private:
    int templateDelay = 0;
    bool templateBack = false;
};

} // namespace battle
