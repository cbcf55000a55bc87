/*
 * Runs a unit as a state machine advanced one logic step at a time. Each step updates buffs and
 * skills, then the current state's handler: idle looks for a target, walk closes in, attack counts
 * steps through a swing, hit waits for the flinch to end. A landed swing calls SetDamage on the
 * opponent, which reduces the amount by defence, tells the listeners, and may lead to SetHit or
 * SetDead. awake must create the slots before start opens the state handlers and calls Init. Death
 * passes through DestroySelf, which clears both slots before the object is destroyed.
 */
#include "battle/units/GameEntity.h"

#include "battle/BattleContext.h"
#include "battle/buffs/BuffSlot.h"
#include "battle/skills/SkillSlot.h"
#include "battle/units/TemplateAnchor.h"
#include "battle/units/UnitAnimation.h"
#include "data/GameConst.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {

using data::GameConst;

// Row is the first element, column the second, both shifted down by one. The table is
// antisymmetric: swapping the elements flips the sign, as in 2 for (1, 2) and -2 for (2, 1).
const std::array<std::array<int, 5>, 5> GameEntity::Relation{{
    {0, 2, -1, -2, 1},
    {-2, 0, 1, -1, 2},
    {1, -1, 0, 2, -2},
    {2, 1, -2, 0, -1},
    {-1, -2, 2, 1, 0},
}};

GameEntity::GameEntity() {
    // No buff takes a bound below 0 (a negative roll would heal) nor makes a unit walk backwards.
    minAttack.keepAtLeast(0.0);
    maxAttack.keepAtLeast(0.0);
    _speed.keepAtLeast(0.0f);
}

GameEntity::~GameEntity() = default;

void GameEntity::awake() {
    _animation = getComponent<UnitAnimation>();
    buffs = std::make_shared<BuffSlot>();
    skills = std::make_shared<SkillSlot>();
    AttackStartPos = findBelow(*this, attackStartPosPath);
    HitPos = findBelow(*this, hitPosPath);
}

void GameEntity::start() {
    // Set before Init because hasStateHandler refuses every state until then, so a state change
    // made inside Init would be dropped.
    _stateHandlersReady = true;
    Init();
    // A unit that removed itself in Init (a tower without a row) has no attack to time.
    if (!isDestory) {
        checkAttackTiming();
    }
}

BattleContext& GameEntity::battle() const {
    if (const auto lvl = currentLevel.lock()) {
        return lvl->battle();
    }
    return BattleContext::detached();
}

// Setting isDestory here lets a DestroySelf still running further up the stack see that the unit
// went away during its clearing.
void GameEntity::onDestroy() {
    _animation.reset();
    target.reset();
    buffs.reset();
    skills.reset();
    OnceDamage.clear();
    isDestory = true;
}

bool GameEntity::hasStateHandler(int state) const {
    if (!_stateHandlersReady) {
        return false;
    }
    switch (state) {
    case GameConst::EntityState_Idel:
    case GameConst::EntityState_Walk:
    case GameConst::EntityState_Attack:
    case GameConst::EntityState_Hit:
        return true;
    default:
        return hasOwnState(state);
    }
}

// AttackAction returns on the hit step before it looks at the interval, so a cycle takes at least
// attackTime + 1 steps. With attackTime 10 and interval 8 the base becomes 11. The base is tested,
// not the buffed value.
void GameEntity::checkAttackTiming() {
    if (attackInterval.base() <= attackTime) {
        spdlog::warn("{} ({}): attackInterval {} is not above attackTime {}; raised to {}",
                     gameObject().name(), id, attackInterval.base(), attackTime, attackTime + 1);
        attackInterval = attackTime + 1;
    }
}

// False means the state is unchanged, either because it is already current or because no handler
// accepts it. SetIdel, SetWalk, SetAttack and SetHit start their clip before calling this, so the
// clip plays even then.
bool GameEntity::ChangeState(int state) {
    if (state == _currentState || !hasStateHandler(state)) {
        return false;
    }
    _currentState = state;
    return true;
}

bool GameEntity::stepBuffsAndSkills() {
    if (isDead) {
        return false;
    }
    if (buffs) {
        buffs->OnFrameUpdate();
        // A buff may kill its own unit, in which case the skills must not run.
        if (isDead) {
            return false;
        }
    }
    if (skills) {
        skills->OnFrameUpdate();
    }
    return !isDead;
}

void GameEntity::OnFrameUpdate() {
    if (!stepBuffsAndSkills()) {
        return;
    }
    // A handler that changes the state leaves the new state's handler to the next step.
    switch (_currentState) {
    case GameConst::EntityState_Idel:
        idleHandler();
        break;
    case GameConst::EntityState_Walk:
        walkHandler();
        break;
    case GameConst::EntityState_Attack:
        attackHandler();
        break;
    case GameConst::EntityState_Hit:
        hitHandler();
        break;
    default:
        ownStateHandler(_currentState);
        break;
    }
    stepAnimation();
    // Height is rewritten from z after the handler has moved the unit, so a change a handler makes
    // to y does not last beyond the step.
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    t.setPosition({p.x, depthHeight(p.z), p.z});
}

// Keeps the clip running for a unit that is dead but not yet destroyed, which OnFrameUpdate no
// longer animates.
void GameEntity::stepBody() {
    if (isDead && !isDestory && alive()) {
        stepAnimation();
    }
}

void GameEntity::stepAnimation() {
    if (_animation) {
        _animation->OnFrameUpdate();
    }
}

float GameEntity::distanceTo(const GameEntity& other) const {
    return engine::Vector3::Distance(transform().position(), other.transform().position());
}

// Distances run centre to centre, so both body sizes are added to the range.
float GameEntity::reachOf(const GameEntity& other) const {
    return attackRange + other.bodySize + bodySize;
}

void GameEntity::idleHandler() {
    target = FindTarget();
    const auto opponent = target.get();
    if (!opponent) {
        return;
    }
    if (distanceTo(*opponent) <= reachOf(*opponent)) {
        SetAttack();
    } else {
        SetWalk();
    }
}

void GameEntity::walkHandler() {
    target = FindTarget();
    const auto opponent = target.get();
    if (!opponent) {
        return;
    }
    const engine::Vector3 here = transform().position();
    const engine::Vector3 there = opponent->transform().position();
    const float d = engine::Vector3::Distance(here, there);
    // Walking continues to the bare attackRange, while idle starts and attack keeps a fight within
    // reachOf. With range 2 and two bodies of 0.5, a walker stops at 2 and its target may drift to
    // 3 before the attack is dropped.
    if (d <= attackRange) {
        SetAttack();
        return;
    }
    const engine::Vector3 towards = there - here;
    // A zero-length vector has no direction to look along, so the unit keeps its rotation.
    if (d > engine::Vector3::kEpsilon) {
        transform().setRotation(engine::Quaternion::LookRotation(towards));
    }
    const engine::Vector3 direction = d > 0.00001f ? towards / d : engine::Vector3::zero();
    transform().setPosition(here + direction * speed());
    if (UnitAnimation* a = animation()) {
        a->playRun();
    }
}

// A target that is no longer live does not break off the swing; the cycle runs to its interval,
// where AttackAction returns the unit to idle.
void GameEntity::attackHandler() {
    if (const auto opponent = target.live()) {
        if (distanceTo(*opponent) > reachOf(*opponent)) {
            target.reset();
            SetIdel();
            return;
        }
    }
    AttackAction();
}

// One step of the attack cycle. With attackDodgeTime 6, attackTime 10 and interval 30, step 6
// rolls the dodge, step 10 lands the hit, and step 30 resets the counter and either replays the
// attack or goes idle. The dodge roll happens only when attackDodgeTime is below attackTime.
void GameEntity::AttackAction() {
    ++_attackIntervalCounter;
    attackFrame();
    // Read after attackFrame, so a change that hook makes to the counter counts in this step.
    const int c = _attackIntervalCounter;
    const int t = attackTime;
    if (c < t) {
        if (c == attackDodgeTime) {
            if (const auto opponent = target.live(); opponent && opponent->DodgeHit()) {
                _attackIsDodged = true;
            }
        }
        return;
    }
    if (c == t) {
        if (target.isLive()) {
            AttackTarget();
        }
        return;
    }
    // Reaching or passing the interval: a buff that shortens it mid-cycle cannot stall the unit.
    if (c >= attackInterval) {
        _attackIntervalCounter = 0;
        _attackIsDodged = false;
        attackOnceFinish();
        if (TargetisDead()) {
            target.reset();
            SetIdel();
        } else if (UnitAnimation* a = animation()) {
            a->playAttack();
        }
    }
}

// A dodged swing still reaches SetDamage, with 0, so that the opponent's dodgeDamage runs. The
// roll is drawn even when it is dodged.
void GameEntity::AttackTarget() {
    const double roll = GetAttack();
    if (const auto opponent = target.get()) {
        opponent->SetDamage(_attackIsDodged ? 0.0 : roll, GameConst::P_DAMAGE, 0);
    }
    PlayAttackSound();
}

bool GameEntity::TargetisDead() {
    return !target.isLive();
}

// Leaves the hit state when the clip is done or, for a unit without a hit clip, after
// kHitStepsWithoutClip steps, so such a unit does not stay stuck.
void GameEntity::hitHandler() {
    ++_hitStepCounter;
    const UnitAnimation::ActionProgress progress =
        _animation ? _animation->actionProgress("hit") : UnitAnimation::ActionProgress::NoClip;
    if (progress == UnitAnimation::ActionProgress::Done ||
        (progress == UnitAnimation::ActionProgress::NoClip && _hitStepCounter >= kHitStepsWithoutClip)) {
        SetIdel();
    }
}

void GameEntity::SetIdel() {
    if (UnitAnimation* a = animation()) {
        a->playIdle();
    }
    ChangeState(GameConst::EntityState_Idel);
}

void GameEntity::SetWalk() {
    if (UnitAnimation* a = animation()) {
        a->playRun();
    }
    ChangeState(GameConst::EntityState_Walk);
}

void GameEntity::SetAttack() {
    _attackIntervalCounter = 0;
    _attackIsDodged = false;
    if (UnitAnimation* a = animation()) {
        a->playAttack();
    }
    ChangeState(GameConst::EntityState_Attack);
}

void GameEntity::SetDead() {
    // Set first, so damage dealt by an undo while DestroySelf clears the slots is ignored by
    // SetDamage.
    isDead = true;
    _deadCounter = 0;
    if (_animation) {
        _animation->playDead();
    }
    PlayDeadSound();
    DestroySelf();
}

void GameEntity::SetHit() {
    // The flag is used up here; later damage does not restart the flinch until it is set again.
    _isHit = false;
    _hitStepCounter = 0;
    if (_animation) {
        _animation->playHit();
    }
    ChangeState(GameConst::EntityState_Hit);
}

void GameEntity::DestroySelf() {
    if (isDestory) {
        return;
    }
    // The slots are cleared while the unit still counts as existing, so the undos of its buffs and
    // skills act on a whole unit.
    if (buffs) {
        buffs->Clear();
    }
    if (skills) {
        skills->Clear();
    }
    // An undo run by the clearing may have destroyed the unit already.
    if (isDestory) {
        return;
    }
    isDestory = true;
    isDead = true;
    engine::GameObject::destroy(gameObjectPtr());
}

// Maps event names from clips to methods. Unknown names are ignored, as are events that arrive
// after death.
void GameEntity::animationEvent(const std::string& name) {
    if (isDead) {
        return;
    }
    if (name == "setAttackDodged") {
        setAttackDodged(true);
    } else if (name == "setIsHit") {
        setIsHit();
    } else if (name == "realAttackTarget") {
        realAttackTarget();
    }
}

UnitAnimation* GameEntity::animation() {
    if (!_animation && !missingAnimationLogged) {
        missingAnimationLogged = true;
        spdlog::error("{} ({}): the unit has no UnitAnimation; it plays nothing", gameObject().name(), id);
    }
    return _animation.get();
}

// Falls back to the unit's own transform when the anchor was not found or its object is destroyed.
engine::Transform& GameEntity::anchor(const std::weak_ptr<engine::GameObject>& link) {
    const auto object = link.lock();
    return object && object->alive() ? object->transform() : transform();
}

engine::Transform& GameEntity::getHitPos() {
    return anchor(HitPos);
}

engine::Transform& GameEntity::getAttackStartPos() {
    return anchor(AttackStartPos);
}

// Stores the value as given, without the maxHp cap or the death check that SetDamage applies.
void GameEntity::setHp(double value) {
    _hp = value;
    updateHp();
}

void GameEntity::setMp(double value) {
    _mp = value;
    updateMp();
}

// Writes the base speed; recorded changes and factors still apply on top of it.
void GameEntity::setSpeed(float value) {
    _speed = value;
    updateSpeed();
}

Attribute<float>::Token GameEntity::addSpeedChange(float delta) {
    const auto token = _speed.add(delta);
    updateSpeed();
    return token;
}

Attribute<float>::Token GameEntity::addSpeedFactor(float factor) {
    const auto token = _speed.addFactor(factor);
    updateSpeed();
    return token;
}

void GameEntity::removeSpeedChange(Attribute<float>::Token token) {
    if (_speed.remove(token)) {
        updateSpeed();
    }
}

int GameEntity::addOnceDamage(std::function<void(double)> listener) {
    return OnceDamage.add(std::move(listener));
}

void GameEntity::removeOnceDamage(int key) {
    OnceDamage.remove(key);
}

void GameEntity::SetDamage(double damage, int damageType, int minusDefense) {
    if (isDead || isDestory) {
        return;
    }
    // A NaN would stick in _hp and make every later comparison with 0 false, so the unit could not
    // die.
    if (!std::isfinite(damage)) {
        spdlog::error("{} ({}): damage {} is not a finite number; counted as 0", gameObject().name(), id,
                      damage);
        damage = 0;
    }
    if (damage <= 0) {
        dodgeDamage();
    }
    const double d = GetDamage(damage, damageType, minusDefense);
    // Listeners get the amount after defence, before hit points change; a heal reaches them as a
    // negative number.
    OnceDamage.tell(d);
    if (d < 0) {
        // A heal never lifts hit points past maxHp (nor lowers any already above it).
        _hp = std::min(_hp - d, std::max(maxHp, _hp));
    } else {
        _hp -= d;
    }
    updateHp();
    if (_hp <= 0) {
        _hp = 0;
        updateHp();
        SetDead();
    } else if (damage > 0 && _isHit) {
        SetHit();
    }
}

// Defence is a percentage taken off, limited to 0 to 100. Damage 50 against defence 30 with
// minusDefense 10 gives 50 - 20 % = 40. E_DAMAGE uses half the defence, rounded down (25 counts as
// 12), and an unlisted type meets none.
double GameEntity::GetDamage(double damage, int damageType, int minusDefense) {
    int def = 0;
    switch (damageType) {
    case GameConst::Holy_DAMAGE:
        return damage;
    case GameConst::P_DAMAGE:
        def = defense;
        break;
    case GameConst::M_DAMAGE:
        def = magicDefense;
        break;
    case GameConst::E_DAMAGE:
        def = defense / 2;
        break;
    default:
        break;
    }
    def = std::clamp(def - std::max(minusDefense, 0), 0, 100);
    return damage + def * damage / -100;
}

double GameEntity::GetAttack() {
    const float r = battle().random().value();
    return minAttack + (maxAttack - minAttack) * r;
}

bool GameEntity::DodgeHit() {
    // Without this exit a dodge of 0 would still succeed on a roll of 0. It also draws no random
    // number.
    if (dodge == 0) {
        return false;
    }
    // n <= dodge, not <: a dodge of d succeeds d + 1 times in 100.
    return battle().random().range(0, 100) <= dodge;
}

int GameEntity::GetWuXingRelation(int a, int b) {
    if (a < 1 || a > 5 || b < 1 || b > 5) {
        spdlog::error("GetWuXingRelation({}, {}): elements are 1 to 5", a, b);
        return 0;
    }
    return Relation[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
}

bool GameEntity::ellipseInner(engine::Vector3 centre, engine::Vector3 point, float ra, float rb) {
    const float dx = point.x - centre.x;
    const float dz = point.z - centre.z;
    if (!(ra > 0) || !(rb > 0)) {
        return dx == 0 && dz == 0;
    }
    return dx * dx / (ra * ra) + dz * dz / (rb * rb) <= 1;
}

// Returns one of eight 45-degree sectors, with sector 0 starting at 22.5 degrees. Straight along
// +y is 90 degrees, (90 - 22.5) / 45 = 1.5, sector 1; along +x the result wraps from -0.5 to 7.5,
// sector 7. Coinciding points count as angle 0 and also give 7.
int GameEntity::getDir(float x1, float y1, float x2, float y2) {
    const float vx = x2 - x1;
    const float vy = y2 - y1;
    // The signed angle from (1, 0), counter-clockwise positive.
    float a = 0;
    const float lengths = std::sqrt(vx * vx + vy * vy);
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient slightly past 1, where acos would return NaN.
        const float cosine = std::clamp(vx / lengths, -1.0f, 1.0f);
        a = std::acos(cosine) * 57.29578f;
        if (vy < 0) {
            a = -a;
        }
    }
    const float turned = std::fmod(a + 360.0f, 360.0f);
    return static_cast<int>(std::fmod((turned - 22.5f) / 45.0f + 8.0f, 8.0f));
}

} // namespace battle
