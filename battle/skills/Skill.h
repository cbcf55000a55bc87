#pragma once

#include "battle/units/GuardedCall.h"
#include "battle/units/UnitRef.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace battle {

class BattleContext;
class GameEntity;

// A timed ability of a unit (tower, soldier, hero): it counts down its cool-down and, while
// automatic release is on, releases itself when ready: it searches targets by its
// configuration row, starts the cool-down and strikes. Kinds override the strike or a hook;
// active skills override the search and the release. Held by the unit's SkillSlot.
class Skill : public std::enable_shared_from_this<Skill> {
public:
    // Fetches the row of `id` from the configuration store; an id it lacks throws its lookup
    // error.
    Skill(int id, int level, const std::shared_ptr<GameEntity>& release);
    virtual ~Skill();
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    virtual float getAttackRange();
    // A fresh draw at every call: (1 + 0.1 level) × [MinAttack, MaxAttack].
    virtual double getAttack();
    // The price of the next level.
    virtual double getUpgraderCostGold();
    virtual int getFindTargetCount();
    // Ends the skill for good: the owner and both target lists are dropped.
    virtual void Finish();
    // True when it was released: not finished, not cooling, and the search found targets.
    virtual bool ReleaseSkill();
    virtual void FindTarget();
    // The strike; the base attacks the targets.
    virtual void BeforeAttack();
    virtual void SingleAttack(const std::shared_ptr<GameEntity>& target);
    virtual void AfterAttack() {}
    virtual void AttackAreaTarget();
    virtual void AttackTarget();
    virtual void releaseBuff(const std::shared_ptr<GameEntity>& /*target*/) {}
    virtual void OnFrameUpdate();

    const ConfigProtobuf::SkillConfig& getInfo() const { return info; }
    // Never past MaxLv.
    void UpgradeLevel();
    bool UpgradeMaxLv() const { return level >= info.maxlv(); }
    // Steps of the cool-down at the current level.
    int getCD() const;
    // Fills areaTargets with the units within AttackArea of `position`.
    void findAttackAreaTarget(engine::Vector3 position);
    // The battle of the owning unit, whose stream the damage rolls draw from. For one call.
    BattleContext& battle() const;

    // A callback for an effect into `method` of this skill; skipped once the skill finished or
    // was dropped.
    template <class Self, class... Args>
    std::function<void(Args...)> callback(void (Self::*method)(Args...)) {
        return guardedCall<Self, Args...>(std::static_pointer_cast<Self>(shared_from_this()), method,
                                          [](const Self& skill) { return !skill.isFinish; });
    }

    int coolingTimeCounter = 0;
    int ID = 0;
    ConfigProtobuf::SkillConfig info;
    bool isCooling = false;
    bool isFinish = false;
    bool isAutoRelease = true;
    // No defence applies; no kind changes it.
    int DamageType = 3;
    int level = 0;
    // The element a target must have; -1 accepts every element.
    int findWuXingType = -1;
    bool findIsFly = true;
    UnitRef<GameEntity> release;
    std::vector<UnitRef<GameEntity>> targets;
    std::vector<UnitRef<GameEntity>> areaTargets;

protected:
    // Drops the destroyed entries of `list` and sorts the rest by distance to `point`; equal
    // distances keep their order.
    void sortTarget(std::vector<UnitRef<GameEntity>>& list, engine::Vector3 point);
    // The live unit of `list` nearest to the owner (the earliest of equals) when it lies within
    // getAttackRange(); null otherwise.
    template <class List>
    std::shared_ptr<GameEntity> findOneMinDistanceTarget(const List& list);
    // Appends the units of the search type to `list`; with `oneOnly` (a count of 1) towers give
    // the owner alone and monsters the nearest one in range.
    void addCandidates(std::vector<UnitRef<GameEntity>>& list, bool oneOnly);
    // Whether `unit` passes the element and flying tests of the search.
    bool accepts(const GameEntity& unit) const;

private:
    struct Ranked {
        float distance;
        std::size_t order;
        std::shared_ptr<GameEntity> unit;
    };
    // Reused by every sort.
    std::vector<Ranked> ranked;
};

} // namespace battle
