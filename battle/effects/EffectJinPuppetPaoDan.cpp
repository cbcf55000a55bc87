/*
 * Throws a shell along an arc to a point fixed at Play, shows the explosion there and releases a
 * skill when the life runs out. The life covers planned flight and explosion together, so an early
 * landing only lengthens the explosion. Gravity and arc side shape both the start velocity and
 * each later step, and must not change between them.
 */
#include "battle/effects/EffectJinPuppetPaoDan.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/skills/Skill.h"
#include "battle/units/GameEntity.h"
#include "engine/math/Quaternion.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace battle {
namespace {

constexpr float kDegrees = 57.29578f;
// Keeps the step count well inside the range of int.
constexpr float kMaxFlightSteps = 1e6f;

} // namespace

void EffectJinPuppetPaoDan::awake() {
    baodan.find(*this, baodanPath);
    baozha.find(*this, baozhaPath);
    baozha.show(false);
    baodan.show(true);
    templateSpeed = speed;
    templateG = g;
    templateLine = line;
}

void EffectJinPuppetPaoDan::Play() {
    currentFrame = 0;
    isRun = true;
    engine::Transform& t = transform();
    const auto target = enemy.get();
    endPos = target ? target->transform().position() : t.position();
    distance = endPos - t.position();
    float steps = std::ceil(distance.magnitude() / speed);
    // The negated test also catches NaN, which 0 / 0 gives when both distance and speed are 0.
    if (!(steps >= 0) || steps > kMaxFlightSteps) {
        spdlog::error("shell \"{}\": speed {} gives no flight; it lands at once", path, speed);
        steps = 0;
    }
    noFlight = steps == 0;
    const int n = static_cast<int>(steps);
    lifeFrameTime = n + kExplosionSteps;
    velocity = distance.normalized() * speed +
               engine::Vector3{0, -0.5f * g * static_cast<float>(line) * static_cast<float>(n), 0};
    baodan.show(true);
    if (distance.magnitude() > engine::Vector3::kEpsilon) {
        t.setRotation(engine::Quaternion::LookRotation(distance));
    }
    // Keeps the heading, so later steps replace only the pitch.
    currentAngle = t.eulerAngles();
}

bool EffectJinPuppetPaoDan::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void EffectJinPuppetPaoDan::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    ++currentFrame;
    if (lifeFrameTime > 0 && currentFrame >= lifeFrameTime) {
        isRun = false;
        releaseTheSkill();
        return;
    }
    engine::Transform& t = transform();
    distance = endPos - t.position();
    velocity.y += g * static_cast<float>(line);
    // Snapping to endPos absorbs the arc's small error. Once there the distance is 0, so each
    // later step comes back into this branch until the life ends.
    if (noFlight || distance.magnitude() <= velocity.magnitude()) {
        baodan.show(false);
        t.setPosition(endPos);
        currentAngle.x = 0;
        t.setEulerAngles(currentAngle);
        // Started once only; otherwise it would begin again in each remaining step.
        if (!baozha.shown()) {
            baozha.start();
        }
        return;
    }
    t.setPosition(t.position() + velocity);
    // The pitch of the flight. atan(vy / vz) turned by the side the shell flies to is
    // -line × atan2(vy, |vz|), which is also defined where vz is 0 (a throw along x only).
    currentAngle.x = -static_cast<float>(line) * std::atan2(velocity.y, std::fabs(velocity.z)) * kDegrees;
    t.setEulerAngles(currentAngle);
}

void EffectJinPuppetPaoDan::releaseTheSkill() {
    const auto skill = releaseSkill.lock();
    // The skill is held weakly and may be gone by now.
    if (!skill || skill->isFinish || !self.isLive()) {
        return;
    }
    skill->ReleaseSkill();
}

void EffectJinPuppetPaoDan::Release() {
    if (isDispose) {
        return;
    }
    baodan.show(false);
    baozha.show(false);
    EffectLauncher::giveBack(path, gameObjectPtr());
    enemy.reset();
    self.reset();
    releaseSkill.reset();
    // Undoes changes made for this throw, so the next Play computes its arc from template values.
    speed = templateSpeed;
    g = templateG;
    line = templateLine;
}

} // namespace battle
