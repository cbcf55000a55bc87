#pragma once

#include "battle/effects/IEffect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string>

namespace battle {

// The coin a killed monster sends to the battle screen's gold counter: flies from startPos to
// endPos at `speed` units a step and rings "gold1" or "gold2" when it arrives.
class EffectGoldCoin : public engine::Component, public IEffect {
public:
    // At startPos; its life is the steps the flight takes, at least 1, so a coin that starts
    // where it ends still ends.
    void Play() override;
    // Pools the object under `path`; for an object the engine destroyed it only logs.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float speed = 0.33f;
    std::string path;
    bool isRun = false;
    int lifeFrameTime = 0;
    int currentFrame = 0;
    engine::Vector3 distance;
    bool isDispose = false;

protected:
    void onDestroy() override { isDispose = true; }
};

// The coin's twin for the monster-debris counter: the same flight and the same ring.
class EffectMonsterrDebris final : public EffectGoldCoin {};

} // namespace battle
