/*
 * Lifts the mark straight up by speed at each step and ends it after the number of steps worked
 * out from len and speed in Play.
 */
#include "battle/effects/EffectDodge.h"

#include "battle/effects/EffectLauncher.h"
#include "engine/scene/GameObject.h"

namespace battle {

void EffectDodge::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    distance = engine::Vector3::up() * static_cast<float>(len);
    // Cut toward zero: 5 steps for a rise of 1 at 0.2.
    lifeFrameTime = static_cast<int>(distance.magnitude() / speed);
}

void EffectDodge::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    ++currentFrame;
    const float length = distance.magnitude();
    // A rise shorter than one step gives a lifetime of 0, which the first test ignores; the second
    // ends such a mark on its first step.
    if ((lifeFrameTime > 0 && currentFrame >= lifeFrameTime) || speed >= length) {
        isRun = false;
    }
    // The last step still moves.
    if (length > 0) {
        engine::Transform& t = transform();
        t.setPosition(t.position() + distance / length * speed);
    }
}

void EffectDodge::Release() {
    if (EffectLauncher::release(path, gameObjectPtr(), isDispose)) {
        isRun = false;
    }
}

} // namespace battle
