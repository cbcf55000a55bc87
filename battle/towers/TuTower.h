#pragma once

#include "battle/towers/Tower.h"
#include "battle/units/UnitRef.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {

class Soldier;

// The barracks: a tower that never shoots but keeps a squad of up to three soldiers at its rally
// point, sending new ones for the fallen once per attack interval, and moves them at once when
// the rally flag sets a new point. Its kinds differ only in the soldier they send.
class TuTower : public Tower {
public:
    static constexpr int kSquad = 3;
    // Soldiers are sent within half of this of the rally point, along x and along z.
    static constexpr float kSpread = 0.5f;
    static inline const std::string kSoldierFolder = "assets/gamelogic/res/prefab/soldier/";

    // The tower's attributes, then the soldier it sends: attackInterval is the sending period and
    // attackRange bounds where the flag may be dropped.
    void updateAttr() override;
    // Straight into the sending state; no target is ever searched.
    void idleHandler() override;
    // The sending cycle: at step attackTime the gone and dead leave the squad and new soldiers
    // fill it up to three; the cycle restarts when the counter reaches or passes the interval.
    void attackHandler() override;
    // Every living member to a fresh spot around the new rally point.
    void RallPointChange() override;
    // The tower with its squad: the living members vanish at once. Also for a tower destroyed
    // already.
    void DestroySelf() override;

    // x from centre.x ± sizeW / 2 (drawn first), z from centre.z ± sizeH / 2, height 0; from the
    // battle's stream.
    engine::Vector3 randomPos(engine::Vector3 centerPos, float sizeW, float sizeH);

    // The members this tower sent and still tracks, held weakly: the level owns them.
    std::vector<UnitRef<Soldier>> Soldiers;
    std::string soldierPath;

protected:
    // The soldier template's file name under kSoldierFolder.
    virtual const char* soldierFile() const { return "zhanshi.prefab"; }

private:
    // One new member at the rally point, registered with the level; false when none was made.
    bool sendSoldier();
};

} // namespace battle
