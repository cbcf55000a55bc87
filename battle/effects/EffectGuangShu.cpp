/*
 * Moves a short line segment towards an enemy's hit point, which is measured anew each step, and
 * deals damage on arrival. Play fixes a time limit from the first distance, so a retreating target
 * is still struck when it runs out.
 */
#include "battle/effects/EffectGuangShu.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"
#include "engine/render/LineRenderer.h"

#include <spdlog/spdlog.h>

namespace battle {

void EffectGuangShu::Play() {
    currentFrame = 0;
    isRun = true;
    if (!lr) {
        lr = gameObject().getComponentInChildren<engine::LineRenderer>(true);
    }
    const engine::Vector3 here = transform().position();
    const auto target = enemy.get();
    const engine::Vector3 hit = target ? target->getHitPos().position() : here;
    distance = hit - here;
    const auto flight = Flight::steps(distance.magnitude(), speed);
    if (!flight) {
        spdlog::error("effect \"{}\": speed {} gives no flight time", path, speed);
    }
    // A limit of 0 switches the time check off; a speed of 0 or less is then caught by the last
    // test in OnFrameUpdate.
    lifeFrameTime = flight.value_or(0);
    // Until the first step the line spans the whole way to the hit point; without a target it has
    // no length.
    drawPoints(here, hit);
}

bool EffectGuangShu::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void EffectGuangShu::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    ++currentFrame;
    const auto target = enemy.live();
    engine::Transform& t = transform();
    const engine::Vector3 here = t.position();
    const engine::Vector3 hit = target->getHitPos().position();
    distance = hit - here;
    const float left = distance.magnitude();
    // By distance alone, a hit point 2.25 away at speed 0.5 is struck in step 5, with 0.25 left.
    // Striking when speed reaches the distance also keeps 0 out of the division below.
    if ((lifeFrameTime > 0 && currentFrame >= lifeFrameTime) || speed >= left || !(speed > 0)) {
        isRun = false;
        target->SetDamage(damage, damageType, 0);
        return;
    }
    const engine::Vector3 n = distance / left;
    // The segment is cut off at the hit point when less than its length remains, so it never pokes
    // through.
    drawPoints(here, left < kSegment ? hit : here + n * kSegment);
    t.setPosition(here + n * speed);
}

void EffectGuangShu::drawPoints(engine::Vector3 from, engine::Vector3 to) {
    if (lr) {
        lr->positions.assign({from, to});
    }
}

void EffectGuangShu::Release() {
    if (isDispose) {
        return;
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    isRun = false;
    enemy.reset();
    self.reset();
    // A creator may have changed speed for this flight.
    speed = templateSpeed;
    if (lr) {
        lr->positions.clear();
    }
}

} // namespace battle
