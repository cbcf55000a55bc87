/*
 * Shows a picture with a sound at a point for a fixed number of steps, then runs one callback. The
 * static strike takes an object from the pool and fills startPos, path and callBack before
 * launching it, because Play and Release read those fields. Each step counts currentFrame towards
 * lifeFrameTime, and Release hands the object back under path.
 */
#include "battle/effects/EffectShanDian.h"

#include "battle/effects/EffectLauncher.h"
#include "flow/GameControl.h"
#include "flow/UVAnimation.h"

#include <utility>

namespace battle {

void EffectShanDian::Play() {
    transform().setPosition(startPos);
    lifeFrameTime = kLifeSteps;
    if (!baozha) {
        baozha = gameObject().getComponentInChildren<flow::UVAnimation>(true);
    }
    if (baozha) {
        baozha->gameObject().setActive(true);
        baozha->play();
    }
    currentFrame = 0;
    isRun = true;
    flow::GameControl::playSound(kSound);
}

void EffectShanDian::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    ++currentFrame;
    // With kLifeSteps at 24, the first 23 steps only count; the 24th clears isRun and runs the
    // callback.
    if (lifeFrameTime > 0 && currentFrame >= lifeFrameTime) {
        isRun = false;
        // Taken out first: what the strike does may end the battle, which releases this.
        if (const auto strikeNow = std::exchange(callBack, nullptr)) {
            strikeNow();
        }
    }
}

void EffectShanDian::Release() {
    if (isDispose) {
        return;
    }
    if (baozha) {
        baozha->stop();
        baozha->gameObject().setActive(false);
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    isRun = false;
    // A bolt released before its last step still holds its callback, so it is dropped here with
    // whatever it captured.
    callBack = nullptr;
}

std::shared_ptr<EffectShanDian> EffectShanDian::strike(engine::Vector3 at, std::function<void()> callBack,
                                                       BattleContext& battle) {
    const auto bolt = EffectLauncher::take<EffectShanDian>(kPath, at);
    if (!bolt) {
        return nullptr;
    }
    bolt->startPos = at;
    bolt->path = kPath;
    bolt->callBack = std::move(callBack);
    EffectLauncher::launch(bolt, battle);
    return bolt;
}

} // namespace battle
