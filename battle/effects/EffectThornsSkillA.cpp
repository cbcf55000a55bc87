/*
 * Flies an object at a moving target and hands that target to a callback at the end. Play fixes a
 * step limit from the starting distance; OnFrameUpdate measures the distance afresh and ends the
 * flight on nearness or on the limit, whichever comes first. The speed kept in awake lets
 * restoreTemplateValues undo a change made for one use.
 */
#include "battle/effects/EffectThornsSkillA.h"

#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"

#include <spdlog/spdlog.h>

namespace battle {

void EffectThornsSkillA::awake() {
    BaseEffect::awake();
    templateSpeed = speed;
}

void EffectThornsSkillA::Play() {
    BaseEffect::Play();
    const auto aim = target.get();
    distance = aim ? aim->transform().position() - transform().position() : engine::Vector3::zero();
    const auto steps = Flight::steps(distance.magnitude(), speed);
    if (!steps) {
        spdlog::error("thorn \"{}\": speed {} gives no flight time; it ends only on arrival", path, speed);
    }
    totalFrame = steps.value_or(0);
}

void EffectThornsSkillA::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (GetIsOver()) {
        return;
    }
    ++currentFrame;
    const auto aim = target.live();
    if (!aim) {
        isRun = false;
        return;
    }
    // At distance 10.5 and speed 1 the limit is 10, so the tenth step strikes even if the target
    // has moved away.
    if (totalFrame <= 0 || currentFrame < totalFrame) {
        engine::Transform& t = transform();
        const engine::Vector3 point = aim->transform().position();
        distance = point - t.position();
        // Moving only while more than one step remains keeps moveToward from passing the point.
        if (speed < distance.magnitude()) {
            Flight::face(t, point);
            Flight::moveToward(t, point, speed);
            return;
        }
    }
    isRun = false;
    // The skill's callback guards the skill itself; the thorn guards the unit that threw it.
    if (attackCallBack && self.isLive()) {
        attackCallBack(aim);
    }
}

void EffectThornsSkillA::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    speed = templateSpeed;
}

} // namespace battle
