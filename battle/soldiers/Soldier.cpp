/*
 * Runs a foot soldier as a set of states: idle looks for a monster and may block it, walking
 * brings the agent up to it, and attack and skill count the steps of a cycle. The handlers share
 * `target` and the counters, and they fall back to idle when the target is gone or the cycle ends,
 * so idle is where the next move is chosen. Init must run first, because it makes the agent and
 * the bar and then fills in the attributes. Hits, skills and effects go through virtual steps that
 * a soldier kind can replace.
 */
#include "battle/soldiers/Soldier.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/HomingShot.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/units/EntityInfoData.h"
#include "battle/units/HpMpBar.h"
#include "battle/units/SoldierAnimation.h"
#include "battle/units/TargetQuery.h"
#include "battle/units/UnitAnimation.h"
#include "data/BuffType.h"
#include "data/GameConst.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/MoveAgent.h"
#include "library/events/EventCenter.h"

#include <cmath>

namespace battle {

using data::GameConst;

void Soldier::Init() {
    _bar = HpMpBar::create(transform());
    if (_bar) {
        const auto box = getComponent<engine::BoxCollider>();
        const float halfDepth = box ? box->size.z / 2 : 0.0f;
        // Half the depth is doubled again, so the bar sits one full box depth along z: a box 0.4
        // deep gives 0.4, and no box gives 0.
        _bar->transform().setLocalPosition({0, 0, 2 * halfDepth});
    }
    // Made before updateAttr, which copies the speed to the agent only if there is one.
    agent = std::make_shared<flow::MoveAgent>();
    agent->target = gameObjectPtr();
    updateAttr();
    updateSkill();
    // Has to follow updateAttr, which overwrites maxHp; hp is then set again to the raised
    // maximum.
    if (const float boost = data::GameGlobalData::GetStatus(data::BuffType::SoldierHp); boost > 0) {
        maxHp += boost;
        setHp(maxHp);
    }
    SetIdel();
}

// The states named here are the ones ownStateHandler dispatches, so the two lists must change
// together.
bool Soldier::hasOwnState(int state) const {
    return state == GameConst::EntityState_Skill || state == GameConst::SoldierState_teleport;
}

void Soldier::ownStateHandler(int state) {
    if (state == GameConst::EntityState_Skill) {
        skillHandler();
    } else if (state == GameConst::SoldierState_teleport) {
        TeleportToPosHandler();
    }
}

void Soldier::onDestroy() {
    GameEntity::onDestroy();
    agent.reset();
    _bar.reset();
    found.clear();
}

void Soldier::updateAttr() {
    // The ceilings in single precision, the products in double.
    const float a = std::pow(1.1f, static_cast<float>(level - 1));
    const double hpBase = std::ceil(15.0f * a);
    const double attackBase = std::ceil(12.0f * a);
    maxHp = hpBase * 4 * 1.5;
    setHp(maxHp);
    minAttack = attackBase * 1.5;
    maxAttack = attackBase * 1.2000000476837158 * 1.5;
    defense = 15;
    magicDefense = 15;
    attackInterval = 30;
    attackTime = static_cast<int>(std::nearbyint(30 * 0.5));
    // In the default rounding mode halves go to the even number, so 7.5 becomes 8.
    attackDodgeTime = static_cast<int>(std::nearbyint(30 * 0.25));
    attackRange = 0.25f;
    findTargetRange = 2.5f;
    // Both bounds are equal, so the speed is 0.05 whatever is drawn. The call still asks the
    // battle's stream before WuXingID does, so dropping it could change later draws.
    setSpeed(battle().random().range(0.05f, 0.05f));
    isDead = false;
    bodySize = kBodySize;
    velocity = engine::Vector3::zero();
    // 1 to 5 inclusive: earth comes up too.
    WuXingID = battle().random().range(1, 6);
    if (agent) {
        agent->speed = speed();
    }
}

// Unlike updateAttr this also sets id, DamageType and findFly, and it draws nothing from the
// random stream.
void Soldier::applyStats(const SoldierStats& s) {
    id = s.id;
    maxHp = s.hp;
    setHp(s.hp);
    minAttack = s.minAttack;
    maxAttack = s.maxAttack;
    attackTime = s.attackTime;
    attackDodgeTime = s.attackDodgeTime;
    attackInterval = s.attackInterval;
    attackRange = s.attackRange;
    findTargetRange = s.findTargetRange;
    defense = s.defense;
    magicDefense = s.magicDefense;
    setSpeed(s.speed);
    // Copied only here: a buff on the unit's speed does not change how fast the soldier walks.
    if (agent) {
        agent->speed = speed();
    }
    WuXingID = s.wuXing;
    bodySize = kBodySize;
    isDead = false;
    velocity = engine::Vector3::zero();
    DamageType = s.damageType;
    findFly = s.findFly;
}

// The x scale becomes exactly 1 or -1 whatever it was, while y and z are kept; a unit at the same
// x counts as being on the right.
void Soldier::faceTowards(const GameEntity& other) {
    const engine::Vector3 scale = transform().localScale();
    const bool left = other.transform().position().x < transform().position().x;
    transform().setLocalScale({left ? -1.0f : 1.0f, scale.y, scale.z});
}

// With the plain soldier's range of 2.5 and two bodies of 0.125, the limit is 2.75.
bool Soldier::inSkillRange(const GameEntity& other) const {
    return distanceTo(other) <= findTargetRange + other.bodySize + bodySize;
}

// Relies on the query listing the nearest first: the first free monster ends the loop, and the
// first engaged one is kept as the fallback. A free monster at 1.5 therefore wins over an engaged
// one at 0.8.
std::shared_ptr<GameEntity> Soldier::FindTarget() {
    const auto lvl = runningLevel();
    if (!lvl) {
        return nullptr;
    }
    TargetQuery near = TargetQuery::sphere(transform().position(), findTargetRange);
    near.flying = findFly ? TargetQuery::Flying::Any : TargetQuery::Flying::GroundOnly;
    near.includeInvisible = false;
    // Of equal distances the later monster.
    near.ties = TargetQuery::Ties::LaterFirst;
    lvl->units().find(flow::UnitKind::Monsters, near, found);
    std::shared_ptr<GameEntity> free;
    std::shared_ptr<GameEntity> engaged;
    for (const auto& monster : found) {
        // A monster whose opponent is gone or dead is as free as one that never had any.
        const auto opponent = monster->target.live();
        // A monster already fighting this soldier counts as free, so it is not passed over for one
        // further away.
        if (!opponent || opponent.get() == this) {
            free = monster;
            break;
        }
        if (!engaged) {
            engaged = monster;
        }
    }
    // Emptied, its room kept: a unit held here past the step would hold its level through it.
    found.clear();
    return free ? free : engaged;
}

// A blocking soldier keeps its target; any other searches afresh on each idle step, so a better
// monster can take over. When the target is dead the block is lifted and a new search follows
// within the same step.
void Soldier::idleHandler() {
    if (!_isBlock) {
        target = FindTarget();
    }
    if (TargetisDead()) {
        _isBlock = false;
        target = FindTarget();
    }
    const auto opponent = target.live();
    if (!opponent) {
        return;
    }
    // Only a ground monster without a living opponent is blocked. One that already fights another
    // soldier, or flies, is still attacked but not held.
    if (const auto monster = std::dynamic_pointer_cast<Enemy>(opponent);
        monster && !monster->target.isLive() && !monster->isFlying) {
        _isBlock = true;
        monster->Block(selfSoldier());
    }
    attackOrWalk(*opponent);
}

void Soldier::attackOrWalk(const GameEntity& opponent) {
    if (distanceTo(opponent) <= reachOf(opponent)) {
        // Mirrored like every 2-D unit: a turn about the up axis would tip the flat picture.
        faceTowards(opponent);
        SetAttack();
    } else {
        SetWalk();
    }
}

void Soldier::walkHandler() {
    const auto opponent = target.live();
    if (!opponent) {
        SetIdel();
        return;
    }
    if (distanceTo(*opponent) <= reachOf(*opponent)) {
        // Soldier overrides SetIdel to halt the agent but not SetAttack, so the walk has to be
        // stopped here.
        if (agent) {
            agent->StopMove();
        }
        faceTowards(*opponent);
        SetAttack();
        return;
    }
    const engine::Vector3 there = opponent->transform().position();
    // Aims beside the monster, on the soldier's side: from x 2 towards a monster at x 5 with body
    // size 0.25 and an attack range of 0.25, the point is x 4.5.
    const engine::Vector3 approach = modifePos(there, there.x - transform().position().x,
                                               opponent->bodySize + static_cast<float>(attackRange));
    if (agent) {
        agent->Moving(approach);
    }
    // Close to the approach point the soldier goes idle, and the next idle step decides again
    // between attacking and walking.
    if (engine::Vector3::Distance(transform().position(), approach) <= speed()) {
        SetIdel();
    }
}

void Soldier::attackHandler() {
    const auto opponent = target.live();
    if (!opponent) {
        SetIdel();
        return;
    }
    if (distanceTo(*opponent) > reachOf(*opponent)) {
        // _isBlock stays until the next idle step clears it.
        target.reset();
        SetIdel();
        return;
    }
    AttackAction();
    // Read again because AttackAction may have killed the opponent and reset `target`.
    if (const auto still = target.live()) {
        faceTowards(*still);
    }
}

// With the plain soldier's numbers, step 8 asks the opponent whether it dodges, step 15 delivers
// the hit, and step 30 clears the count and returns to idle. The steps between only wait.
void Soldier::AttackAction() {
    const int c = ++_attackIntervalCounter;
    if (c < attackTime) {
        if (c == attackDodgeTime) {
            if (const auto opponent = target.live(); opponent && opponent->DodgeHit()) {
                _attackIsDodged = true;
            }
        }
        return;
    }
    if (c == attackTime) {
        AttackTarget();
        // A kill cuts the cycle short, and the cleared count gives the next opponent a full
        // wind-up.
        if (TargetisDead()) {
            _attackIntervalCounter = 0;
            _attackIsDodged = false;
            target.reset();
            SetIdel();
        }
        return;
    }
    if (c >= attackInterval) {
        _attackIntervalCounter = 0;
        _attackIsDodged = false;
        SetIdel();
    }
}

void Soldier::AttackTarget() {
    const double d = GetAttack();
    const auto opponent = target.get();
    const int r = opponent ? GetWuXingRelation(WuXingID, opponent->WuXingID) : 0;
    // Each point of the relation shifts the damage by a quarter: a roll of 20 becomes 25 at r = 1
    // and 15 at r = -1. A dodge noted earlier in the cycle makes it 0, and the hit is still handed
    // on.
    const double damage = _attackIsDodged ? 0.0 : d + d * (r * 0.25);
    createAttackEffect(damage, DamageType, selfSoldier(), opponent);
    PlayAttackSound();
}

void Soldier::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& /*self*/,
                                 const std::shared_ptr<GameEntity>& opponent) {
    if (opponent) {
        opponent->SetDamage(damage, damageType, 0);
    }
}

void Soldier::launchHomingShot(const std::string& path, double damage, int damageType,
                               const std::shared_ptr<GameEntity>& self,
                               const std::shared_ptr<GameEntity>& opponent) {
    // AttackTarget passes on whatever `target` holds, so the opponent can be null here.
    if (!self || !opponent) {
        return;
    }
    const auto shot = EffectLauncher::take<HomingShot>(path, self->getAttackStartPos().position());
    if (!shot) {
        return;
    }
    // The shot gets its target and damage before launch hands it to the battle.
    shot->enemy = opponent;
    shot->path = path;
    shot->self = self;
    shot->damage = damage;
    shot->damageType = damageType;
    EffectLauncher::launch(shot, self->battle());
}

void Soldier::createDodgedEffect() {
    EffectLifeOver::place(EffectLifeOver::kDodgePath, transform().position(),
                          EffectLifeOver::kDodgeMarkFrames, battle());
}

void Soldier::SetIdel() {
    if (agent) {
        agent->StopMove();
    }
    GameEntity::SetIdel();
}

void Soldier::SetWalk() {
    if (agent) {
        agent->StartMove(true);
    }
    GameEntity::SetWalk();
}

void Soldier::SetSkill() {
    // When the animation is of another type only the clip is skipped; the state changes all the
    // same.
    if (const auto clips = std::dynamic_pointer_cast<SoldierAnimation>(_animation)) {
        clips->playSkill1();
    }
    ChangeState(GameConst::EntityState_Skill);
}

// Keeps the soldier standing while the target is within inSkillRange, which is measured from the
// search range and not from reachOf. A target further away is dropped before going idle.
void Soldier::skillHandler() {
    const auto opponent = target.live();
    if (opponent && inSkillRange(*opponent)) {
        if (agent) {
            agent->StopMove();
        }
        SkillAction();
        if (const auto still = target.live()) {
            faceTowards(*still);
        }
        return;
    }
    if (opponent) {
        target.reset();
    }
    SetIdel();
}

// With a skill time of 10 and an interval of 30, the release comes on step 10 and the end on step
// 30. If the interval is no longer than the skill time, the cycle ends on the step after the
// release. With both at 0, the first step ends it and nothing is released.
void Soldier::SkillAction() {
    const int c = ++_skillIntervalCounter;
    if (c == skillAttackTime) {
        SkillToTarget();
        if (TargetisDead()) {
            // The count is kept: a cycle left here goes on from it next time.
            target.reset();
            SetIdel();
        }
        return;
    }
    if (c > skillAttackTime && c >= skillAttackInterval) {
        _skillIntervalCounter = 0;
        target.reset();
        SetIdel();
    }
}

void Soldier::SkillToTarget() {
    // No skill at the index releases nothing, quietly: the cycle still runs.
    if (releaseSkillIndex < 0 || !skills ||
        static_cast<std::size_t>(releaseSkillIndex) >= skills->skills().size()) {
        return;
    }
    if (const auto skill = skills->GetSkillByIndex(releaseSkillIndex)) {
        skill->ReleaseSkill();
    }
}

// Only notes the point and changes state; the jump happens when TeleportToPosHandler runs. The
// agent is stopped so that the old walk does not go on meanwhile.
void Soldier::Teleport(engine::Vector3 teleportPos) {
    _teleportPos = teleportPos;
    flow::GameControl::playSound("huo");
    if (agent) {
        agent->StopMove();
    }
    if (_animation) {
        _animation->playIdle();
    }
    ChangeState(GameConst::SoldierState_teleport);
}

void Soldier::TeleportToPosHandler() {
    // Around x 10 the soldier lands between 7.5 and 12.5, and z is spread likewise.
    transform().setPosition(randomPos(_teleportPos, kTeleportSpread, kTeleportSpread));
    SetIdel();
}

engine::Vector3 Soldier::randomPos(engine::Vector3 centerPos, float sizeW, float sizeH) {
    engine::RandomStream& random = battle().random();
    // The two draws stay in this order, since swapping them would give other spots from the same
    // stream.
    const float x = random.range(centerPos.x - sizeW / 2, centerPos.x + sizeW / 2);
    const float z = random.range(centerPos.z - sizeH / 2, centerPos.z + sizeH / 2);
    return {x, 0, z};
}

engine::Vector3 Soldier::modifePos(engine::Vector3 pos, float dirX, float len) {
    return dirX < 0 ? engine::Vector3{pos.x + len, pos.y, pos.z} : engine::Vector3{pos.x - len, pos.y, pos.z};
}

void Soldier::updateHp() {
    // Negative hp leaves the bar at its last fill, and the maxHp test prevents a division by zero;
    // 45 of 90 hp fills half.
    if (hp() >= 0 && maxHp > 0 && _bar) {
        _bar->updateHp(static_cast<float>(hp() / maxHp));
    }
}

void Soldier::SetDead() {
    isDead = true;
    if (_animation) {
        _animation->playDead();
    }
    PlayDeadSound();
}

// Also hides the bar, so a kind that replaces the sound has to hide it as well.
void Soldier::PlayDeadSound() {
    flow::GameControl::playSound(battle().random().value() > 0.5f ? "dead1" : "dead2");
    if (_bar) {
        _bar->gameObject().setActive(false);
    }
}

bool Soldier::DeadHandler() {
    // Destroyed already (its barracks went, a guard's life ran out): nothing left to wait for.
    if (isDestory || !alive()) {
        return true;
    }
    // Counting from 0, the first 44 calls raise the counter to 44, and the 45th finds it at
    // kDeadSteps - 1 and removes the body.
    if (_deadCounter >= kDeadSteps - 1) {
        DestroySelf();
        return true;
    }
    ++_deadCounter;
    return false;
}

void Soldier::OnPointerClick(engine::PointerEventData& /*data*/) {
    EntityInfoData record;
    record.soldier(*this);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::showSelectEntityInfo, record);
}

} // namespace battle
