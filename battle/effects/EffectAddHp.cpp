/*
 * Follows a unit for a fixed number of steps and raises its hit points on the last one. The
 * creator sets enemy before Play, which places the object there; the sparkles found in awake run
 * once per use and loop again after release.
 */
#include "battle/effects/EffectAddHp.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"
#include "battle/units/TemplateAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace battle {

void EffectAddHp::awake() {
    if (particlesPath.empty()) {
        ps = getComponent<engine::ParticleSystem>();
    } else if (const auto below = findBelow(*this, particlesPath).lock()) {
        ps = below->getComponent<engine::ParticleSystem>();
    }
}

void EffectAddHp::Play() {
    currentFrame = 0;
    lifeFrameTime = kHealFrames;
    if (const auto unit = enemy.get()) {
        transform().setPosition(unit->transform().position());
    }
    isRun = true;
    if (const auto sparkles = ps.lock()) {
        sparkles->loop = false;
        sparkles->stop();
        sparkles->play();
    }
}

void EffectAddHp::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    // GetIsOver returned false, which takes a live enemy, so unit is used below without a null
    // test.
    const auto unit = enemy.live();
    ++currentFrame;
    if (lifeFrameTime > 0 && currentFrame >= lifeFrameTime) {
        isRun = false;
    }
    transform().setPosition(unit->transform().position());
    // With 95 of 100 hit points and a damage of 20, the thirtieth step gives 5.
    if (!isRun) {
        unit->setHp(std::min(unit->maxHp, unit->hp() + damage));
    }
}

bool EffectAddHp::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void EffectAddHp::Release() {
    if (isDispose) {
        return;
    }
    if (const auto sparkles = ps.lock()) {
        sparkles->loop = true;
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    isRun = false;
    enemy.reset();
    self.reset();
}

} // namespace battle
