/*
 * Walks an object along a straight line for a counted number of steps. StartMove places it and
 * settles its life, OnFrameUpdate counts the steps and moves it, and Release pools the object once
 * it is no longer needed.
 */
#include "battle/effects/Movement.h"

#include "battle/effects/EffectLauncher.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace battle {

void Movement::StartMove() {
    engine::Transform& t = transform();
    t.setPosition(startPos);
    // With a life of 1 the first step moves nothing and only ends the run, so the callback still
    // comes from OnFrameUpdate and not from inside StartMove.
    if (mType == MovementType::FixPositon) {
        t.setPosition(endPos);
        lifeFrameTime = 1;
    } else if (lifeFrameTime == 0) {
        const float steps = std::ceil(engine::Vector3::Distance(endPos, startPos) / speed);
        // Speed 0 gives infinity, or NaN when both points coincide. Converting those, or a float
        // beyond int's range, to int is undefined, so they are caught before the cast. Otherwise a
        // distance of 1 at speed 0.33 gives 4 steps.
        if (!std::isfinite(steps) || steps > 1e6f) {
            spdlog::error("Movement \"{}\": speed {} gives no life; 1 step", path, speed);
            lifeFrameTime = 1;
        } else {
            lifeFrameTime = static_cast<int>(steps);
        }
    }
    distance = endPos - startPos;
    currentFrame = 0;
    isRun = true;
}

void Movement::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (lifeFrameTime <= 0 || currentFrame < lifeFrameTime) {
        engine::Transform& t = transform();
        const engine::Vector3 here = t.position();
        const float left = engine::Vector3::Distance(here, endPos);
        if (left <= speed) {
            t.setPosition(endPos);
        } else if (left >= 0.00001f) {
            t.setPosition(here + (endPos - here) / left * speed);
        }
    }
    // isRun falls before the callback, so GetIsOver is already true inside it.
    if (currentFrame >= lifeFrameTime && lifeFrameTime > 0) {
        isRun = false;
        if (callBack) {
            callBack();
        }
    }
}

void Movement::Release() {
    EffectLauncher::giveBack(path, gameObjectPtr());
    // StartMove works out a life only when it finds 0, so a computed one left here would be reused
    // for the next flight, whatever its distance.
    lifeFrameTime = templateLifeFrameTime;
}

} // namespace battle
