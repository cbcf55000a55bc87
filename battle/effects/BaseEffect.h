#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace battle {

class GameEntity;

// The common base of the effect kinds: the firing unit, the unit acted on, the pool key, the
// creator's hit callback, and the step counters. An object back from the pool starts from its
// template's values for the per-use fields, never from its last use's.
class BaseEffect : public engine::Component, public IEffect {
public:
    void Play() override;
    // Hides the object, pools it under `path` and drops the unit references; for an object the
    // engine destroyed it only logs "dispose:" and the path.
    void Release() override;
    // Counts the start delay down.
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    int TotalFrame() const { return totalFrame; }
    void TotalFrame(int value) { totalFrame = value; }

    UnitRef<GameEntity> self;
    UnitRef<GameEntity> target;
    std::string path;
    // The creator's hit handler; build it with a guarded callback so a gone creator is skipped.
    std::function<void(const std::shared_ptr<GameEntity>&)> attackCallBack;
    int delayFrame = 0;
    int currentFrame = 0;
    int totalFrame = 0;
    bool isDispose = false;
    bool isRun = false;

protected:
    // Keeps the template's values of the per-use fields.
    void awake() override;
    void onDestroy() override { isDispose = true; }
    // The template's values back into the per-use fields; kinds add their own fields.
    virtual void restoreTemplateValues();

private:
    int templateDelayFrame = 0;
    int templateTotalFrame = 0;
};

} // namespace battle
