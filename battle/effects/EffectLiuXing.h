#pragma once

#include "battle/effects/EffectPart.h"
#include "battle/effects/IEffect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace battle {

// The meteor of the active skill: flies straight from startPos to endPos, and on impact
// explodes, roars "liuxing" and calls back once (the creator's release of its skill); the
// explosion stands until 20 steps after the planned flight. An object back from the pool starts
// from its template's speed and holds no callback.
class EffectLiuXing final : public engine::Component, public IEffect {
public:
    static constexpr int kExplosionSteps = 20;
    // The starter of the active skill 10000: a meteor from `path` onto `point`, from 10 along
    // the world forward axis, calling `callBack` on impact, among the current level's effects
    // (the detached ones without a level).
    static void launchOnto(engine::Vector3 point, std::function<void()> callBack);
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/liuxing.prefab";

    // At startPos. A speed of 0 or less (logged) strikes at once.
    void Play() override;
    // Hides both parts, pools the object and drops the callback.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    EffectPart paodan;
    EffectPart baozha;
    int currentFrame = 0;
    engine::Vector3 distance;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    bool isRun = false;
    int lifeFrameTime = 0;
    std::string path;
    float speed = 0.33f;
    // Invoked once, on impact. The creator builds it to skip a caster that is gone.
    std::function<void()> callBack;
    bool isDispose = false;

    // Template data: the names of the meteor and its explosion below the object.
    std::string paodanPath = "paodan";
    std::string baozhaPath = "baozha";

protected:
    void awake() override;
    void onDestroy() override { isDispose = true; }

private:
    void impact();

    float templateSpeed = 0.33f;
    bool struck = false;
};

} // namespace battle
