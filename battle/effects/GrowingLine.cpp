/*
 * Stretches a two-point line from a standing object to a moving unit, then draws the tail in after
 * the tip. Play fixes the flight time and puts both ends at the object; OnFrameUpdate shifts the
 * ends and leaves aim, end time and delivery to the derived kind. Release pools the object, drops
 * both unit references and puts the template's speed back.
 */
#include "battle/effects/GrowingLine.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"
#include "engine/render/LineRenderer.h"

#include <spdlog/spdlog.h>

namespace battle {

void GrowingLine::Play() {
    currentFrame = 0;
    isRun = true;
    if (!lr) {
        lr = gameObject().getComponentInChildren<engine::LineRenderer>(true);
    }
    startPos = transform().position();
    const auto target = enemy.get();
    distance = target ? aimPoint(*target) - startPos : engine::Vector3::zero();
    const auto flight = Flight::steps(distance.magnitude(), speed);
    if (!flight) {
        spdlog::error("effect \"{}\": speed {} gives no flight time", path, speed);
    }
    lifeFrameTime = flight.value_or(0);
    endPos = startPos;
    drawPoints();
}

bool GrowingLine::GetIsOver() {
    return !isRun || !enemy.isLive();
}

void GrowingLine::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    ++currentFrame;
    // GetIsOver has just found the enemy live, which is why target is used without a null test.
    const auto target = enemy.live();
    if (timeIsUp()) {
        isRun = false;
        arrive(*target);
        return;
    }
    const engine::Vector3 aim = aimPoint(*target);
    distance = aim - transform().position();
    const engine::Vector3 step = distance.normalized() * (2 * speed);
    // At distance 10 and speed 1 the tip stands at 2, 4, 6 and 8 after four steps. The fifth finds
    // exactly 2 left, so the tip jumps to the aim and the tail starts to move.
    if ((aim - endPos).magnitude() > 2 * speed) {
        endPos += step;
    } else {
        startPos += step;
        endPos = aim;
    }
    drawPoints();
}

void GrowingLine::drawPoints() {
    if (lr) {
        lr->positions.assign({startPos, endPos});
    }
}

void GrowingLine::Release() {
    if (isDispose) {
        return;
    }
    EffectLauncher::giveBack(path, gameObjectPtr());
    isRun = false;
    enemy.reset();
    self.reset();
    speed = templateSpeed;
    if (lr) {
        lr->positions.clear();
    }
}

} // namespace battle
