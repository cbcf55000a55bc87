#pragma once

#include "battle/effects/IEffect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace flow {
class UVAnimation;
}

namespace battle {

class BattleContext;

// The lightning strike of the thunder shaman and of the lightning active skill: flashes its
// sheet at `startPos` with the sound "leiji" and, kLifeSteps steps after Play, invokes its
// creator's `callBack`, which does whatever the strike does. It has no target and never ends
// early.
class EffectShanDian final : public engine::Component, public IEffect {
public:
    static constexpr int kLifeSteps = 24;
    static inline const std::string kSound = "leiji";
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/shandian.prefab";

    void Play() override;
    // Hides the picture and the object, pools it and drops the callback.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    // The whole firing of a strike at `at` into `battle`'s effects; null (logged) when the pool
    // gives no lightning.
    static std::shared_ptr<EffectShanDian> strike(engine::Vector3 at, std::function<void()> callBack,
                                                  BattleContext& battle);

    // The picture; found on the object or below it at the first Play.
    std::shared_ptr<flow::UVAnimation> baozha;
    int currentFrame = 0;
    engine::Vector3 startPos;
    bool isRun = false;
    int lifeFrameTime = 0;
    std::string path;
    std::function<void()> callBack;
    bool isDispose = false;

protected:
    void onDestroy() override { isDispose = true; }
};

} // namespace battle
