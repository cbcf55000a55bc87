#include "battle/effects/BaseEffectGuangQiu.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/KnockBack.h"
#include "battle/units/GameEntity.h"
#include "engine/math/Quaternion.h"

#include <spdlog/spdlog.h>

#include <limits>

namespace battle {

void BaseEffectGuangQiu::awake() {
    templateSpeed = speed;
    templateDelay = delay;
    templateBack = back;
}

void BaseEffectGuangQiu::Play() {
    currentFrame = 0;
    isRun = true;
    const auto target = enemy.get();
    const engine::Vector3 here = transform().position();
    distance = target ? target->getHitPos().position() - here : engine::Vector3::zero();
    const float steps = distance.magnitude() / speed;
    if (!(speed > 0) || !(steps < static_cast<float>(std::numeric_limits<int>::max()))) {
        spdlog::error("shot \"{}\": speed {} gives no flight time; it ends only on arrival", path, speed);
        lifeFrameTime = 0;
        return;
    }
    lifeFrameTime = static_cast<int>(steps);
}

bool BaseEffectGuangQiu::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void BaseEffectGuangQiu::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    if (delay > 0) {
        --delay;
        return;
    }
    ++currentFrame;
    const auto target = enemy.live();
    if (lifeFrameTime <= 0 || currentFrame < lifeFrameTime) {
        engine::Transform& t = transform();
        const engine::Vector3 here = t.position();
        const engine::Vector3 aim = target->getHitPos().position();
        distance = aim - here;
        const float left = distance.magnitude();
        if (speed < left) {
            if (left > engine::Vector3::kEpsilon) {
                t.setRotation(engine::Quaternion::LookRotation(distance));
            }
            t.setPosition(here + distance / left * speed);
            return;
        }
    }
    isRun = false;
    arrive(target);
}

void BaseEffectGuangQiu::arrive(const std::shared_ptr<GameEntity>& target) {
    target->SetDamage(damage, damageType, 0);
    if (back) {
        back = false;
        if (isLive(target)) {
            KnockBack::start(target, distance.normalized() * kKnockBackDistance, kKnockBackSeconds);
        }
    }
}

void BaseEffectGuangQiu::Release() {
    if (isDispose) {
        return;
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    enemy.reset();
    self.reset();
    speed = templateSpeed;
    delay = templateDelay;
    back = templateBack;
}

} // namespace battle
