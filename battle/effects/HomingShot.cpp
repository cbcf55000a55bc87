/*
 * Chases a unit's aim point and delivers once, on nearness or when time is up. Play measures the
 * first distance and fixes lifeFrameTime; each step then aims again and either turns and moves the
 * shot or clears isRun and calls arrive. Derived kinds change the aim, the facing and the arrival
 * through virtual methods. Release returns the object under path, clears both unit references and
 * restores the per-use values.
 */
#include "battle/effects/HomingShot.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"
#include "engine/math/Quaternion.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace battle {
namespace {

// Nearer than this a shot stands on its aim point.
constexpr float kOnAimPoint = 0.00001f;

} // namespace

void HomingShot::awake() {
    templateSpeed = speed;
}

engine::Vector3 HomingShot::aimPoint(GameEntity& target) {
    return target.getHitPos().position();
}

void HomingShot::Play() {
    currentFrame = 0;
    isRun = true;
    const auto target = enemy.get();
    distance = target ? aimPoint(*target) - transform().position() : engine::Vector3::zero();
    const float steps = distance.magnitude() / speed;
    // At distance 7.9 and speed 0.5 the quotient is 15.8, so the flight lasts at most 15 steps.
    // The negated tests also catch a NaN before the cast.
    if (!(speed > 0) || !(steps < static_cast<float>(std::numeric_limits<int>::max()))) {
        spdlog::error("shot \"{}\": speed {} gives no flight time; it ends only on arrival", path, speed);
        lifeFrameTime = 0;
        return;
    }
    lifeFrameTime = static_cast<int>(steps);
}

bool HomingShot::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void HomingShot::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    ++currentFrame;
    const auto target = enemy.live();
    if (lifeFrameTime <= 0 || currentFrame < lifeFrameTime) {
        engine::Transform& t = transform();
        const engine::Vector3 here = t.position();
        distance = aimPoint(*target) - here;
        const float left = distance.magnitude();
        // A shot on its aim point arrives whatever its speed; one of no speed (logged at Play)
        // holds its place rather than backing away.
        if (left > std::max(speed, kOnAimPoint)) {
            if (const engine::Vector3 face = facePoint(*target) - here;
                face.magnitude() > engine::Vector3::kEpsilon) {
                t.setRotation(engine::Quaternion::LookRotation(face));
            }
            if (speed > 0) {
                t.setPosition(here + distance / left * speed);
            }
            return;
        }
    }
    // Cleared before arrive, so the shot already counts as over while its damage is dealt.
    isRun = false;
    arrive(target);
}

void HomingShot::arrive(const std::shared_ptr<GameEntity>& target) {
    target->SetDamage(damage, damageType, 0);
}

void HomingShot::Release() {
    if (isDispose) {
        return;
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    enemy.reset();
    self.reset();
    restoreTemplateValues();
}

} // namespace battle
