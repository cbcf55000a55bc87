#pragma once

#include "battle/effects/ArcShell.h"

namespace battle {

// The missile of the missile tower's skill: waits `delay` steps at its muzzle, flies a high arc
// whose top stands early (0.15 of the way, height 5), roars "huopao" when it lands, and always
// splashes the full falloff of its damage. An object back from the pool starts from its
// template's delay.
class EffectMissileTowerDaoDan final : public ArcShell {
public:
    // Steps to wait before flying.
    int delay = 0;

protected:
    void awake() override;
    engine::Vector3 controlPoint(engine::Vector3 start, engine::Vector3 direction, float d) const override;
    bool waitsThisStep() override;
    void onLanding() override;
    bool splashes() const override { return true; }
    double splashAmount(double falloff) const override { return falloff; }
    void restoreTemplateValues() override;

private:
    int templateDelay = 0;
};

} // namespace battle
