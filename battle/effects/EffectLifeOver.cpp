#include "battle/effects/EffectLifeOver.h"

namespace battle {

void EffectLifeOver::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (currentFrame >= totalFrame) {
        isRun = false;
    }
}

} // namespace battle
