#include "battle/effects/HomingShot.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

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
    const auto steps = Flight::steps(distance.magnitude(), speed);
    if (!steps) {
        spdlog::error("shot \"{}\": speed {} gives no flight time; it ends only on arrival", path, speed);
    }
    lifeFrameTime = steps.value_or(0);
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
        const engine::Vector3 aim = aimPoint(*target);
        distance = aim - t.position();
        // A shot on its aim point arrives whatever its speed; one of no speed (logged at Play)
        // holds its place.
        if (distance.magnitude() > std::max(speed, Flight::kOnPoint)) {
            Flight::face(t, facePoint(*target));
            Flight::moveToward(t, aim, speed);
            return;
        }
    }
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
