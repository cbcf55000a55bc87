/*
 * Runs a jet that follows its enemy and damages it once at the end of its life. Play resets the
 * counters and aims, OnFrameUpdate re-aims and varies the particle speed, and Release clears the
 * references before reuse.
 */
#include "battle/effects/EffectFireLineA.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"
#include "engine/render/ParticleSystem.h"

namespace battle {

void EffectFireLineA::Play() {
    currentFrame = 0;
    isRun = true;
    lifeFrameTime = kLifeSteps;
    if (!ps) {
        ps = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    }
    if (ps) {
        ps->play();
    }
    const auto target = enemy.get();
    if (!target) {
        return;
    }
    distance = target->transform().position() - transform().position();
    speed = distance.magnitude() / data::GameConst::FrameRate;
    Flight::face(transform(), target->transform().position());
    streamAt(*target, speed * data::GameConst::FrameRate);
}

bool EffectFireLineA::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void EffectFireLineA::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    ++currentFrame;
    // GetIsOver has just confirmed a live enemy, so this is dereferenced without another check.
    const auto target = enemy.live();
    Flight::face(transform(), target->transform().position());
    if (lifeFrameTime > 0 && currentFrame >= lifeFrameTime) {
        // Stopped before the damage is dealt, so GetIsOver already reports the end while SetDamage
        // runs.
        isRun = false;
        target->SetDamage(damage, damageType, 0);
        return;
    }
    distance = target->transform().position() - transform().position();
    streamAt(*target, distance.magnitude());
}

void EffectFireLineA::streamAt(GameEntity& target, float most) {
    // Drawn even when there is no particle system, so the battle's random stream advances equally
    // with or without visuals.
    const float drawn = target.battle().random().range(1.0f, most);
    if (ps) {
        ps->forwardSpeed = drawn;
    }
}

void EffectFireLineA::Release() {
    // After the engine has destroyed the object there is nothing to pool.
    if (isDispose) {
        return;
    }
    if (ps) {
        ps->stop();
        ps->clear();
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    isRun = false;
    enemy.reset();
    self.reset();
}

} // namespace battle
