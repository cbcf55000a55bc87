#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace battle {

class BattleContext;
class GameEntity;

// Pushes a unit by an offset over a number of logic steps, easing out, beside its own movement:
// each step adds the part of the offset that step covers. One of the battle's effects, so it
// stands still while the game is paused and replays with the battle. Holds the unit weakly and
// ends at the first step that finds it dead or destroyed.
class KnockBack final : public IEffect {
public:
    // Starts the push among `battle`'s effects.
    static void start(const std::shared_ptr<GameEntity>& unit, engine::Vector3 offset, int steps,
                      BattleContext& battle);

    KnockBack(const std::shared_ptr<GameEntity>& unit, engine::Vector3 offset, int steps);

    void Play() override { done = 0; }
    void Release() override { unit.reset(); }
    void OnFrameUpdate() override;
    bool GetIsOver() override { return done >= steps; }

private:
    UnitRef<GameEntity> unit;
    engine::Vector3 offset;
    int steps;
    int done = 0;
    // The share of the offset moved so far.
    float applied = 0;
};

} // namespace battle
