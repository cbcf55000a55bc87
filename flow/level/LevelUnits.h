#pragma once

#include "battle/towers/TowerTree.h"
#include "battle/units/TargetQuery.h"
#include "battle/units/UnitGrid.h"
#include "battle/units/UnitRef.h"
#include "battle/units/WalkList.h"

#include <array>
#include <memory>
#include <vector>

namespace battle {
class Enemy;
class GameEntity;
class Hero;
class Soldier;
class Tower;
} // namespace battle

namespace flow {

class LevelEconomy;

// The unit lists a target search can look through.
enum class UnitKind { Towers, Monsters, Soldiers, Hero };

// Whether a monster may make another under the battle's cap of monsters made by monsters;
// FirstFull is the battle's first refusal, so the refusal is told once.
enum class SummonSlot { Free, Full, FirstFull };

// The units of one battle, in the order they were registered, with the towers also filed in the
// tower tree. A unit is listed once and set up (its start hook) when it joins, so it acts from its
// first logic step whatever the frame rate. Any tick may add or remove any unit: a unit that
// dies stays listed, readable, until the walk of its list takes it out.
class LevelUnits final {
public:
    // Appends the tower, files it in the tree and raises "towerNum_change". False (logged),
    // changing nothing, for a tower listed already.
    bool AddTower(const std::shared_ptr<battle::Tower>& tower);
    // Takes the tower out of the tree and the list and raises "towerNum_change"; false when it
    // is not listed.
    bool RemoveTower(const std::shared_ptr<battle::Tower>& tower);
    // The level ticks the monster or soldier from then on; false (logged) for one listed already.
    bool AddEnemy(const std::shared_ptr<battle::Enemy>& enemy);
    bool AddSolider(const std::shared_ptr<battle::Soldier>& soldier);
    void setHero(const std::shared_ptr<battle::Hero>& hero);
    // Whether one more monster made by a monster fits under `cap` in this battle.
    SummonSlot summonSlot(int cap);
    // Counts a monster made by a monster; once it is made, after summonSlot gave Free.
    void takeSummonSlot() { ++_summonCount; }
    int summonCount() const { return _summonCount; }

    const battle::WalkList<battle::Tower>& towers() const { return Towers; }
    const battle::WalkList<battle::Enemy>& enemies() const { return Enemies; }
    const battle::WalkList<battle::Soldier>& soldiers() const { return Soldiers; }
    // Null once the hero was destroyed.
    std::shared_ptr<battle::Hero> hero() const;
    // Dead soldiers and monsters until their death handling is done.
    const battle::WalkList<battle::GameEntity>& dying() const { return _deadGameEntities; }
    battle::TowerTree& tTree() { return _tTree; }
    const battle::TowerTree& tTree() const { return _tTree; }

    // The one search of the unit lists, for towers, skills, soldiers and heroes: what `query`
    // finds among the units of `kind`, in its order, into `out` (cleared first). Answered from a
    // grid of the list rebuilt at its first search in each step, which takes in the units that
    // join after that.
    void find(UnitKind kind, const battle::TargetQuery& query,
              std::vector<std::shared_ptr<battle::GameEntity>>& out);
    // The first unit find would give, or null.
    std::shared_ptr<battle::GameEntity> findOne(UnitKind kind, const battle::TargetQuery& query);
    // The grids are rebuilt at their next search; the level calls it at the start of each step.
    void beginStep();

    // The units' part of a logic step: the towers, the soldiers, the hero and the monsters, each
    // list from its last unit to its first; a dead unit leaves its list (a dead monster paying
    // its gold into `economy`), dead soldiers and monsters go to their death handling, which
    // runs last.
    void step(LevelEconomy& economy);
    // Destroys every unit not destroyed yet, the dead ones included, and forgets them all.
    void dispose();

private:
    // One list's grid and whether it must be rebuilt before its next search.
    struct SearchGrid {
        battle::UnitGrid grid;
        bool stale = true;
    };

    template <class Unit>
    bool join(battle::WalkList<Unit>& list, UnitKind kind, const std::shared_ptr<Unit>& unit,
              const char* name);
    // The grid of `kind`, rebuilt from its list when stale.
    battle::UnitGrid& gridOf(UnitKind kind);

    battle::WalkList<battle::Tower> Towers;
    battle::WalkList<battle::Enemy> Enemies;
    battle::WalkList<battle::Soldier> Soldiers;
    battle::UnitRef<battle::Hero> Hero_;
    battle::WalkList<battle::GameEntity> _deadGameEntities;
    battle::TowerTree _tTree;
    // By UnitKind.
    std::array<SearchGrid, 4> grids;
    int _summonCount = 0;
    bool _summonsRefused = false;
};

} // namespace flow
