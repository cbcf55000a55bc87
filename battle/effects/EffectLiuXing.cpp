/*
 * Flies an object in a straight line and fires one callback where it lands. launchOnto fills in
 * the end points, path and callback before launching, because Play reads the points to work out
 * the lifetime. OnFrameUpdate then moves it by speed each step until the rest fits in one step,
 * and hands over to impact. After that it stays in place until the lifetime runs out.
 */
#include "battle/effects/EffectLiuXing.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectLauncher.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace battle {
namespace {

constexpr float kMaxFlightSteps = 1e6f;
// How far up the map the meteor comes from.
constexpr float kFallFrom = 10.0f;

} // namespace

void EffectLiuXing::launchOnto(engine::Vector3 point, std::function<void()> callBack) {
    const auto meteor = EffectLauncher::take<EffectLiuXing>(kPath, point);
    if (!meteor) {
        return;
    }
    meteor->endPos = point;
    meteor->startPos = point + engine::Vector3::forward() * kFallFrom;
    meteor->path = kPath;
    meteor->callBack = std::move(callBack);
    const auto& level = flow::GameControl::currentLevel;
    EffectLauncher::launch(meteor, level && level->alive() ? level->battle() : BattleContext::detached());
}

void EffectLiuXing::awake() {
    paodan.find(*this, paodanPath);
    baozha.find(*this, baozhaPath);
    baozha.show(false);
    paodan.show(true);
    templateSpeed = speed;
}

void EffectLiuXing::Play() {
    transform().setPosition(startPos);
    distance = endPos - startPos;
    // With a fall of 10 and a speed of 0.33 this is 30.3, rounded up to 31 steps; the 20 added
    // below make a lifetime of 51.
    float steps = std::ceil(distance.magnitude() / speed);
    // Written as a negation so that NaN, as from 0 / 0, is caught too; the upper limit catches
    // infinity and keeps the cast to int in range.
    if (!(steps >= 0) || steps > kMaxFlightSteps) {
        spdlog::error("meteor \"{}\": speed {} gives no flight; it strikes at once", path, speed);
        steps = 0;
    }
    lifeFrameTime = static_cast<int>(steps) + kExplosionSteps;
    paodan.show(true);
    currentFrame = 0;
    isRun = true;
    struck = false;
}

void EffectLiuXing::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (lifeFrameTime > 0 && currentFrame >= lifeFrameTime) {
        isRun = false;
        return;
    }
    engine::Transform& t = transform();
    distance = endPos - t.position();
    const float left = distance.magnitude();
    // Also true when nothing is left to fly, so the division by left below never meets a zero.
    if (!(speed > 0) || speed >= left) {
        paodan.show(false);
        t.setPosition(endPos);
        if (!struck) {
            impact();
        }
    } else {
        t.setPosition(t.position() + distance / left * speed);
    }
}

void EffectLiuXing::impact() {
    struck = true;
    baozha.start();
    flow::GameControl::playSound("liuxing");
    // A copy: the skill released here may end this meteor's use.
    if (const auto call = callBack) {
        call();
    }
}

void EffectLiuXing::Release() {
    if (isDispose) {
        return;
    }
    paodan.show(false);
    baozha.show(false);
    EffectLauncher::giveBack(path, gameObjectPtr());
    callBack = nullptr;
    speed = templateSpeed;
}

} // namespace battle
