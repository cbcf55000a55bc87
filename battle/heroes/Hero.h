#pragma once

#include "battle/units/GameEntity.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "library/ai/BlackBoard.h"
#include "library/ai/Facts.h"
#include "library/ai/IGoap.h"

#include <any>
#include <memory>
#include <string>

namespace data {
class PBData;
}

namespace flow {
class MoveAgent;
}

namespace battle {

class Enemy;
class HeroGoapAgent;
class HpMpBar;

// The unit the player directs. It has no state handlers: its planning agent (on the same object)
// chooses what it does each logic step from the world state, goals and blackboard the hero
// gives it. A tap selects it; the next tap on the road orders a walk there. Its attributes come
// from its hero row and saved stars. Killed, it records the time for its revival; the world
// map's copy (inBattleScenen false) stands for show only.
class Hero : public GameEntity, public library::IGoap, public engine::IPointerClickHandler {
public:
    static inline const std::string kMoveToPos = "moveToPos";
    static inline const std::string kMovePos = "movePos";
    static constexpr float kBodySize = 0.5f;

    // Records the death time unless the game took the hero off (heroRest), then dies at once.
    void SetDead() override;
    // Buffs, skills, one planning step, clips, height; nothing of the state handlers.
    void OnFrameUpdate() override;
    // The roll with the element relation, 0 when dodged, always of damage type 3.
    void AttackTarget() override;
    void dodgeDamage() override { createDodgedEffect(); }
    void updateHp() override;

    library::BlackBoard& GetBlackBoard() override { return bb; }
    void planFailed(const library::Facts& failedGoal) override;
    void planFound(const library::Facts::Entry& /*goal*/, const library::GoapPlan& /*actions*/) override {}
    void actionsFinished() override { stopMove(); }
    void planAborted(library::GoapAction& /*aborter*/) override { stopMove(); }
    // Walks towards the live target, else towards the action's own candidate; true once within
    // reach (or with nothing to reach), with the action marked in range.
    bool moveAgent(library::GoapAction& nextAction) override;
    std::shared_ptr<library::IAgent> Agent() const override { return _agentOf.lock(); }
    void setAgent(const std::shared_ptr<library::IAgent>& agent) override { _agentOf = agent; }
    void OnPointerClick(engine::PointerEventData& data) override;
    // Every kind's attributes; heals to the new maximum.
    virtual void updateAttr() {}
    library::Facts getWorldState() override;
    library::Facts createGoalState() override = 0;
    virtual void createDodgedEffect();
    // Delivers one hit: at once in the base.
    virtual void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target);

    void stopMove();
    // The player's order to walk to a road point. Before the agent started the order waits on
    // the blackboard, which the first planning reads.
    virtual void moveToPos(engine::Vector3 position);
    // Off the field without a death time.
    void heroRest();
    void levelChangeFun(const std::string& eventName, std::any& payload);
    // Only an int payload equal to the hero's id counts.
    void heroUpgradeStarFun(const std::string& eventName, std::any& payload);

    // The monster the hero would fight: the nearest live ground monster within findTargetRange
    // (invisible ones too; of equal distances the later in the level's list). Changes nothing.
    std::shared_ptr<Enemy> findFoe() const;
    // Whether a walk order is pending on the blackboard.
    bool walkPending() const;
    // Mirrors the hero to look at x: scale x -1 when x lies further left.
    void faceTowards(float x);
    // One step of the mover towards `point` with the walk clip.
    void walkTowards(engine::Vector3 point);
    bool withinReach(const GameEntity& other) const { return distanceTo(other) <= reachOf(other); }
    void playAttackClip();
    void playSkillClip(int number);
    std::shared_ptr<flow::Level> runningLevel() const { return currentLevel.lock(); }
    std::shared_ptr<Hero> selfHero() { return std::static_pointer_cast<Hero>(shared_from_this()); }

    std::shared_ptr<HpMpBar> _bar;
    std::shared_ptr<flow::MoveAgent> agent;
    std::shared_ptr<HeroGoapAgent> _goapAgent;
    std::shared_ptr<data::PBData> _pb;
    bool inBattleScenen = true;
    library::Facts _worldState;
    library::BlackBoard bb;
    bool isRest = false;
    engine::Vector3 velocity;

protected:
    void awake() override;
    // The mover, store, agent and bar, then Init; a world-map copy only lets go of its events.
    // A template without agent, collider or store still gets a hero (each logged).
    void start() override;
    void onDestroy() override;

    // BaseMultiple + UpgradeStarMultiple x stars of the hero's row, in single precision; 1
    // (logged) without a store or row.
    float starFactor();
    // attackInterval, with attackTime at half and attackDodgeTime at a quarter of it, each
    // rounded half to even.
    void setAttackTiming(int interval);
    // The kinds' common settings after their attributes.
    void standReady();

private:
    void removeListeners();

    std::weak_ptr<library::IAgent> _agentOf;
};

} // namespace battle
