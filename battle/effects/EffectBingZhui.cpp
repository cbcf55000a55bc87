/*
 * Counts steps from Play and strikes on the last one, if the target still lives.
 */
#include "battle/effects/EffectBingZhui.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"

#include <spdlog/spdlog.h>

namespace battle {

void EffectBingZhui::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    // Kept apart from lifeFrameTime, so the correction below holds for this use alone and the
    // template's value stays.
    life = lifeFrameTime;
    if (life <= 0) {
        spdlog::error("EffectBingZhui \"{}\": life {} never ends; 1 step", path, lifeFrameTime);
        life = 1;
    }
}

void EffectBingZhui::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (currentFrame >= life) {
        isRun = false;
        if (const auto unit = enemy.live()) {
            unit->SetDamage(damage, damageType, 0);
        }
    }
}

void EffectBingZhui::Release() {
    // The target is let go only if the launcher took the object.
    if (EffectLauncher::release(path, gameObjectPtr(), isDispose)) {
        isRun = false;
        enemy.reset();
    }
}

} // namespace battle
