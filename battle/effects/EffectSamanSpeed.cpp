/*
 * Grows a ring by scaling its recorded full size with the share of frames elapsed. awake must
 * record that size before the first step shrinks the ring; Play then sets the length and the tint.
 */
#include "battle/effects/EffectSamanSpeed.h"

#include "battle/effects/ChangeColor.h"
#include "battle/units/TemplateAnchor.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace battle {

void EffectSamanSpeed::awake() {
    BaseEffect::awake();
    c = findBelow(*this, ringPath);
    // The object is fresh from its template here: this is the ring's full size.
    if (const auto ring = c.lock()) {
        const engine::Vector3 full = ring->transform().localScale();
        _sx = full.x;
        _sy = full.y;
        _sz = full.z;
    }
}

void EffectSamanSpeed::Play() {
    BaseEffect::Play();
    totalFrame = kGrowFrames;
    if (const auto ring = c.lock()) {
        tintRenderer(*ring, engine::Color{1, 0, 0, 1});
    }
}

void EffectSamanSpeed::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    ++currentFrame;
    // Step 15 of 30 gives 0.5; without the casts, integer division would give 0 until the last
    // step.
    scaleRing(std::clamp(static_cast<float>(currentFrame) / static_cast<float>(totalFrame), 0.0f, 1.0f));
    if (currentFrame >= totalFrame) {
        isRun = false;
    }
}

// Works from the recorded size, not the current scale, so the factors of successive steps do not
// multiply up. z keeps its full value.
void EffectSamanSpeed::scaleRing(float t) {
    if (const auto ring = c.lock()) {
        ring->transform().setLocalScale({_sx * t, _sy * t, _sz});
    }
}

} // namespace battle
