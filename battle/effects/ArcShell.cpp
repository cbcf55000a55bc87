/*
 * Flies a shell along an arc fixed at launch, then explodes and deals its damage. `Play` turns the
 * distance and speed into step counts, and `OnFrameUpdate` advances one counter against them
 * through flight, explosion and damage. `Release` pools the object and puts back the values
 * `awake` saved, because `Play` and its callers may overwrite them.
 */
#include "battle/effects/ArcShell.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/monsters/Enemy.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"
#include "engine/math/Quaternion.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace battle {
namespace {

// Beyond this a flight time is a broken template, not a shot.
constexpr float kMaxFlightSteps = 1e6f;

} // namespace

void ArcShell::awake() {
    baodan.find(*this, baodanPath);
    baozha.find(*this, baozhaPath);
    baozha.show(false);
    baodan.show(true);
    templateSpeed = speed;
    templateLine = line;
}

engine::Vector3 ArcShell::Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// The object's position, `enemy` and `speed` must be set before this call, since the whole arc is
// derived from them here.
void ArcShell::Play() {
    currentFrame = 0;
    if (playsAtUnitSpeed()) {
        speed = 1;
    }
    isRun = true;
    landed = false;
    startPos = transform().position();
    const auto target = enemy.get();
    // The object's own position, not the hit point: the shell lands on the ground it stood on.
    endPos = target ? target->transform().position() : startPos;
    distance = endPos - startPos;
    const float d = distance.magnitude();
    centerPos = controlPoint(startPos, distance.normalized(), d);
    // Rounded up so no step exceeds the speed on average: 12.4 units at speed 1 take 13 steps. The
    // shell lands on step 13 and the damage falls on step 33.
    const float steps = std::ceil(d / speed);
    // The negated test also catches NaN, as from 0 / 0, and the upper bound catches infinity;
    // converting either to int would be undefined.
    if (!(steps >= 0) || steps > kMaxFlightSteps) {
        spdlog::error("shell \"{}\": speed {} gives no flight over {}; it lands at once", path, speed, d);
        moveFrame = 0;
    } else {
        moveFrame = static_cast<int>(steps);
    }
    lifeFrameTime = moveFrame + kExplosionSteps;
    baodan.show(true);
    if (turnsAlongFlight()) {
        face(endPos);
        currentAngle = transform().eulerAngles();
    }
}

bool ArcShell::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void ArcShell::OnFrameUpdate() {
    if (GetIsOver() || waitsThisStep()) {
        return;
    }
    const int c = ++currentFrame;
    engine::Transform& t = transform();
    if (lifeFrameTime <= 0 || c < lifeFrameTime) {
        if (c < moveFrame) {
            const engine::Vector3 p =
                Bezier(startPos, centerPos, endPos, static_cast<float>(c) / static_cast<float>(moveFrame));
            if (turnsAlongFlight()) {
                // Turned before it is moved, because the direction runs from the present position
                // to the next point.
                face(p);
            }
            t.setPosition(p);
        } else {
            baodan.show(false);
            t.setPosition(endPos);
            t.setEulerAngles(engine::Vector3::zero());
            // Once per flight, also for a template without an explosion.
            if (!landed) {
                // This branch repeats on every step of the explosion; the flag keeps the landing
                // hook and the explosion from restarting.
                landed = true;
                onLanding();
                baozha.start();
            }
        }
        return;
    }
    // From here `GetIsOver` is true, so one `Play` deals its damage once.
    isRun = false;
    // Dereferenced without a test, relying on the `GetIsOver` check at the top of this step.
    enemy.live()->SetDamage(damage, damageType, 0);
    if (splashes()) {
        SplashDamage();
    }
}

void ArcShell::SplashDamage() {
    const auto level = battleLevel();
    if (!level) {
        return;
    }
    // Uses `get()` rather than `live()`: the direct blow may have killed the target, yet it still
    // decides the side and must be skipped below.
    const auto target = enemy.get();
    const bool onMonsters = !target || std::dynamic_pointer_cast<Enemy>(target) != nullptr;
    const engine::Vector3 here = transform().position();
    TargetQuery query = TargetQuery::sphere(here, kSplashRadius);
    query.presence = TargetQuery::Presence::Alive;
    level->units().find(onMonsters ? flow::UnitKind::Monsters : flow::UnitKind::Soldiers, query, found);
    for (const auto& unit : found) {
        // One blow of the splash may end another unit through its listeners.
        if (unit == target || !isLive(unit)) {
            continue;
        }
        const float e = engine::Vector3::Distance(here, unit->transform().position());
        // The share falls linearly with distance: damage 30 at distance 1 passes on 20, and at
        // distance 3 nothing.
        unit->SetDamage(splashAmount(damage * (1 - e / kSplashRadius)), data::GameConst::E_DAMAGE, 0);
    }
    found.clear();
}

void ArcShell::Release() {
    // A destroyed object must not go back into the pool.
    if (isDispose) {
        return;
    }
    baodan.show(false);
    baozha.show(false);
    EffectLauncher::giveBack(path, gameObjectPtr());
    enemy.reset();
    self.reset();
    restoreTemplateValues();
}

void ArcShell::face(engine::Vector3 point) {
    const engine::Vector3 to = point - transform().position();
    // A point at the shell's own position gives no direction, so the rotation is kept.
    if (to.magnitude() > engine::Vector3::kEpsilon) {
        transform().setRotation(engine::Quaternion::LookRotation(to));
    }
}

std::shared_ptr<flow::Level> ArcShell::battleLevel() const {
    // Asks the target first, then `self`, so a splash can still find its level when one of them is
    // gone.
    for (const auto& unit : {enemy.get(), self.get()}) {
        if (const auto level = unit ? unit->level() : nullptr; level && level->alive()) {
            return level;
        }
    }
    const auto& current = flow::GameControl::currentLevel;
    return current && current->alive() ? current : nullptr;
}

} // namespace battle
