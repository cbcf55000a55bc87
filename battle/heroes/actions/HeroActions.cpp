/*
 * Implements the steps a hero's plan is built from: finding a foe, fighting it, walking to an
 * ordered point, idling, and the captain's two skills. Constructors state the facts an action
 * needs and changes, checkProceduralPrecondition() tests the battlefield, and perform() does the
 * work over one or more calls until isDone() turns true. Finding and fighting hand over through
 * hero->target, while the walk and the skills read or clear entries on the blackboard. Counters
 * and finish flags live in the action, so reset() must run before it is used again.
 */
#include "battle/heroes/actions/HeroActions.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/HeroAssaultBuff.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "battle/soldiers/Soldier.h"
#include "battle/units/TargetQuery.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/ai/BlackBoard.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <vector>

namespace battle {
namespace {

const std::string kCanSummon = "canSummonSoldier";
// The same spelling is the precondition key in HeroCaptainTenAssaultAction, so change both
// together.
const std::string kCanAssault = "canSoldierAsssault";

} // namespace

std::shared_ptr<Hero> heroOf(engine::GameObject& agent) {
    auto hero = agent.getComponent<Hero>();
    if (!hero) {
        spdlog::error("{}: a hero action on an object without a hero", agent.name());
    }
    return hero;
}

FindEnemyAction::FindEnemyAction() {
    addPrecondition("hasTarget", false);
    addEffect("hasTarget", true);
}

bool FindEnemyAction::checkProceduralPrecondition(engine::GameObject& agent, library::BlackBoard& /*bb*/) {
    const auto hero = heroOf(agent);
    const auto foe = hero ? hero->findFoe() : nullptr;
    target = foe ? foe->gameObjectPtr() : nullptr;
    return foe != nullptr;
}

// Searches again, since the foe seen by the check may no longer be the right one. The action ends
// even if nobody is found; the attack that follows then has no target and finishes at once.
bool FindEnemyAction::perform(engine::GameObject& agent, library::BlackBoard& /*bb*/) {
    if (const auto hero = heroOf(agent)) {
        if (const auto foe = hero->findFoe()) {
            hero->target = foe;
            foe->Block(hero);
            target = foe->gameObjectPtr();
        }
    }
    found = true;
    return true;
}

AttackEnemyAction::AttackEnemyAction() {
    addPrecondition("hasTarget", true);
    addEffect("hasTarget", false);
    addEffect("killEnemy", true);
}

bool AttackEnemyAction::checkProceduralPrecondition(engine::GameObject& agent, library::BlackBoard& /*bb*/) {
    const auto hero = heroOf(agent);
    if (!hero) {
        return false;
    }
    if (const auto held = hero->target.get()) {
        target = held->gameObjectPtr();
        return true;
    }
    return hero->findFoe() != nullptr;
}

bool AttackEnemyAction::perform(engine::GameObject& agent, library::BlackBoard& /*bb*/) {
    const auto hero = heroOf(agent);
    if (!hero) {
        isFinish = true;
        return true;
    }
    const auto opponent = hero->target.get();
    // A foe that is gone, dead or out of reach ends the fight and frees the hero's target, so the
    // next plan can start with a new search.
    if (!opponent || opponent->isDead || !hero->withinReach(*opponent)) {
        hero->target.reset();
        isFinish = true;
        return true;
    }
    // One attack cycle is counted in calls. With attackTime 10 and attackInterval 30, call 1 plays
    // the clip, call 10 strikes, call 30 resets the count and call 31 plays the clip again. The
    // interval must be longer than attackTime, or the count never restarts.
    if (_attackIntervalCounter == 0) {
        hero->playAttackClip();
    }
    const int c = ++_attackIntervalCounter;
    if (c < hero->attackTime) {
        // The dodge is settled once per cycle, before the blow, so attackDodgeTime has to lie
        // below attackTime to count.
        if (c == hero->attackDodgeTime && isLive(*opponent) && opponent->DodgeHit()) {
            hero->setAttackDodged(true);
        }
    }
    if (c == hero->attackTime) {
        hero->AttackTarget();
        // A kill finishes the action on the blow itself, without waiting out the interval. If the
        // blow left the hero destroyed, its target is not touched.
        if (!hero->isDestory && opponent->isDead) {
            hero->target.reset();
            isFinish = true;
        }
    }
    if (c > hero->attackTime && c == hero->attackInterval) {
        _attackIntervalCounter = 0;
        hero->setAttackDodged(false);
    }
    return true;
}

MoveToPosAction::MoveToPosAction() {
    Cost = 100;
    addPrecondition(Hero::kMoveToPos, true);
    addEffect(Hero::kMoveToPos, false);
}

bool MoveToPosAction::perform(engine::GameObject& agent, library::BlackBoard& bb) {
    const auto hero = heroOf(agent);
    if (!hero) {
        _isEnd = true;
        return true;
    }
    const engine::Vector3 here = hero->transform().position();
    // Without a stored point the hero's own position is used, which makes the distance zero and
    // ends the walk on this call.
    const engine::Vector3 point = bb.GetDataAs<engine::Vector3>(Hero::kMovePos).value_or(here);
    hero->faceTowards(point.x);
    const float dx = point.x - here.x;
    const float dz = point.z - here.z;
    // Compares squares to avoid a root and ignores height. An offset of 0.3 by 0 gives 0.09 and
    // counts as arrived; 0.3 by 0.2 gives 0.13 and keeps walking.
    if (dx * dx + dz * dz <= kArrivedSquared) {
        spdlog::info("移动到目的地了");
        // Carries out the effect promised in the constructor; otherwise the order would still
        // stand on the blackboard after arrival.
        bb.AddData(Hero::kMoveToPos, false);
        hero->stopMove();
        _isEnd = true;
    } else {
        hero->walkTowards(point);
    }
    return true;
}

IdleAction::IdleAction() {
    Cost = 100;
    addPrecondition("idle", false);
    addEffect("idle", true);
}

HeroCaptainTenTalentSummonAction::HeroCaptainTenTalentSummonAction() {
    addPrecondition("canSummon", true);
    addEffect("SummonSoldier", true);
}

bool HeroCaptainTenTalentSummonAction::checkProceduralPrecondition(engine::GameObject& agent,
                                                                   library::BlackBoard& /*bb*/) {
    const auto hero = heroOf(agent);
    const auto lvl = hero ? hero->runningLevel() : nullptr;
    // Tests only that the level has soldiers, not that one is idle, so a summon can run and move
    // nobody.
    return lvl && !lvl->GetSoldiers().empty();
}

bool HeroCaptainTenTalentSummonAction::perform(engine::GameObject& agent, library::BlackBoard& bb) {
    const auto hero = heroOf(agent);
    // The call happens on the first step only; the remaining steps just let time pass until kSteps
    // is reached.
    if (_time == 0 && hero) {
        bb.AddData(kCanSummon, false);
        hero->playSkillClip(1);
        flow::GameControl::playSound("nuhou");
        if (const auto lvl = hero->runningLevel()) {
            const engine::Vector3 at = hero->transform().position();
            int called = 0;
            for (const std::shared_ptr<Soldier>& soldier : lvl->GetSoldiers()) {
                if (called >= kMostSoldiers) {
                    break;
                }
                // Soldiers already holding a target stay in their fight and do not use up the
                // limit of kMostSoldiers.
                if (isLive(*soldier) && soldier->target.get() == nullptr) {
                    soldier->Teleport(at);
                    ++called;
                }
            }
        }
    }
    if (++_time >= kSteps) {
        _finish = true;
    }
    return true;
}

HeroCaptainTenAssaultAction::HeroCaptainTenAssaultAction() {
    addPrecondition("canSoldierAsssault", true);
    addEffect("SoldierAssault", true);
}

bool HeroCaptainTenAssaultAction::checkProceduralPrecondition(engine::GameObject& agent,
                                                              library::BlackBoard& /*bb*/) {
    const auto hero = heroOf(agent);
    const auto lvl = hero ? hero->runningLevel() : nullptr;
    if (!lvl) {
        return false;
    }
    // Strictly closer than the radius.
    const auto query = TargetQuery::sphere(hero->transform().position(), std::nextafter(kRadius, 0.0f));
    return lvl->units().findOne(flow::UnitKind::Soldiers, query) != nullptr;
}

bool HeroCaptainTenAssaultAction::perform(engine::GameObject& agent, library::BlackBoard& bb) {
    const auto hero = heroOf(agent);
    if (_time == 0 && hero) {
        hero->playSkillClip(2);
        if (const auto lvl = hero->runningLevel()) {
            // The soldiers are collected first, so buffs are handed out from a separate list and
            // not while the level's units are being searched.
            std::vector<std::shared_ptr<GameEntity>> near;
            lvl->units().find(flow::UnitKind::Soldiers,
                              TargetQuery::sphere(hero->transform().position(), kRadius), near);
            for (const auto& soldier : near) {
                // A soldier still under the assault buff is skipped, so a second assault neither
                // stacks nor renews it.
                if (!soldier->buffs || soldier->buffs->hasBuff(HeroAssaultBuff::ID)) {
                    continue;
                }
                auto buff = std::make_shared<HeroAssaultBuff>();
                buff->duration = kBuffSteps;
                buff->attackIntervalFrame = kBuffSteps;
                buff->level = 1;
                buff->self = hero;
                buff->target = soldier;
                soldier->buffs->AddBuff(buff);
            }
        }
        // Cleared even if no level runs or no soldier took the buff, so the skill counts as used
        // either way.
        bb.AddData(kCanAssault, false);
    }
    if (++_time >= kSteps) {
        _finish = true;
    }
    return true;
}

} // namespace battle
