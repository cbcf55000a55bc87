/*
 * Gives the bat demon a timed skill on top of the ordinary Enemy behaviour. Init() puts the steps
 * on a timeline: stop and play the skill clip, send out two tornados, then walk on.
 * OnFrameUpdate() advances that timeline after the base update while the monster lives, so death
 * cuts off the steps still to come.
 */
#include "battle/monsters/BatDemonMonster.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "battle/units/Unit2DAnimation.h"
#include "data/GameConst.h"
#include "flow/level/WayFindPathAgent.h"

namespace battle {
namespace {

// Nearer than this on the ground, the tornado has no way to go.
constexpr float kLeastDistance = 0.00001f;

} // namespace

void BatDemonMonster::Init() {
    Enemy::Init();
    // Set after Enemy::Init() so that these values are the ones that stay.
    attackRange = kRange;
    findTargetRange = kRange;
    bodySize = kBody;
    const auto tornado = flow::TimeLine::action([this] { createSkill1Effect(); });
    _skill1TL.addFrameCallsOnce({{kSkillStep, flow::TimeLine::action([this] { beginSkill(); })},
                                 {kFirstTornadoStep, tornado},
                                 {kSecondTornadoStep, tornado},
                                 {kWalkStep, flow::TimeLine::action([this] { SetWalk(); })}});
    _skill1TL.Replay();
}

void BatDemonMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    if (!isDead) {
        _skill1TL.OnFrameUpdate();
    }
}

void BatDemonMonster::beginSkill() {
    if (const auto clips = std::dynamic_pointer_cast<Unit2DAnimation>(_animation)) {
        clips->playSkillNum(1);
    }
    // A monster has no skill state: the request is refused and it stays as it is, standing.
    ChangeState(data::GameConst::EntityState_Skill);
    if (agent) {
        agent->StopMove();
    }
}

// Gives a unit direction on the ground, or zero without an agent or when the goal is practically
// underfoot. An offset of 3 by 4 has length 5 and becomes 0.6 by 0.8.
engine::Vector3 BatDemonMonster::tornadoDirection() {
    if (!agent) {
        return engine::Vector3::zero();
    }
    engine::Vector3 towards = agent->getTargetPos() - transform().position();
    towards.y = 0;
    const float d = towards.magnitude();
    return d < kLeastDistance ? engine::Vector3::zero() : towards / d;
}

void BatDemonMonster::createSkill1Effect() {
    // Drawn anew for each tornado and fixed at its launch.
    const double roll = GetAttack();
    const auto tornado = EffectLauncher::take<EffectLongJuanFeng>(kTornadoPath, transform().position());
    if (!tornado) {
        return;
    }
    tornado->dir = tornadoDirection();
    tornado->path = kTornadoPath;
    tornado->damage = roll;
    tornado->attackRange = kTornadoRange;
    tornado->lifeFrameTime = kTornadoSteps;
    tornado->damageType = data::GameConst::M_DAMAGE;
    EffectLauncher::launch(tornado, battle());
}

} // namespace battle
