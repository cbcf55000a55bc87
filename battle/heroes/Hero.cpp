/*
 * Carries out what a hero's planning decides: walking, facing, hitting and finding a foe. awake
 * subscribes to the level and star events, start fetches the helpers and calls the kind's Init,
 * and only then does planning begin. Each logic step runs buffs and skills, then one planning
 * step, which calls back into getWorldState, moveAgent and the like. The blackboard carries the
 * player's walk order from moveToPos to the planning, and _worldState is a shared buffer that
 * kinds extend.
 */
#include "battle/heroes/Hero.h"

#include "battle/BattleContext.h"
#include "battle/buffs/BuffSlot.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/heroes/HeroGoapAgent.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/SkillSlot.h"
#include "battle/units/HpMpBar.h"
#include "battle/units/TargetQuery.h"
#include "battle/units/Unit2DAnimation.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "flow/Level.h"
#include "flow/level/MoveAgent.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace battle {
namespace {

using data::GameLogicEventConst;

// Adding and removing each build their handler here, so both name the same object and method.
library::EventHandler levelChangeHandler(Hero& hero) {
    return library::EventHandler::member(&hero, &Hero::levelChangeFun);
}

library::EventHandler upgradeStarHandler(Hero& hero) {
    return library::EventHandler::member(&hero, &Hero::heroUpgradeStarFun);
}

} // namespace

void Hero::awake() {
    GameEntity::awake();
    // The 2-D adapter when the template has one; another adapter stays as it is.
    if (auto clips = getComponent<Unit2DAnimation>()) {
        _animation = clips;
    }
    library::EventCenter::addListener(GameLogicEventConst::level_change, levelChangeHandler(*this));
    library::EventCenter::addListener(GameLogicEventConst::heroUpgradeStar, upgradeStarHandler(*this));
}

// The order matters: Init of a kind may set the mover's speed and reads the configuration store
// through starFactor, so both are fetched before it, and planning starts only after Init has set
// the attributes.
void Hero::start() {
    if (!inBattleScenen) {
        // awake subscribed before it was known whether this hero fights, so a copy outside the
        // battle drops its events here.
        removeListeners();
        return;
    }
    agent = std::make_shared<flow::MoveAgent>();
    agent->target = gameObjectPtr();
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!_pb) {
        spdlog::warn("{}: no configuration store \"{}\"; the hero keeps its template attributes",
                     gameObject().name(), data::PBData::name);
    }
    _goapAgent = getComponent<HeroGoapAgent>();
    _bar = HpMpBar::create(transform());
    if (_bar) {
        const auto box = getComponent<engine::BoxCollider>();
        const float halfDepth = box ? box->size.z / 2 : 0.0f;
        // The bar sits one full box depth along local z: a size.z of 3 gives an offset of 3, and
        // no collider gives 0.
        _bar->transform().setLocalPosition({0, 0, 2 * halfDepth});
    }
    Init();
    // Planning begins at the hero's first logic step, whatever the frame rate.
    if (_goapAgent) {
        _goapAgent->startNow();
    } else {
        spdlog::warn("{}: no HeroGoapAgent; the hero will not plan", gameObject().name());
    }
}

void Hero::onDestroy() {
    // The handlers hold this object's plain address, so they have to go before it is destroyed; a
    // later event would otherwise call into freed memory.
    removeListeners();
    GameEntity::onDestroy();
    agent.reset();
    _bar.reset();
    _goapAgent.reset();
}

void Hero::removeListeners() {
    library::EventCenter::removeListener(GameLogicEventConst::level_change, levelChangeHandler(*this));
    library::EventCenter::removeListener(GameLogicEventConst::heroUpgradeStar, upgradeStarHandler(*this));
}

void Hero::OnFrameUpdate() {
    if (!stepBuffsAndSkills()) {
        return;
    }
    if (_goapAgent) {
        _goapAgent->OnFrameUpdate();
    }
    // The plan may have killed or removed the hero (a monster's counter-hit does not, but a
    // destroyed hero has nothing left to move).
    if (isDestory) {
        return;
    }
    stepAnimation();
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    // Done last, so the height follows from the z that this step's walking produced; x and z stay
    // as they are.
    t.setPosition({p.x, depthHeight(p.z), p.z});
}

void Hero::AttackTarget() {
    const auto opponent = target.get();
    if (!opponent) {
        return;
    }
    const double d = GetAttack();
    const int r = GetWuXingRelation(WuXingID, opponent->WuXingID);
    // Each point of the relation shifts the damage by a quarter: d 100 gives 125 at r 1 and 75 at
    // r -1. A dodged attack still goes out, with damage 0, and still plays its sound.
    const double damage = _attackIsDodged ? 0.0 : d + d * (r * 0.25);
    createAttackEffect(damage, 3, std::static_pointer_cast<GameEntity>(shared_from_this()), opponent);
    PlayAttackSound();
}

void Hero::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& /*self*/,
                              const std::shared_ptr<GameEntity>& opponent) {
    if (opponent) {
        opponent->SetDamage(damage, damageType, 0);
    }
}

void Hero::createDodgedEffect() {
    EffectLifeOver::place(EffectLifeOver::kDodgePath, transform().position(),
                          EffectLifeOver::kDodgeMarkFrames, battle());
}

void Hero::updateHp() {
    // Without the maxHp test a hero whose attributes are not yet set would divide by zero.
    // Negative health leaves the bar at its last value.
    if (hp() >= 0 && maxHp > 0 && _bar) {
        _bar->updateHp(static_cast<float>(hp() / maxHp));
    }
}

void Hero::SetDead() {
    if (!isRest) {
        data::GameGlobalData::addHeroDeadTime(id);
    }
    GameEntity::SetDead();
}

void Hero::heroRest() {
    // Set before SetDead, which reads it to decide whether to record the death time.
    isRest = true;
    SetDead();
}

void Hero::planFailed(const library::Facts& /*failedGoal*/) {
    spdlog::info("<color=red>Plan Failed</color> ");
    stopMove();
}

void Hero::stopMove() {
    // There is no mover before start has run, for a world-map copy, or after onDestroy, so callers
    // may stop at those times too.
    if (agent) {
        agent->StopMove();
    }
    if (UnitAnimation* clips = animation()) {
        clips->playIdle();
    }
}

void Hero::moveToPos(engine::Vector3 position) {
    spdlog::info("玩家主动移动英雄到：({}, {}, {})", position.x, position.y, position.z);
    stopMove();
    // Both facts are written before AbortFsm, so that the planning which follows the abort already
    // finds the order and its point.
    bb.AddData(kMoveToPos, true);
    bb.AddData(kMovePos, position);
    if (const auto planning = Agent()) {
        planning->AbortFsm();
    }
}

bool Hero::walkPending() const {
    return bb.GetDataAs<bool>(kMoveToPos).value_or(false);
}

library::Facts Hero::getWorldState() {
    // Rebuilt from nothing on each call, so no fact outlives its cause. "idle" is set false every
    // time, which keeps a goal of "idle" true from counting as already met.
    _worldState.clear();
    _worldState.set("hasTarget", target.get() != nullptr);
    _worldState.set("idle", false);
    _worldState.set(kMoveToPos, walkPending());
    return _worldState;
}

bool Hero::moveAgent(library::GoapAction& nextAction) {
    std::shared_ptr<GameEntity> goal = target.live();
    // The hero's own target comes first, and the action's candidate is used only without one. A
    // dead candidate counts as none, and the method then ends as if arrived.
    if (!goal && nextAction.target) {
        goal = nextAction.target->getComponent<GameEntity>();
        if (goal && !isLive(*goal)) {
            goal.reset();
        }
    }
    if (goal) {
        // Turns before testing the reach, so a hero that need not walk still faces its opponent.
        faceTowards(goal->transform().position().x);
        if (!withinReach(*goal)) {
            walkTowards(goal->transform().position());
            return false;
        }
    }
    stopMove();
    nextAction.setInRange(true);
    return true;
}

void Hero::faceTowards(float x) {
    const engine::Vector3 scale = transform().localScale();
    // Sets x scale to exactly 1 or -1, dropping any other width the template gave; a point at the
    // hero's own x faces right.
    transform().setLocalScale({x < transform().position().x ? -1.0f : 1.0f, scale.y, scale.z});
}

void Hero::walkTowards(engine::Vector3 point) {
    if (agent) {
        // Called once per step of a walk, so the mover is started only when it is not yet running.
        if (!agent->Running()) {
            agent->StartMove(true);
        }
        agent->Moving(point);
    }
    if (UnitAnimation* clips = animation()) {
        clips->playRun();
    }
}

void Hero::playAttackClip() {
    if (UnitAnimation* clips = animation()) {
        clips->playAttack();
    }
}

void Hero::playSkillClip(int number) {
    // Numbered skill clips exist only on the 2-D adapter; with another one the cast gives null and
    // nothing plays.
    if (const auto clips = std::dynamic_pointer_cast<Unit2DAnimation>(_animation)) {
        clips->playSkillNum(number);
    }
}

std::shared_ptr<Enemy> Hero::findFoe() const {
    const auto lvl = currentLevel.lock();
    if (!lvl) {
        return nullptr;
    }
    TargetQuery query = TargetQuery::sphere(transform().position(), findTargetRange);
    query.flying = TargetQuery::Flying::GroundOnly;
    query.includeInvisible = true;
    query.ties = TargetQuery::Ties::LaterFirst;
    query.count = 1;
    // The cast is unchecked: it relies on each unit listed under Monsters being an Enemy.
    return std::static_pointer_cast<Enemy>(lvl->units().findOne(flow::UnitKind::Monsters, query));
}

void Hero::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (inBattleScenen) {
        data::GameGlobalData::SelectHeroId(id);
    }
}

void Hero::levelChangeFun(const std::string& /*eventName*/, std::any& /*payload*/) {
    updateAttr();
}

void Hero::heroUpgradeStarFun(const std::string& /*eventName*/, std::any& payload) {
    // The pointer form of any_cast gives null for an empty payload or another type, where the
    // reference form would throw.
    const int* upgraded = std::any_cast<int>(&payload);
    if (upgraded == nullptr) {
        spdlog::warn("{}: \"{}\" without an int hero id; ignored", gameObject().name(),
                     GameLogicEventConst::heroUpgradeStar);
        return;
    }
    if (*upgraded == id) {
        updateAttr();
    }
}

float Hero::starFactor() {
    // Events are subscribed in awake but the store is fetched in start, so an attribute update can
    // come first; the lookup is then made here.
    if (!_pb) {
        _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    }
    if (!_pb) {
        spdlog::warn("{}: no configuration store; star factor 1", gameObject().name());
        return 1.0f;
    }
    try {
        const ConfigProtobuf::HeroConfig& row = _pb->getHeroConfig(id);
        // With a base multiple of 1, a star multiple of 0.5 and 2 stars the factor is 2. A missing
        // row arrives as an exception and ends in factor 1, so the hero still gets attributes.
        return row.basemultiple() +
               row.upgradestarmultiple() * static_cast<float>(data::GameGlobalData::getHeroStar(id));
    } catch (const std::exception& e) {
        spdlog::warn("{}: no hero row {} ({}); star factor 1", gameObject().name(), id, e.what());
        return 1.0f;
    }
}

void Hero::setAttackTiming(int interval) {
    attackInterval = interval;
    // The default rounding is half to even: 30 gives 15 and 8, 39 gives 20 and 10.
    attackTime = static_cast<int>(std::nearbyint(interval * 0.5));
    attackDodgeTime = static_cast<int>(std::nearbyint(interval * 0.25));
}

void Hero::standReady() {
    isDead = false;
    bodySize = kBodySize;
    velocity = engine::Vector3::zero();
}

} // namespace battle
