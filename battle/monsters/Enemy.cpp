/*
 * Turns a row of the monster table into a living monster and drives it through walking, idling,
 * attacking and dying. Walking follows the path agent until a target turns up; then the monster
 * closes in, idles once it is in reach, and the idle step decides between attacking and walking
 * again. A blow goes from AttackTarget through createAttackEffect, which subclasses replace to
 * send a projectile. The agent and the target are shared by these handlers, and both may be empty.
 * The agent has to be set before Init for the walk begun there to start it.
 */
#include "battle/monsters/Enemy.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectGoldCoin.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/units/EntityInfoData.h"
#include "battle/units/HpMpBar.h"
#include "battle/units/UnitAnimation.h"
#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/GameConst.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/WayFindPathAgent.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;

// Defaults that Init writes; a subclass with other values sets them after calling it.
constexpr float kAttackRange = 0.25f;
constexpr float kFindTargetRange = 2.0f;
constexpr float kBodySize = 0.125f;
// Closer than this on the ground, a monster does not step towards its opponent.
constexpr float kLeastStep = 0.00001f;

} // namespace

void Enemy::Init() {
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    const ConfigProtobuf::MonsterConfig* row = store ? store->getMonsters().find(id) : nullptr;
    if (row == nullptr) {
        spdlog::error("Enemy {}: no row in the monster table; the monster is removed", id);
        DestroySelf();
        return;
    }
    _mc = *row;
    _bar = HpMpBar::create(transform());
    if (_bar) {
        const auto box = getComponent<engine::BoxCollider>();
        const float halfDepth = box ? box->size.z / 2 : 0.0f;
        // The offset comes to the full depth of the box: a size.z of 0.5 gives 2 x 0.25 = 0.5, and
        // no box gives 0.
        _bar->transform().setLocalPosition({0, 0, 2 * halfDepth});
    }
    // A boost of 0.3 leaves a 1000-point boss 700; one of 1.2 would go negative and is held at
    // 0.05, so 50.
    const float hpFactor =
        isBoss ? std::max(1.0f - GameGlobalData::GetStatus(BuffType::BossHpDecrease), kLeastBossHpFactor)
               : 1.0f;
    isFlying = _mc.isfly() > 0;
    maxHp = isBoss ? hpFactor * static_cast<float>(_mc.hp()) : static_cast<double>(_mc.hp());
    setHp(maxHp);
    minAttack = _mc.minattack();
    maxAttack = _mc.maxattack();
    // The cast drops the fraction: armor 10 with a decrease of 0.25 gives 7.5, stored as 7.
    const float s = GameGlobalData::GetStatus(BuffType::MonsterDefenseDecrease);
    defense = static_cast<int>((1.0f - s) * static_cast<float>(_mc.armor()));
    magicDefense = static_cast<int>((1.0f - s) * static_cast<float>(_mc.magicarmor()));
    attackInterval = _mc.attackinterval();
    attackTime = _mc.attackframe();
    attackDodgeTime = _mc.attackframe() - 1;
    dodge = _mc.dodge();
    gold = _mc.gold();
    costLife = _mc.costlife();
    attackRange = kAttackRange;
    findTargetRange = kFindTargetRange;
    // World units a second into units a logic step; through the property, so the agent has it.
    setSpeed(_mc.speed() / data::GameConst::FrameRate);
    isDead = false;
    bodySize = kBodySize;
    WuXingID = _mc.wuxing();
    SetWalk();
}

// A second call reuses the agent and replaces its data. The speed is taken as it is now; later
// changes arrive through updateSpeed.
void Enemy::setWaypointPath(std::shared_ptr<const ConfigProtobuf::WaypointGraph> g) {
    if (!agent) {
        agent = std::make_shared<flow::WayFindPathAgent>();
    }
    agent->graph = std::move(g);
    agent->rootStartIndex = mgcX;
    agent->threeRoadIndex = mgcY;
    agent->target = gameObjectPtr();
    agent->speed = speed();
    if (const auto lvl = level()) {
        agent->random = lvl->sharedRandom();
    }
}

void Enemy::onDestroy() {
    GameEntity::onDestroy();
    // The agent shares the level's graph: let the level go with its monsters.
    agent.reset();
    _bar.reset();
}

void Enemy::faceTowards(const GameEntity& other) {
    const engine::Vector3 scale = transform().localScale();
    const bool left = other.transform().position().x < transform().position().x;
    // Writes the sign as the whole x scale, so another x size is lost; equal x counts as right.
    transform().setLocalScale({left ? -1.0f : 1.0f, scale.y, scale.z});
}

void Enemy::SetWalk() {
    // Without reset: on from the graph node nearest to where the monster stands.
    if (agent) {
        agent->StartMove(false);
    }
    GameEntity::SetWalk();
}

void Enemy::SetIdel() {
    GameEntity::SetIdel();
    if (agent) {
        agent->StopMove();
    }
}

void Enemy::walkHandler() {
    if (TargetisDead()) {
        target = FindTarget();
        // A target found now costs this step its move; the approach below begins on a later one.
        if (target.isLive()) {
            return;
        }
        if (!agent) {
            return;
        }
        agent->Moving(transform());
        if (agent->IsFinish()) {
            arrive();
        }
        return;
    }
    // A defender engaged the monster from out of reach: walk to it.
    const auto opponent = target.live();
    faceTowards(*opponent);
    const engine::Vector3 here = transform().position();
    engine::Vector3 towards = opponent->transform().position() - here;
    towards.y = 0;
    const float planar = towards.magnitude();
    // Guards the division. An offset of (3, 4) on the ground has length 5, so a speed of 0.1 moves
    // by (0.06, 0.08).
    if (planar > kLeastStep) {
        transform().setPosition(here + towards / planar * speed());
    }
    // Uses the distance from before the move, so idling may begin one step after reach is gained.
    if (planar < reachOf(*opponent)) {
        SetIdel();
    }
}

// Idling first stops the agent, and the life is taken before the monster is destroyed.
void Enemy::arrive() {
    SetIdel();
    if (const auto level = this->level()) {
        level->MinusLife(_mc.costlife());
    }
    DestroySelf();
}

void Enemy::idleHandler() {
    if (TargetisDead()) {
        SetWalk();
        return;
    }
    const auto opponent = target.live();
    if (distanceTo(*opponent) < reachOf(*opponent)) {
        SetAttack();
    } else {
        SetWalk();
    }
}

void Enemy::attackHandler() {
    // At exactly the reach an attack goes on, while idleHandler would walk, since it asks for less
    // than the reach.
    if (TargetisDead() || distanceTo(*target.live()) > reachOf(*target.live())) {
        SetIdel();
        return;
    }
    AttackAction();
    // Asked again, because the blow may have killed the target.
    if (const auto opponent = target.live()) {
        faceTowards(*opponent);
    }
}

// The target is replaced even by a null or dead one, but the state then stays as it was.
void Enemy::Block(const std::shared_ptr<GameEntity>& s) {
    target = s;
    if (!isLive(s)) {
        return;
    }
    if (distanceTo(*s) < reachOf(*s)) {
        SetAttack();
    } else {
        SetWalk();
    }
}

void Enemy::AttackTarget() {
    const double roll = GetAttack();
    const auto opponent = target.get();
    // r shifts the roll by quarters: 40 with r = 1 gives 50, with r = -1 gives 30. A dodged blow
    // still goes to createAttackEffect, with damage 0.
    const int r = opponent ? GetWuXingRelation(WuXingID, opponent->WuXingID) : 0;
    const auto self = std::static_pointer_cast<GameEntity>(shared_from_this());
    // Monster blows are always physical.
    createAttackEffect(_attackIsDodged ? 0.0 : roll + roll * (r * 0.25), data::GameConst::P_DAMAGE, self,
                       opponent);
    PlayAttackSound();
}

void Enemy::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& /*_self*/,
                               const std::shared_ptr<GameEntity>& /*_target*/) {
    // Reads the current target rather than the one passed in.
    if (const auto opponent = target.get()) {
        opponent->SetDamage(damage, damageType, 0);
    }
}

void Enemy::createDodgedEffect() {
    EffectLifeOver::place(EffectLifeOver::kDodgePath, transform().position(),
                          EffectLifeOver::kDodgeMarkFrames, battle());
}

void Enemy::SetDead() {
    isDead = true;
    // Restarts the count that DeadHandler raises to 45.
    _deadCounter = 0;
    if (_animation) {
        _animation->playDead();
    }
    PlayDeadSound();
}

void Enemy::PlayDeadSound() {
    flow::GameControl::playSound(engine::Random::value() > 0.5f ? "dead1" : "dead2");
    if (_bar) {
        _bar->gameObject().setActive(false);
    }
    const engine::Vector3 here = transform().position();
    const auto coin = EffectLauncher::take<EffectGoldCoin>(kCoinPath, here);
    if (!coin) {
        return;
    }
    coin->path = kCoinPath;
    coin->startPos = here;
    coin->endPos = GameGlobalData::goldCoinPos;
    EffectLauncher::launch(coin, battle());
}

bool Enemy::DeadHandler() {
    if (++_deadCounter >= kDeadSteps) {
        DestroySelf();
        return true;
    }
    return false;
}

int Enemy::getDeadGold() {
    const float g = GameGlobalData::GetStatus(BuffType::HongYunDengLong);
    if (g > 0) {
        // 10 gold with a boost of 0.25 gives 12.5, paid as 13.
        return static_cast<int>(std::ceil((1.0f + g) * static_cast<float>(gold)));
    }
    return gold;
}

void Enemy::updateHp() {
    // Zero still reaches the bar and empties it; negative points are skipped, and maxHp above 0
    // keeps the division valid.
    if (hp() >= 0 && maxHp > 0 && _bar) {
        _bar->updateHp(static_cast<float>(hp() / maxHp));
    }
}

void Enemy::updateSpeed() {
    if (agent) {
        agent->speed = speed();
    }
}

float Enemy::roadLeft() const {
    return agent ? agent->roadLeft(transform().position()) : GameEntity::roadLeft();
}

void Enemy::OnPointerClick(engine::PointerEventData& /*data*/) {
    battle::EntityInfoData record;
    record.enemy(*this);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::showSelectEntityInfo, record);
}

} // namespace battle
