#include "flow/level/LevelUnits.h"

#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "data/GameLogicEventConst.h"
#include "flow/level/LevelEconomy.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <array>
#include <vector>

namespace flow {
namespace {

using battle::WalkOn;
using data::GameLogicEventConst;

// Ticks the living units of `list` from the last; a dead one leaves the list after `onDead`, and
// so does one whose object was destroyed without its death.
template <class Unit, class OnDead>
void stepLiving(battle::WalkList<Unit>& list, OnDead onDead) {
    list.walkFromLast([&](Unit& unit) {
        if (!battle::isLive(unit)) {
            onDead(std::static_pointer_cast<Unit>(unit.shared_from_this()));
            return WalkOn::RemoveThis;
        }
        unit.OnFrameUpdate();
        return WalkOn::Next;
    });
}

template <class Unit>
void destroyAll(battle::WalkList<Unit>& list) {
    // A copy: a unit's removal may reach back into the lists.
    const std::vector<std::shared_ptr<Unit>> units(list.begin(), list.end());
    list.clear();
    for (const auto& unit : units) {
        unit->DestroySelf();
    }
}

} // namespace

template <class Unit>
bool LevelUnits::join(battle::WalkList<Unit>& list, UnitKind kind, const std::shared_ptr<Unit>& unit,
                      const char* name) {
    if (!unit) {
        return false;
    }
    if (!list.add(unit)) {
        spdlog::error("Level: the {} {} ({}) is registered already", name, unit->id,
                      unit->gameObject().name());
        return false;
    }
    // Searchable at once, after every unit registered before it; a stale grid takes it in when
    // it is rebuilt.
    if (SearchGrid& searched = grids[static_cast<std::size_t>(kind)]; !searched.stale) {
        searched.grid.insert(unit);
    }
    return true;
}

bool LevelUnits::AddTower(const std::shared_ptr<battle::Tower>& tower) {
    if (!join(Towers, UnitKind::Towers, tower, "tower")) {
        return false;
    }
    _tTree.addTower(tower);
    library::EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
    tower->startNow();
    return true;
}

bool LevelUnits::RemoveTower(const std::shared_ptr<battle::Tower>& tower) {
    if (!tower || !Towers.remove(tower.get())) {
        return false;
    }
    _tTree.removeTower(tower);
    library::EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
    return true;
}

bool LevelUnits::AddEnemy(const std::shared_ptr<battle::Enemy>& enemy) {
    if (!join(Enemies, UnitKind::Monsters, enemy, "monster")) {
        return false;
    }
    enemy->startNow();
    return true;
}

bool LevelUnits::AddSolider(const std::shared_ptr<battle::Soldier>& soldier) {
    if (!join(Soldiers, UnitKind::Soldiers, soldier, "soldier")) {
        return false;
    }
    soldier->startNow();
    return true;
}

std::shared_ptr<battle::Hero> LevelUnits::hero() const {
    return Hero_.get();
}

void LevelUnits::setHero(const std::shared_ptr<battle::Hero>& hero) {
    Hero_ = hero;
    grids[static_cast<std::size_t>(UnitKind::Hero)].stale = true;
    if (hero) {
        hero->startNow();
    }
}

SummonSlot LevelUnits::summonSlot(int cap) {
    if (_summonCount < cap) {
        return SummonSlot::Free;
    }
    if (_summonsRefused) {
        return SummonSlot::Full;
    }
    _summonsRefused = true;
    return SummonSlot::FirstFull;
}

battle::UnitGrid& LevelUnits::gridOf(UnitKind kind) {
    SearchGrid& searched = grids[static_cast<std::size_t>(kind)];
    if (!searched.stale) {
        return searched.grid;
    }
    searched.stale = false;
    switch (kind) {
    case UnitKind::Towers:
        searched.grid.rebuild(Towers);
        break;
    case UnitKind::Monsters:
        searched.grid.rebuild(Enemies);
        break;
    case UnitKind::Soldiers:
        searched.grid.rebuild(Soldiers);
        break;
    case UnitKind::Hero:
        searched.grid.rebuild(std::array{Hero_.get()});
        break;
    }
    return searched.grid;
}

void LevelUnits::find(UnitKind kind, const battle::TargetQuery& query,
                      std::vector<std::shared_ptr<battle::GameEntity>>& out) {
    gridOf(kind).find(query, out);
}

std::shared_ptr<battle::GameEntity> LevelUnits::findOne(UnitKind kind, const battle::TargetQuery& query) {
    return gridOf(kind).findOne(query);
}

void LevelUnits::beginStep() {
    for (SearchGrid& searched : grids) {
        searched.stale = true;
    }
}

void LevelUnits::step(LevelEconomy& economy) {
    stepLiving(Towers, [this](const std::shared_ptr<battle::Tower>& tower) {
        _tTree.removeTower(tower);
        library::EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
    });
    // A soldier destroyed already (its barracks went, a guard's life ran out) has no body to keep.
    stepLiving(Soldiers, [this](const std::shared_ptr<battle::Soldier>& soldier) {
        if (soldier->alive() && !soldier->isDestory) {
            _deadGameEntities.add(soldier);
        }
    });
    if (const std::shared_ptr<battle::Hero> hero = Hero_.get(); hero && !hero->isDead) {
        hero->OnFrameUpdate();
    }
    // A monster killed or arrived at the castle pays its gold here, once: it leaves the list
    // in the same step.
    stepLiving(Enemies, [&](const std::shared_ptr<battle::Enemy>& enemy) {
        if (enemy->isDead) {
            economy.AddGold(enemy->getDeadGold());
        }
        _deadGameEntities.add(enemy);
    });
    // A body plays its dead clip while it waits.
    _deadGameEntities.walkFromLast([](battle::GameEntity& dead) {
        dead.stepBody();
        return dead.DeadHandler() ? WalkOn::RemoveThis : WalkOn::Next;
    });
}

void LevelUnits::dispose() {
    destroyAll(Towers);
    _tTree.clear();
    destroyAll(Soldiers);
    if (const std::shared_ptr<battle::Hero> hero = Hero_.get()) {
        hero->DestroySelf();
    }
    Hero_.reset();
    destroyAll(Enemies);
    destroyAll(_deadGameEntities);
    // The grids let go of the units too.
    for (SearchGrid& searched : grids) {
        searched = SearchGrid();
    }
}

} // namespace flow
