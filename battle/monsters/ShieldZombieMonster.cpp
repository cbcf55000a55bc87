/*
 * Drives a looping timeline that raises a shield at step 150 and jumps ahead at step 180, so the
 * zombie stands for 30 steps in between. SetAttack pauses the loop and SetWalk lets it run on from
 * where it stopped, so a fight begun at step 100 still leaves 50 steps to the shield.
 */
#include "battle/monsters/ShieldZombieMonster.h"

#include "battle/monsters/MonsterParts.h"
#include "battle/units/UnitAnimation.h"
#include "flow/level/WayFindPathAgent.h"

namespace battle {

void ShieldZombieMonster::Init() {
    // Held weakly; showShield does nothing when the template has no such child.
    go = monsterPartObject(*this, goPath);
    Enemy::Init();
    _skill1TL.addFrameCallsOnce({{kShieldStep, flow::TimeLine::action([this] { raiseShield(); })},
                                 {kJumpStep, flow::TimeLine::action([this] { jumpAhead(); })}});
    _skill1TL.Replay();
}

void ShieldZombieMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    if (!isDead) {
        _skill1TL.OnFrameUpdate();
    }
}

void ShieldZombieMonster::SetWalk() {
    _skill1TL.unpause();
    Enemy::SetWalk();
}

void ShieldZombieMonster::SetAttack() {
    _skill1TL.pause();
    Enemy::SetAttack();
}

void ShieldZombieMonster::raiseShield() {
    if (agent) {
        agent->StopMove();
    }
    showShield(true);
    if (auto* a = animation()) {
        a->playIdle();
    }
    if (const auto opponent = target.get()) {
        // Only its own fight is broken off: a defender busy with another monster keeps it.
        if (opponent->target.get().get() == this) {
            opponent->target.reset();
        }
        target.reset();
    }
}

void ShieldZombieMonster::jumpAhead() {
    if (agent) {
        // The jump comes before the start, so the walk resumes from the new place on the path.
        agent->Teleport(kJumpNodes);
        agent->StartMove(false);
    }
    showShield(false);
    if (auto* a = animation()) {
        a->playRun();
    }
}

void ShieldZombieMonster::showShield(bool shown) {
    if (const auto shield = go.lock()) {
        shield->setActive(shown);
    }
}

} // namespace battle
