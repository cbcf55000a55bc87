#pragma once

#include "battle/units/GameEntity.h"
#include "battle/units/UnitRef.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace flow {
class MoveAgent;
}

namespace battle {

class HpMpBar;
class Tower;

// The numbers a soldier kind fixes in code: no table is read for soldiers.
struct SoldierStats {
    int id = 0;
    double hp = 0;
    double minAttack = 0;
    double maxAttack = 0;
    int attackTime = 0;
    int attackDodgeTime = 0;
    int attackInterval = 0;
    float attackRange = 0;
    float findTargetRange = 0;
    int defense = 0;
    int magicDefense = 0;
    float speed = 0;
    int wuXing = 1;
    int damageType = 0;
    bool findFly = false;
};

// The base of every foot unit on the player's side: the squads of the barracks, and the soldiers
// tower skills and the guard skill summon. It stands where it was put, looks for the nearest
// monster within its search range, walks up to it, blocks it and fights it in a fixed attack
// cycle; then it stands idle where it is and looks again. Only the rally flag (through its
// barracks) or a teleport moves it otherwise. A tap shows its information. The level ticks it
// and, once dead, keeps its body for 45 steps before removing it.
class Soldier : public GameEntity, public engine::IPointerClickHandler {
public:
    // The body stays this many death steps.
    static constexpr int kDeadSteps = 45;
    static constexpr float kBodySize = 0.125f;
    // A teleport lands within half of this of its point, along x and along z.
    static constexpr float kTeleportSpread = 5.0f;

    // Set-up: the bar, the mover, the attributes and skills, the SoldierHp boost, idle.
    void Init() override;
    void idleHandler() override;
    void walkHandler() override;
    // The nearest monster within findTargetRange that fights no other soldier, else the
    // nearest one that does; of equal distances the later in the level's list. Dead, invisible
    // and (without findFly) flying monsters never count.
    std::shared_ptr<GameEntity> FindTarget() override;
    void attackHandler() override;
    // One step of the attack cycle; the cycle ends when the counter reaches or passes the
    // interval, so a shortened interval never stalls the soldier.
    void AttackAction() override;
    // Counts the body's steps; destroys it and reports true on the 45th call, at once for a
    // soldier destroyed already.
    bool DeadHandler() override;
    void SetIdel() override;
    void SetWalk() override;
    // Dead, with its clip and sound, but not destroyed: the body stays.
    void SetDead() override;
    // The roll with the element relation, 0 when dodged, handed to createAttackEffect.
    void AttackTarget() override;
    void dodgeDamage() override { createDodgedEffect(); }
    void PlayDeadSound() override;
    void updateHp() override;

    void OnPointerClick(engine::PointerEventData& data) override;
    // The plain soldier's attributes from its `level`; every kind replaces it.
    virtual void updateAttr();
    // Puts the soldier's skills in its slot; the base has none.
    virtual void updateSkill() {}
    virtual void TeleportToPosHandler();
    // The first skill clip and the skill state.
    virtual void SetSkill();
    virtual void skillHandler();
    // One step of the skill cycle; it ends when the counter reaches or passes the interval.
    virtual void SkillAction();
    // Releases the skill at releaseSkillIndex, when the slot holds one there.
    virtual void SkillToTarget();
    virtual void createDodgedEffect();
    // Delivers one hit: at once in the base.
    virtual void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target);

    // Sends the soldier to a random spot around `teleportPos` at its next step.
    void Teleport(engine::Vector3 teleportPos);
    // x from centre.x ± sizeW / 2 (drawn first), z from centre.z ± sizeH / 2, height 0; from the
    // battle's stream.
    engine::Vector3 randomPos(engine::Vector3 centerPos, float sizeW, float sizeH);
    // `pos` moved `len` along +x when dirX < 0, else along -x: the side the soldier stands on.
    static engine::Vector3 modifePos(engine::Vector3 pos, float dirX, float len);

    std::shared_ptr<HpMpBar> _bar;
    std::shared_ptr<flow::MoveAgent> agent;
    int skillAttackInterval = 0;
    int skillAttackTime = 0;
    // -1: the skill state releases nothing.
    int releaseSkillIndex = -1;
    // Read only by the plain soldier's attributes; a template value.
    int level = 1;
    // The tower whose skill summoned the soldier; not read by soldiers.
    UnitRef<Tower> t;
    bool _isBlock = false;
    int DamageType = 0;
    bool findFly = false;
    engine::Vector3 _teleportPos;
    int _skillIntervalCounter = 0;

protected:
    void onDestroy() override;
    // The skill and teleport states.
    bool hasOwnState(int state) const override;
    void ownStateHandler(int state) override;

    // The kind's fixed numbers: attributes, speed (copied to the mover), not dead, no velocity.
    void applyStats(const SoldierStats& stats);
    // Mirrors the soldier to look at `other`: x scale -1 when it stands further left.
    void faceTowards(const GameEntity& other);
    // The idle state's choice: within reach it faces `opponent` and attacks, else it walks up.
    void attackOrWalk(const GameEntity& opponent);
    std::shared_ptr<Soldier> selfSoldier() { return std::static_pointer_cast<Soldier>(shared_from_this()); }
    // The running level; the field `level` hides the unit base's accessor.
    std::shared_ptr<flow::Level> runningLevel() const { return currentLevel.lock(); }
    // Whether the skill state's target is near enough: findTargetRange beyond both body sizes.
    bool inSkillRange(const GameEntity& other) const;
    // A homing shot of the template at `path` from the attack start point, carrying the damage
    // to `target` on arrival.
    void launchHomingShot(const std::string& path, double damage, int damageType,
                          const std::shared_ptr<GameEntity>& self, const std::shared_ptr<GameEntity>& target);

    engine::Vector3 velocity;

private:
    // Reused by every search, so a step does not allocate; empty between searches.
    std::vector<std::shared_ptr<GameEntity>> found;
};

} // namespace battle
