#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace battle {

class IEffect;

// The running effects of one battle: ticks each once per logic step (after the level's units),
// in the order they were registered, and releases the finished ones at the end of the step. The
// battle context owns it, so leaving a battle releases that battle's effects and no other's.
// Registering and removing take constant time, and allocate nothing once the lists have grown.
class EffectManager final {
public:
    EffectManager() = default;
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    // Registers a started effect. One already registered is ignored (logged): two entries would
    // tick it twice and drive it after it went back to the pool.
    void addEffect(const std::shared_ptr<IEffect>& effect);
    // Takes the effect out (when registered) and releases it in every case. Taken out during the
    // pass, it is not ticked after that.
    void removeEffect(const std::shared_ptr<IEffect>& effect);
    // Releases every registered effect and empties the registry.
    void removeAll();
    // Ticks every effect, those registered during the pass included, then releases the ones
    // found over. An effect whose tick throws is logged and released.
    void OnFrameUpdate();

    std::size_t count() const { return effectList.size() - emptyPlaces; }
    bool contains(const std::shared_ptr<IEffect>& effect) const { return effect && holds(*effect); }

private:
    bool holds(const IEffect& effect) const;
    // Closes the empty places removals left, keeping the order.
    void compact();

    // In registration order; a removed effect leaves an empty place, so the places of the others
    // stay put while a pass runs.
    std::vector<std::shared_ptr<IEffect>> effectList;
    std::vector<std::shared_ptr<IEffect>> clearList;
    std::size_t emptyPlaces = 0;
    // Passes under way; places are closed only outside them.
    int passes = 0;
};

} // namespace battle
