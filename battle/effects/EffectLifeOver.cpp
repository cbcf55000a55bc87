/*
 * Takes a pooled mark, fills in its path and lifetime before launching it, then counts steps until
 * isRun drops; counted from 0, a mark of 30 frames ends on step 30.
 */
#include "battle/effects/EffectLifeOver.h"

#include "battle/effects/EffectLauncher.h"

namespace battle {

void EffectLifeOver::place(const std::string& path, engine::Vector3 at, int frames, BattleContext& battle) {
    const auto mark = EffectLauncher::take<EffectLifeOver>(path, at);
    if (!mark) {
        return;
    }
    mark->path = path;
    mark->TotalFrame(frames);
    EffectLauncher::launch(mark, battle);
}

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
