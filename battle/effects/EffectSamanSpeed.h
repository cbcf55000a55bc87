#pragma once

#include "battle/effects/BaseEffect.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace battle {

// The shaman's speed aura: its red ring `c` grows from nothing to its full width and depth in
// 30 steps, then the aura ends. The full size is the ring's scale in the template, recorded
// once, so an aura released half grown never makes the next use of the object smaller.
class EffectSamanSpeed final : public BaseEffect {
public:
    static constexpr int kGrowFrames = 30;

    void Play() override;
    void OnFrameUpdate() override;

    // Template data: the path of the ring below the effect's object.
    std::string ringPath;

    std::weak_ptr<engine::GameObject> c;
    float _sx = 1;
    float _sy = 1;
    float _sz = 1;

protected:
    void awake() override;

private:
    void scaleRing(float t);
};

} // namespace battle
