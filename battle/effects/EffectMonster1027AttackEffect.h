#pragma once

#include "battle/effects/SplashShell.h"

namespace battle {

// The scorpion tank's shot: its control point lies on the straight line a quarter of the way
// along, so it flies straight, speeding up, at its template's speed and without turning.
class EffectMonster1027AttackEffect final : public SplashShell {
protected:
    engine::Vector3 controlPoint(engine::Vector3 start, engine::Vector3 direction, float d) const override {
        return start + direction * d * 0.25f;
    }
    bool turnsAlongFlight() const override { return false; }
    bool playsAtUnitSpeed() const override { return false; }
};

} // namespace battle
