/*
 * Runs the inherited soldier step and, on top of it, a countdown that removes the guard when it
 * ends.
 */
#include "battle/soldiers/SoldierGuard.h"

#include "battle/soldiers/SoldierLifeTimer.h"
#include "engine/scene/GameObject.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1009, 100, 10, 30, 10, 2, 30, 0.25f, 2.0f, 0, 0, 0.025f, 2, 0, false};

} // namespace

void SoldierGuard::updateAttr() {
    applyStats(kStats);
}

void SoldierGuard::Init() {
    Soldier::Init();
    _lifeTimer = gameObject().addComponent<SoldierLifeTimer>();
    _lifeTimer->Run(kLifeFrames);
}

void SoldierGuard::OnFrameUpdate() {
    Soldier::OnFrameUpdate();
    if (!_lifeTimer || isDead) {
        return;
    }
    // Read before the count advances: the 600th counted step sets isOver, and the guard is
    // destroyed on the following one.
    if (_lifeTimer->isOver) {
        isDead = true;
        DestroySelf();
        return;
    }
    _lifeTimer->OnUpdateFrame();
}

} // namespace battle
