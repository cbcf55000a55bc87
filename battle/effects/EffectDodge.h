#pragma once

#include "battle/effects/IEffect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string>

namespace battle {

// The dodge mark over a unit that dodged a blow: rises `len` units at `speed` a step, then ends.
class EffectDodge final : public engine::Component, public IEffect {
public:
    void Play() override;
    // Pools the object under `path`; for an object the engine destroyed it only logs.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    int currentFrame = 0;
    engine::Vector3 distance = engine::Vector3::up();
    int len = 1;
    bool isRun = false;
    int lifeFrameTime = 0;
    std::string path;
    float speed = 0.2f;
    bool isDispose = false;

protected:
    void onDestroy() override { isDispose = true; }
};

} // namespace battle
