#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace battle {

class IEffect;

// The registry of running effects: ticks each once per logic step (after the level's units),
// in the order they were registered, and releases the finished ones at the end of the step.
// Static; the game controller's logic step calls OnFrameUpdate.
class EffectManager final {
public:
    EffectManager() = delete;

    // Registers a started effect. One already registered is ignored (logged): two entries would
    // tick it twice and drive it after it went back to the pool.
    static void addEffect(const std::shared_ptr<IEffect>& effect);
    // Takes the effect out (when registered) and releases it in every case.
    static void removeEffect(const std::shared_ptr<IEffect>& effect);
    // Releases every registered effect and empties the registry.
    static void removeAll();
    // Ticks every effect, those registered during the pass included, then releases the ones
    // found over. An effect whose tick throws is logged and released.
    static void OnFrameUpdate();

    static std::size_t count() { return effectList().size(); }
    static bool contains(const std::shared_ptr<IEffect>& effect);
    // Forgets every effect without releasing it, for tests.
    static void reset();

private:
    static std::vector<std::shared_ptr<IEffect>>& effectList();
    static std::vector<std::shared_ptr<IEffect>>& clearList();
};

} // namespace battle
