/*
 * Runs two kinds of attack: the base attack cycle, which ends in createAttackEffect, and a timed
 * skill of its own. OnFrameUpdate counts up to the skill, looks for a soldier and enters the skill
 * state; ownStateHandler then passes that state's steps to skill1Handler. The skill and the base
 * cycle share the target field, so the handler clears it and walks on when the skill ends.
 */
#include "battle/monsters/QiuRobotMonster.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectB1RobotFire.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/monsters/MonsterParts.h"
#include "battle/monsters/MonsterShots.h"
#include "battle/towers/TowerPoints.h"
#include "battle/units/Unit2DAnimation.h"
#include "data/GameConst.h"
#include "flow/SpriteAnimation.h"

#include <spdlog/spdlog.h>

namespace battle {

void QiuRobotMonster::Init() {
    skillAtkPos = monsterPartObject(*this, skillAtkPosPath);
    sa = monsterPart<flow::SpriteAnimation>(*this, saPath);
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
    _skill1CDCounter = 0;
    _skillAtkCounter = 0;
}

void QiuRobotMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    if (isDead) {
        return;
    }
    // The counter goes up before the test, so the 300th living step makes the try. It restarts
    // even when no soldier is found, and the next try is then 300 steps away.
    if (++_skill1CDCounter < skill1CD) {
        return;
    }
    _skill1CDCounter = 0;
    target = FindSkillTarget();
    if (!target.isLive()) {
        return;
    }
    // Must be zero on entry, because skill1Handler reads its place in the skill from this counter
    // alone.
    _skillAtkCounter = 0;
    _currentState = data::GameConst::EntityState_Skill;
    if (const auto clips = std::dynamic_pointer_cast<Unit2DAnimation>(_animation)) {
        clips->playSkillNum(1);
    }
}

void QiuRobotMonster::ownStateHandler(int state) {
    if (state == data::GameConst::EntityState_Skill) {
        skill1Handler();
    }
}

std::shared_ptr<GameEntity> QiuRobotMonster::FindSkillTarget() {
    return MonsterShots::nearestSoldierInReach(*this);
}

void QiuRobotMonster::skill1Handler() {
    // c counts from 0: the picture at c = 9 comes on the tenth call, and the shot at c + 1 = 20 on
    // the twentieth.
    const int c = _skillAtkCounter++;
    if (c == kSkillPictureStep) {
        // The soldier may have died since the skill began, so a new one is sought before the
        // picture and again before the shot.
        if (TargetisDead()) {
            target = FindSkillTarget();
        }
        if (target.isLive()) {
            if (const auto book = sa.lock()) {
                book->play();
            }
        }
        return;
    }
    if (c + 1 == _skillAtkTime) {
        if (TargetisDead()) {
            target = FindSkillTarget();
        }
        if (target.get()) {
            skillAttackTarget();
        }
        // With a live target the skill runs on to its last step; otherwise control falls through
        // to the reset below and the skill ends early.
        if (target.isLive()) {
            return;
        }
    } else if (c + 1 < _skill1AttackInterval) {
        return;
    }
    // Reached at c = 29, where c + 1 is no longer below 30, or straight after a shot that leaves
    // no live target.
    _skillAtkCounter = 0;
    target.reset();
    SetWalk();
}

void QiuRobotMonster::skillAttackTarget() {
    const auto opponent = target.get();
    if (!opponent) {
        return;
    }
    // Its own roll, as the attack cycle rolls before each blow: the flag the cycle leaves
    // belongs to another swing.
    const bool dodged = opponent->DodgeHit();
    // Rolled even when the blow was dodged; the dodge only turns the damage passed on into 0, and
    // the beam still flies.
    const double roll = GetAttack();
    const int r = GetWuXingRelation(WuXingID, opponent->WuXingID);
    const auto self = std::static_pointer_cast<GameEntity>(shared_from_this());
    // This comes to roll * (1 + 0.5 * r): a roll of 100 gives 150 for r = 1, 100 for r = 0 and 50
    // for r = -1.
    createSkill1Effect(dodged ? 0.0 : roll + 2 * roll * (r * 0.25), data::GameConst::P_DAMAGE, self,
                       opponent);
    PlaySkillSound();
}

void QiuRobotMonster::createSkill1Effect(double damage, int damageType,
                                         const std::shared_ptr<GameEntity>& _self,
                                         const std::shared_ptr<GameEntity>& _target) {
    if (!_self) {
        return;
    }
    // Filled in here and not through MonsterShots::fire, because that starts every shot at the
    // attack start and this one leaves from skillStart.
    const auto beam = EffectLauncher::take<BaseEffectGuangQiu>(kSkillShotPath, skillStart());
    if (!beam) {
        return;
    }
    beam->enemy = _target;
    beam->path = kSkillShotPath;
    beam->self = _self;
    beam->damage = damage;
    beam->damageType = damageType;
    EffectLauncher::launch(beam, battle());
}

void QiuRobotMonster::createAttackEffect(double damage, int damageType,
                                         const std::shared_ptr<GameEntity>& _self,
                                         const std::shared_ptr<GameEntity>& _target) {
    if (!_self) {
        return;
    }
    const auto bolt = EffectLauncher::take<EffectB1RobotFire>(kShotPath, getAttackStartPos().position());
    if (!bolt) {
        return;
    }
    // This effect takes its aim in target, while MonsterShots::fire writes enemy, so the fields
    // are set by hand.
    bolt->target = _target;
    bolt->path = kShotPath;
    bolt->self = _self;
    bolt->damage = damage;
    bolt->damageType = damageType;
    EffectLauncher::launch(bolt, battle());
}

engine::Vector3 QiuRobotMonster::skillStart() {
    // The object may still be held somewhere after it was destroyed, so a successful lock is not
    // enough and alive is asked too.
    if (const auto anchor = skillAtkPos.lock(); anchor && anchor->alive()) {
        return anchor->transform().position();
    }
    // The key joins name and id, so robots that share both share one log entry instead of logging
    // at each shot.
    logOncePerKey(gameObject().name() + "/" + std::to_string(id) + "/skillAtkPos",
                  fmt::format("{} ({}): no skill anchor \"{}\"; the skill shot starts at the attack start",
                              gameObject().name(), id, skillAtkPosPath));
    return getAttackStartPos().position();
}

} // namespace battle
