#pragma once

#include "battle/units/Attribute.h"
#include "battle/units/DamageListeners.h"
#include "battle/units/GuardedCall.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace flow {
class Level;
}

namespace battle {

class BattleContext;
class BuffSlot;
class SkillSlot;
class UnitAnimation;

// The base of every battle unit (towers, monsters, soldiers, heroes): a component on the
// unit's object with the attributes all units share, a state machine whose handlers run once
// per logic step, the attack cycle, the buff and skill slots, death and removal, and the damage
// intake. The level calls OnFrameUpdate once per logic step for every live unit; the unit has
// no per-frame work of its own. Kinds override the virtual operations.
class GameEntity : public engine::Component {
public:
    GameEntity();
    ~GameEntity() override;

    // Steps the hit state waits for its end when the unit has no hit clip.
    static constexpr int kHitStepsWithoutClip = 10;

    virtual void Init() {}
    virtual void idleHandler();
    virtual void walkHandler();
    // The unit's choice of opponent; none in the base.
    virtual std::shared_ptr<GameEntity> FindTarget() { return nullptr; }
    virtual void attackHandler();
    // Every step of the attack cycle.
    virtual void attackFrame() {}
    virtual void AttackAction();
    // At the end of each attack cycle.
    virtual void attackOnceFinish() {}
    // Called once per step while the unit waits in the level's list of dead units; true when
    // its death handling is done (at once in the base).
    virtual bool DeadHandler() { return true; }
    // Returns to idle when the hit clip has ended (or after kHitStepsWithoutClip steps when
    // there is no hit clip), so a unit never stays frozen in the hit state.
    virtual void hitHandler();
    virtual void SetIdel();
    virtual void SetWalk();
    // Restarts the attack cycle even when the unit is attacking already.
    virtual void SetAttack();
    // Dies and is destroyed at once in the base.
    virtual void SetDead();
    virtual void SetHit();
    // Clears the slots, marks the unit destroyed and dead and destroys its object; a second
    // call does nothing.
    virtual void DestroySelf();
    // One logic step: buffs, skills (ending the step when either killed the unit), the state
    // handler, the animation, then the height from the depth on the map.
    virtual void OnFrameUpdate();
    // One logic step of a body the level keeps after death: its clips move on (the dead clip
    // plays out) and nothing else of it runs. Nothing for a live or destroyed unit.
    void stepBody();
    virtual void AttackTarget();
    // True when the target is absent, destroyed or dead.
    virtual bool TargetisDead();
    virtual double GetAttack();
    virtual bool DodgeHit();
    // The visual of a hit of 0 or less.
    virtual void dodgeDamage() {}
    virtual void SetDamage(double damage, int damageType, int minusDefense);
    virtual double GetDamage(double damage, int damageType, int minusDefense);
    virtual void PlayAttackSound() {}
    virtual void PlayDeadSound() {}
    virtual void updateHp() {}
    virtual void updateMp() {}
    virtual void updateSpeed() {}
    // World units of road still to walk to the castle, which "first along the road" searches
    // order by; infinite for a unit that walks no road.
    virtual float roadLeft() const { return std::numeric_limits<float>::infinity(); }

    // False, changing nothing, for the current state or a state without a handler.
    bool ChangeState(int state);
    int currentState() const { return _currentState; }

    // HitPos, or the unit's own transform when the template gives none. For one call.
    engine::Transform& getHitPos();
    // AttackStartPos, or the unit's own transform when the template gives none. For one call.
    engine::Transform& getAttackStartPos();

    // The three operations a unit's clips may call by event name ("setAttackDodged",
    // "setIsHit", "realAttackTarget"); a dead unit ignores them.
    void setAttackDodged(bool dodged) { _attackIsDodged = dodged; }
    void setIsHit() { _isHit = true; }
    void realAttackTarget() { AttackTarget(); }
    void animationEvent(const std::string& name);

    // Row attacker - 1, column target - 1; 0 (logged) for an element outside 1 to 5.
    static int GetWuXingRelation(int a, int b);
    // Whether `point` lies in the ellipse of half-axes ra (x) and rb (z) around `centre`; y is
    // ignored. A half-axis of 0 or less (or not a number) admits the centre only.
    static bool ellipseInner(engine::Vector3 centre, engine::Vector3 point, float ra, float rb);
    // The height a unit stands at depth `z` on the map: units nearer the bottom of the screen
    // stand higher, so they are drawn over those behind them.
    static float depthHeight(float z) { return (z + 5.4f) / -10.8f + 1.0f; }
    // The eight-way direction of (x2 - x1, y2 - y1): 0 for 22.5 to 67.5 degrees
    // counter-clockwise from +x, 1 for the next 45 degrees, ... 7 for 337.5 to 22.5.
    static int getDir(float x1, float y1, float x2, float y2);

    double hp() const { return _hp; }
    void setHp(double value);
    double mp() const { return _mp; }
    void setMp(double value);
    float speed() const { return _speed; }
    // Writes the base speed (recorded changes still apply) and tells updateSpeed.
    void setSpeed(float value);
    // A buff's change of speed, told to updateSpeed; removeSpeedChange takes out exactly it.
    Attribute<float>::Token addSpeedChange(float delta);
    // A buff's factor over the speed (a slow or a stop), told to updateSpeed; removeSpeedChange
    // takes out exactly it.
    Attribute<float>::Token addSpeedFactor(float factor);
    void removeSpeedChange(Attribute<float>::Token token);
    const Attribute<float>& speedAttribute() const { return _speed; }

    // The listeners of OnceDamage: each damage amount after defence, before it is subtracted.
    // The key removes the listener again.
    int addOnceDamage(std::function<void(double)> listener);
    void removeOnceDamage(int key);

    // A callback into `method` of this unit that is skipped once the unit was destroyed.
    template <class Self, class... Args>
    std::function<void(Args...)> callback(void (Self::*method)(Args...)) {
        return guardedCall<Self, Args...>(std::static_pointer_cast<Self>(shared_from_this()), method,
                                          [](const Self& unit) { return unit.alive(); });
    }

    std::shared_ptr<flow::Level> level() const { return currentLevel.lock(); }
    // The battle the unit fights in: its level's, or the detached context for a unit that stands
    // in none. What the unit's steps draw comes from its random stream. For one call.
    BattleContext& battle() const;

    // What every step reads comes first, beside the component's own flags, so that a step
    // reads few cache lines of each unit.
    bool isDead = false;
    // Destruction has begun; the unit takes no more damage.
    bool isDestory = false;
    std::shared_ptr<BuffSlot> buffs;
    std::shared_ptr<SkillSlot> skills;
    UnitRef<GameEntity> target;

protected:
    int _currentState = -1;
    // Set by the start hook: the handlers are the unit's own (possibly overridden) operations.
    bool _stateHandlersReady = false;
    std::shared_ptr<UnitAnimation> _animation;

public:
    // Template data: the names of the anchors below the unit's object.
    std::string attackStartPosPath;
    std::string hitPosPath;

    int attackDodgeTime = 4;
    Attribute<int> attackInterval = 0;
    // Reach of the attack beyond both units' body sizes.
    Attribute<float> attackRange = 0.0f;
    int attackTime = 8;
    float bodySize = 0;
    // Percent points.
    Attribute<int> defense = 0;
    Attribute<int> dodge = 0;
    Attribute<float> findTargetRange = 0.0f;
    bool isFlying = false;
    bool invisibility = false;
    // 1 metal, 2 wood, 3 water, 4 fire, 5 earth.
    int WuXingID = 1;
    int id = 0;
    Attribute<int> magicDefense = 0;
    Attribute<double> maxAttack = 0.0;
    double maxHp = 0;
    double maxMp = 0;
    Attribute<double> minAttack = 0.0;
    std::weak_ptr<flow::Level> currentLevel;

protected:
    // Creation hook: the animation adapter and fresh slots.
    void awake() override;
    // Start hook: the state handlers, Init, then the attack timing check.
    void start() override;
    void onDestroy() override;

    // Whether `state` has a handler (idle, walk, attack and hit do, and a kind's own states)
    // from the start hook on.
    bool hasStateHandler(int state) const;
    // A kind's states beyond the four (a soldier's skill and teleport): whether it has `state`,
    // and its step in it. The four base states never come here.
    virtual bool hasOwnState(int /*state*/) const { return false; }
    virtual void ownStateHandler(int /*state*/) {}
    // Raises an attackInterval not above attackTime to attackTime + 1 (logged), so the attack
    // cycle can restart.
    void checkAttackTiming();
    // The animation adapter, or null with one log line per unit when the template has none.
    UnitAnimation* animation();
    // Moves the unit's clips on by one logic step.
    void stepAnimation();
    // The buffs' and then the skills' step; false when the unit is dead before or after them.
    bool stepBuffsAndSkills();
    // 3-D distance to `other`, and the reach it must be within to be hit: the attack range
    // beyond both units' body sizes.
    float distanceTo(const GameEntity& other) const;
    float reachOf(const GameEntity& other) const;

    int _attackIntervalCounter = 0;
    bool _attackIsDodged = false;
    bool _isHit = false;
    std::weak_ptr<engine::GameObject> AttackStartPos;
    std::weak_ptr<engine::GameObject> HitPos;
    double _hp = 0;
    double _mp = 0;
    Attribute<float> _speed = 0.0f;
    int _deadCounter = 0;
    int _hitStepCounter = 0;
    DamageListeners OnceDamage;

private:
    static const std::array<std::array<int, 5>, 5> Relation;

    engine::Transform& anchor(const std::weak_ptr<engine::GameObject>& link);

    bool missingAnimationLogged = false;
};

// "Present and alive": the unit exists (neither its component nor its object was destroyed)
// and is not dead.
inline bool isLive(const GameEntity& unit) {
    return unit.alive() && !unit.isDead;
}
inline bool isLive(const std::shared_ptr<GameEntity>& unit) {
    return unit && isLive(*unit);
}

} // namespace battle
