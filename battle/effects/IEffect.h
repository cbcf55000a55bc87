#pragma once

#include <cstddef>

namespace battle {

class EffectManager;

// A running battle visual that carries damage, heals, marks or item actions: the effect
// component of a pooled effect object. EffectManager knows effects only through this.
class IEffect {
public:
    virtual ~IEffect() = default;

    // Starts the effect from the fields its creator filled.
    virtual void Play() = 0;
    // Ends the effect and gives its object back to the pool.
    virtual void Release() = 0;
    // One logic step; nothing once the effect is over.
    virtual void OnFrameUpdate() = 0;
    // True once the effect may be released.
    virtual bool GetIsOver() = 0;

private:
    friend class EffectManager;

    // Where the manager that last registered the effect keeps it, so finding it there takes
    // constant time. Only a hint: the manager checks that the place still holds this effect.
    const EffectManager* registry = nullptr;
    std::size_t place = 0;
};

} // namespace battle
