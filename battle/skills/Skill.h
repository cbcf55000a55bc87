#pragma once

#include "battle/units/GuardedCall.h"
#include "battle/units/TargetQuery.h"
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
    // The owner's rally point moved; kinds that keep summoned soldiers move them.
    virtual void rallPointChange() {}

    const ConfigProtobuf::SkillConfig& getInfo() const { return info; }
    // Never past MaxLv.
    void UpgradeLevel();
    bool UpgradeMaxLv() const { return level >= info.maxlv(); }
    // Steps of the cool-down at the current level.
    int getCD() const;
    // Fills areaTargets with the units within AttackArea of `position`.
    void findAttackAreaTarget(engine::Vector3 position);
    // The battle whose stream the damage rolls draw from: the owning unit's. For one call.
    virtual BattleContext& battle() const;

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
    // The release once the search found its targets: the cool-down starts, then the strike.
    void startRelease();
    // `area` with the skill's element and flying tests.
    TargetQuery withTests(TargetQuery area) const;
    // What `query` finds among the units of the row's findTargetType (1 towers, 2 monsters,
    // 3 soldiers, 4 the hero) of the owner's level, appended to `list`; nothing for another type
    // or without a level.
    void search(const TargetQuery& query, std::vector<UnitRef<GameEntity>>& list);

private:
    // Reused by every search.
    std::vector<std::shared_ptr<GameEntity>> found;
};

} // namespace battle
