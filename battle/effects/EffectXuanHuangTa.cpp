/*
 * Hands out a slowing buff in waves for a limited time. OnFrameUpdate runs two counters,
 * currentFrame for the whole life and num for the gap between waves, and each full gap calls
 * slowEveryMonster. That sweep picks monsters from the current level and asks makeSlow for a buff
 * for each.
 */
#include "battle/effects/EffectXuanHuangTa.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffSlot.h"
#include "battle/monsters/Enemy.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <vector>

namespace battle {

void EffectXuanHuangTa::Play() {
    BaseEffect::Play();
    num = 0;
}

void EffectXuanHuangTa::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    ++currentFrame;
    // The end is tested before the wave: counting from 0 with totalFrame at 120, a wave comes at
    // step 60 but step 120 only ends the effect.
    if (currentFrame >= totalFrame) {
        isRun = false;
        return;
    }
    if (++num >= kWaveFrames) {
        num = 0;
        slowEveryMonster();
    }
}

void EffectXuanHuangTa::slowEveryMonster() {
    const auto& level = flow::GameControl::currentLevel;
    if (!level || !level->alive()) {
        return;
    }
    // Gathered first, so whatever a new buff does to the lists leaves this sweep whole.
    std::vector<std::shared_ptr<Enemy>> monsters;
    for (const auto& monster : level->GetEnemies()) {
        if (isLive(monster) && monster->buffs && !monster->buffs->hasBuff(kSlowBuff)) {
            monsters.push_back(monster);
        }
    }
    if (!monsters.empty() && !makeSlow) {
        spdlog::error("EffectXuanHuangTa: no kind for buff {} installed; nobody slowed", kSlowBuff);
        return;
    }
    for (const auto& monster : monsters) {
        // A buff is tied to one monster through its target, so one object cannot serve the whole
        // list.
        const auto slow = makeSlow();
        if (!slow) {
            continue;
        }
        slow->duration = kSlowFrames;
        slow->attackIntervalFrame = kSlowFrames;
        slow->self.reset();
        slow->target = monster;
        slow->level = 1;
        monster->buffs->AddBuff(slow);
    }
}

} // namespace battle
