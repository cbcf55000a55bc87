/*
 * Flies a coin in a straight line and plays a random sound at the end. Play turns distance and
 * speed into a step count, which ends the flight even if the position falls slightly short.
 */
#include "battle/effects/EffectGoldCoin.h"

#include "battle/effects/EffectLauncher.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {

void EffectGoldCoin::Play() {
    transform().setPosition(startPos);
    distance = endPos - startPos;
    isRun = true;
    // A distance of 1 at speed 0.33 gives 3.03, rounded up to 4: three moves and a last step that
    // only rings.
    const float steps = std::ceil(distance.magnitude() / speed);
    // A speed of 0 gives infinity or NaN, and converting either to int is undefined.
    if (!std::isfinite(steps) || steps > 1e6f) {
        spdlog::error("EffectGoldCoin \"{}\": speed {} gives no flight; 1 step", path, speed);
        lifeFrameTime = 1;
    } else {
        lifeFrameTime = std::max(1, static_cast<int>(steps));
    }
    currentFrame = 0;
    isDispose = false;
}

void EffectGoldCoin::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (lifeFrameTime > 0 && currentFrame >= lifeFrameTime) {
        isRun = false;
        flow::GameControl::playSound(engine::Random::value() > 0.5f ? "gold1" : "gold2");
        return;
    }
    engine::Transform& t = transform();
    distance = endPos - t.position();
    const float left = distance.magnitude();
    // Prevents overshooting, and also keeps a distance of 0 out of the division below.
    if (speed >= left) {
        t.setPosition(endPos);
    } else {
        t.setPosition(t.position() + distance / left * speed);
    }
}

void EffectGoldCoin::Release() {
    if (EffectLauncher::release(path, gameObjectPtr(), isDispose)) {
        isRun = false;
    }
}

} // namespace battle
