/*
 * Sends out one line effect per tower at the start, then counts down to a single callback. Without
 * a live level Play draws no lines, but the base class has already been started by then. Each line
 * gets its path and enemy before launch, which starts it.
 */
#include "battle/effects/EffectShaLuJian.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectShaLuJianLine.h"
#include "battle/towers/Tower.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <vector>

namespace battle {

void EffectShaLuJian::Play() {
    BaseEffect::Play();
    const auto& level = flow::GameControl::currentLevel;
    if (!level || !level->alive()) {
        return;
    }
    const engine::Vector3 from = transform().position() + engine::Vector3::up() * kLineRise;
    // Taken first: launching a line may run code that changes the tower list.
    std::vector<std::shared_ptr<Tower>> towers(level->GetTowers().begin(), level->GetTowers().end());
    for (const auto& tower : towers) {
        // When the pool gives no line for one tower, the others still get theirs.
        if (auto line = EffectLauncher::take<EffectShaLuJianLine>(kLinePath, from)) {
            line->path = kLinePath;
            line->enemy = tower;
            EffectLauncher::launch(line, level->battle());
        }
    }
}

void EffectShaLuJian::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (currentFrame >= totalFrame) {
        // Cleared before the callback, so code called from there already finds this effect over.
        isRun = false;
        if (attackCallBack) {
            attackCallBack(nullptr);
        }
    }
}

} // namespace battle
