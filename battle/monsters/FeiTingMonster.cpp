/*
 * Flies the airship along the base walk while a counter releases bombs and a heading picks the
 * picture and the muzzle. After the base step, fireCycle counts and fires, then turn updates _dir
 * from the agent's target position. A bomb therefore leaves by the heading of the step before.
 * AttackTarget names no victim and passes its roll on to the bomb.
 */
#include "battle/monsters/FeiTingMonster.h"

#include "battle/effects/EffectFeiTingPaoDan.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/monsters/MonsterParts.h"
#include "battle/towers/AttackPos.h"
#include "battle/towers/TowerPoints.h"
#include "battle/units/UnitAnimation.h"
#include "data/GameConst.h"
#include "flow/MeshAnimation.h"
#include "flow/level/WayFindPathAgent.h"

namespace battle {

void FeiTingMonster::Init() {
    ma = monsterPart<flow::MeshAnimation>(*this, maPath);
    ap = monsterPart<AttackPos>(*this, apPath);
    Enemy::Init();
    // The agent exists here only if the path was set before Init.
    if (agent) {
        agent->isFlip = false;
    }
}

void FeiTingMonster::walkHandler() {
    Enemy::walkHandler();
    // The end of its road removed it.
    if (isDestory) {
        return;
    }
    fireCycle();
    turn();
}

void FeiTingMonster::fireCycle() {
    ++_attackIntervalCounter;
    // With attackTime 10 and attackInterval 60 a bomb falls at count 10, the counter returns to 0
    // at 60, and the next falls 10 steps into the swing started there.
    if (_attackIntervalCounter == attackTime) {
        AttackTarget();
    }
    if (_attackIntervalCounter >= attackInterval) {
        _attackIntervalCounter = 0;
        _attackIsDodged = false;
        if (auto* a = animation()) {
            a->playAttack();
        }
    }
}

void FeiTingMonster::turn() {
    if (!agent) {
        return;
    }
    const engine::Vector3 here = transform().position();
    const engine::Vector3 there = agent->getTargetPos();
    _dir = getDir(here.x, here.z, there.x, there.z);
    if (const auto book = ma.lock()) {
        book->playIndex(_dir);
    }
}

void FeiTingMonster::AttackTarget() {
    createAttackEffect(GetAttack(), data::GameConst::P_DAMAGE,
                       std::static_pointer_cast<GameEntity>(shared_from_this()), nullptr);
    PlayAttackSound();
}

void FeiTingMonster::createAttackEffect(double damage, int damageType,
                                        const std::shared_ptr<GameEntity>& _self,
                                        const std::shared_ptr<GameEntity>& /*_target*/) {
    const auto bomb = EffectLauncher::take<EffectFeiTingPaoDan>(kBombPath, muzzle());
    if (!bomb) {
        return;
    }
    bomb->path = kBombPath;
    bomb->self = _self;
    bomb->damage = damage;
    bomb->damageType = damageType;
    EffectLauncher::launch(bomb, battle());
}

engine::Vector3 FeiTingMonster::muzzle() {
    if (const auto points = ap.lock()) {
        return points->getAttackPos(_dir);
    }
    return pointOrStart({}, _dir, *this, "AttackPos");
}

} // namespace battle
