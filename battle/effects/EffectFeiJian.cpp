/*
 * Flies the sword through five states: Rise, Strike, Circle, Climb and Home. Play fixes the start
 * and the top of the rise, so the way back does not depend on the target. Rise and Strike need a
 * live target; the check ahead of the switch turns them into Climb without one, which is why both
 * use aim untested. The straight legs hand over when the distance left is within one step, the
 * half circle when its steps are done.
 */
#include "battle/effects/EffectFeiJian.h"

#include "battle/units/GameEntity.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kRadians = kPi / 180.0f;
constexpr float kMaxCircleSteps = 1e6f;

} // namespace

void EffectFeiJian::awake() {
    BaseEffect::awake();
    templateUpFlyNum = upFlyNum;
    templateUpFlySpeed = upFlySpeed;
    templateR = r;
    templateSpeed = speed;
}

void EffectFeiJian::Play() {
    engine::Transform& t = transform();
    q = t.rotation();
    BaseEffect::Play();
    startSelfPos = t.position();
    upDir = -t.forward();
    // Half a circle is r * pi long: a radius of 2 at speed 0.5 gives 12.57, rounded up to 13
    // steps.
    const float steps = std::ceil(r * kPi / speed);
    // A speed of 0 makes steps infinite or not a number, and casting that to int is undefined; the
    // range test yields 0 instead.
    circleTime = steps >= 0 && steps <= kMaxCircleSteps ? static_cast<int>(steps) : 0;
    upPos = t.position() + upDir * upFlyNum;
    state = Rise;
    flow::GameControl::playSound("feijian");
    // Written as a negated comparison so that a speed that is not a number also ends the sword.
    if (!(speed > 0) || !(upFlySpeed > 0)) {
        spdlog::error("sword \"{}\": speeds {} and {} never get anywhere; it ends", path, speed, upFlySpeed);
        isRun = false;
    }
}

void EffectFeiJian::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    // A delay of 3 skips two calls and flies on the third.
    --delayFrame;
    if (delayFrame > 0) {
        return;
    }
    const auto aim = target.live();
    // Relies on the order of the enum: Rise and Strike are the states up to Strike. From Circle
    // on, losing the target changes nothing.
    if (!aim && state <= Strike) {
        state = Climb;
    }
    engine::Transform& t = transform();
    switch (state) {
    case Rise:
        t.setPosition(t.position() + upDir.normalized() * upFlySpeed);
        if (engine::Vector3::Distance(t.position(), upPos) <= upFlySpeed) {
            state = Strike;
            face(aim->transform().position());
        }
        break;
    case Strike:
        if (moveTowards(aim->transform().position(), speed) <= speed) {
            state = Circle;
            circleStartTime = 0;
            // One radius along x, so the arc's angle 0 is where the sword is now and 180 degrees
            // lies two radii away.
            circleCenter = t.position() + engine::Vector3::right() * r;
            strike(aim);
        }
        break;
    case Circle: {
        ++circleStartTime;
        // A half circle of no steps (a radius of 0) is done at once.
        const float share =
            circleTime > 0 ? static_cast<float>(circleStartTime) / static_cast<float>(circleTime) : 1.0f;
        // Ends at exactly 180 degrees; with 13 steps the first gives 1 + 179 / 13, about 14.8.
        const float theta = 1 + 179 * std::clamp(share, 0.0f, 1.0f);
        const float angle = theta * kRadians;
        t.setPosition(
            {circleCenter.x - std::cos(angle) * r, t.position().y, circleCenter.z + std::sin(angle) * r});
        t.setEulerAngles({0, -theta, 0});
        if (circleStartTime >= circleTime) {
            state = Climb;
            face(upPos);
        }
        break;
    }
    case Climb:
        if (moveTowards(upPos, speed) <= speed) {
            state = Home;
            face(startSelfPos);
        }
        break;
    case Home:
        if (moveTowards(startSelfPos, upFlySpeed) <= upFlySpeed) {
            // The last move can overshoot, so the sword is set exactly on its start.
            t.setPosition(startSelfPos);
            t.setRotation(q);
            isRun = false;
        }
        break;
    default:
        spdlog::error("sword \"{}\": no state {}; it ends", path, state);
        isRun = false;
        break;
    }
}

float EffectFeiJian::moveTowards(engine::Vector3 point, float step) {
    engine::Transform& t = transform();
    const engine::Vector3 to = point - t.position();
    const float e = to.magnitude();
    // A full step even when the point is nearer, so callers compare the returned distance with the
    // step to see arrival.
    t.setPosition(t.position() + to.normalized() * step);
    return e;
}

void EffectFeiJian::face(engine::Vector3 point) {
    const engine::Vector3 to = point - transform().position();
    // A zero direction has nothing to look along; the present rotation stays.
    if (to.magnitude() > engine::Vector3::kEpsilon) {
        transform().setRotation(engine::Quaternion::LookRotation(to));
    }
}

void EffectFeiJian::strike(const std::shared_ptr<GameEntity>& struck) {
    // The firing unit's handler: skipped once it is gone, such as a tower sold during the flight.
    if (attackCallBack && self.isLive()) {
        attackCallBack(struck);
    }
}

void EffectFeiJian::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    upFlyNum = templateUpFlyNum;
    upFlySpeed = templateUpFlySpeed;
    r = templateR;
    speed = templateSpeed;
}

} // namespace battle
