/*
 * Holds the per-use state the effect kinds share: awake records the template's delayFrame and
 * totalFrame, a use may change both, and Release puts them back once the launcher has accepted the
 * object, along with clearing callback and units.
 */
#include "battle/effects/BaseEffect.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"

namespace battle {

void BaseEffect::awake() {
    templateDelayFrame = delayFrame;
    templateTotalFrame = totalFrame;
}

void BaseEffect::Play() {
    currentFrame = 0;
    isDispose = false;
    isRun = true;
}

void BaseEffect::Release() {
    if (!EffectLauncher::release(path, gameObjectPtr(), isDispose)) {
        return;
    }
    isRun = false;
    attackCallBack = nullptr;
    self.reset();
    target.reset();
    restoreTemplateValues();
}

void BaseEffect::OnFrameUpdate() {
    if (!GetIsOver() && delayFrame > 0) {
        --delayFrame;
    }
}

void BaseEffect::restoreTemplateValues() {
    delayFrame = templateDelayFrame;
    totalFrame = templateTotalFrame;
}

} // namespace battle
