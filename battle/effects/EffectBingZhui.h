#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/scene/Component.h"

#include <string>

namespace battle {

class GameEntity;

// The ice blade's icicle: it stands where it was placed for its template's life and strikes
// its target when that life is up. The target's death does not end it early; a dead or gone
// target is simply not struck.
class EffectBingZhui final : public engine::Component, public IEffect {
public:
    // A template life of 0 or less would never end: such an icicle (logged) lives one step.
    void Play() override;
    // Pools the object under `path`; for an object the engine destroyed it only logs.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    int currentFrame = 0;
    bool isRun = false;
    double damage = 0;
    int damageType = 0;
    UnitRef<GameEntity> enemy;
    // From the template; never changed by a use.
    int lifeFrameTime = 0;
    std::string path;
    bool isDispose = false;

protected:
    void onDestroy() override { isDispose = true; }

private:
    // The steps this use lives: lifeFrameTime, at least 1.
    int life = 1;
};

} // namespace battle
