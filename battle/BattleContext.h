#pragma once

#include "battle/effects/EffectManager.h"
#include "data/ActiveSkills.h"
#include "engine/core/Random.h"

#include <cstdint>

namespace battle {

// What one battle owns beside its units: its own random stream, the count of its logic steps
// its running effects and the active skills the player casts in it. The level holds it; everything a logic
// step decides draws from this stream, so a seed replays a battle step for step whatever the sounds, the
// particles or the frame rate draw from the engine's.
class BattleContext final {
public:
    explicit BattleContext(std::uint32_t seed = 0) : seedValue(seed), stream(seed) {}

    // A new battle: the stream starts again from `seed` and the step count from 0.
    void begin(std::uint32_t seed) {
        seedValue = seed;
        stream.seed(seed);
        steps = 0;
    }
    std::uint32_t seed() const { return seedValue; }
    engine::RandomStream& random() { return stream; }
    // Logic steps run so far; the level counts one at the start of each.
    std::int64_t step() const { return steps; }
    void countStep() { ++steps; }
    EffectManager& effects() { return effectManager; }
    const EffectManager& effects() const { return effectManager; }
    data::ActiveSkills& activeSkills() { return skills; }

    // The context of units that stand in no battle (a lone unit of a test, a unit whose level is
    // gone): a stream of its own, and effects nothing steps.
    static BattleContext& detached();

private:
    std::uint32_t seedValue;
    engine::RandomStream stream;
    std::int64_t steps = 0;
    EffectManager effectManager;
    data::ActiveSkills skills;
};

} // namespace battle
