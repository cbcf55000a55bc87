#pragma once

#include "battle/effects/IEffect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace battle {

enum class MovementType { FixPositon = 0, Beeline = 1 };

// A straight-line mover run as an effect: from startPos to endPos at `speed` units per step
// (or put straight at endPos), calling back when its life is up.
class Movement final : public engine::Component, public IEffect {
public:
    // StartMove.
    void Play() override { StartMove(); }
    // Hides the object and pools it under `path`; the lifetime returns to the template's.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    // At startPos; FixPositon: at endPos with a life of 1 step. Beeline: a life of 0 becomes
    // the steps the distance takes at `speed` (1, logged, when that is no finite number).
    void StartMove();

    MovementType mType = MovementType::FixPositon;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float speed = 0.33f;
    int lifeFrameTime = 0;
    std::string path;
    std::function<void()> callBack;
    int currentFrame = 0;
    engine::Vector3 distance;
    bool isRun = false;

protected:
    void awake() override { templateLifeFrameTime = lifeFrameTime; }

private:
    int templateLifeFrameTime = 0;
};

} // namespace battle
