/*
 * Sets the attributes of hero 1 and turns lost health into two permissions for his soldiers.
 * SetDamage adds up the losses and raises flags on the blackboard, getWorldState passes those
 * flags to the planning as facts, and createGoalState asks for the matching actions while the
 * level has enemies.
 */
#include "battle/heroes/HeroCaptainTen.h"

#include "battle/BattleContext.h"
#include "flow/Level.h"
#include "flow/level/MoveAgent.h"

namespace battle {

void HeroCaptainTen::Init() {
    id = 1;
    // Needs the id set above, because starFactor looks up the hero's row and stars by it.
    updateAttr();
    standReady();
    // Drawn after the speed, anew at each revival.
    WuXingID = battle().random().range(1, 6);
    if (agent) {
        agent->speed = speed();
    }
    bb.AddData(kCanSummonSoldier, false);
    bb.AddData(kCanSoldierAsssault, false);
    SetIdel();
}

void HeroCaptainTen::updateAttr() {
    const float b = starFactor();
    // A factor of 1.5 gives 380 health and an attack of 37.5 to 57.5.
    maxHp = 20.0f * b + 350.0f;
    setHp(maxHp);
    minAttack = 5.0f * b + 30.0f;
    maxAttack = 5.0f * b + 50.0f;
    defense = 20;
    magicDefense = 0;
    dodge = 10;
    setAttackTiming(30);
    attackRange = 2.0f;
    findTargetRange = 5.0f;
    // Written directly: the walking pace is the mover's, taken only in Init.
    _speed = battle().random().range(0.08f, 0.1f);
    standReady();
}

library::Facts HeroCaptainTen::getWorldState() {
    // Called for its effect on _worldState, which it clears and fills; the two facts are added to
    // that same object.
    Hero::getWorldState();
    _worldState.set("canSummon", bb.GetDataAs<bool>(kCanSummonSoldier).value_or(false));
    _worldState.set("canSoldierAsssault", bb.GetDataAs<bool>(kCanSoldierAsssault).value_or(false));
    return _worldState;
}

library::Facts HeroCaptainTen::createGoalState() {
    _goal.clear();
    if (walkPending()) {
        // The pending order shows as true in the world state, so aiming for false makes carrying
        // it out a goal.
        _goal.set(kMoveToPos, false);
    }
    const auto lvl = runningLevel();
    const bool monsters = lvl && !lvl->GetEnemies().empty();
    if (monsters) {
        _goal.set("SummonSoldier", true);
        _goal.set("SoldierAssault", true);
        _goal.set("killEnemy", true);
    }
    _goal.set("idle", true);
    return _goal;
}

void HeroCaptainTen::SetDamage(double damage, int damageType, int minusDefense) {
    const double before = hp();
    Hero::SetDamage(damage, damageType, minusDefense);
    if (isDead) {
        _totalDamage = 0;
        return;
    }
    // Counts health really lost, after whatever the base made of the damage. Healing between hits
    // does not lower the sum.
    _totalDamage += before - hp();
    // With maxHp 380 the mark is about 38: two losses of 20 reach it, and the surplus of 2 is
    // dropped. A single loss of 100 also counts once.
    if (_totalDamage >= maxHp * 0.10000000149011612) {
        _totalDamage = 0;
        bb.AddData(kCanSummonSoldier, true);
        if (++_summonCount == kSummonsPerAssault) {
            _summonCount = 0;
            bb.AddData(kCanSoldierAsssault, true);
        }
    }
}

} // namespace battle
