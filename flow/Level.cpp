#include "flow/Level.h"

#include "battle/effects/EffectManager.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {

void Level::awake() {
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

void Level::Init() {
    if (!_pb) {
        spdlog::error("Level::Init({}): no configuration store", id);
        return;
    }
    try {
        const auto& map = _pb->getMapData(id);
        gold = map.gold();
        life = map.life();
    } catch (const std::exception& e) {
        spdlog::error("Level::Init({}): {}", id, e.what());
    }
}

void Level::AddGold(int value) {
    const std::int64_t boostEnd = data::GameGlobalData::GetStatusTime(data::BuffType::DoubleGoldDuration);
    if (boostEnd >= 1 && boostEnd > GameControl::ServerTime()) {
        value *= 2;
    }
    gold += value;
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::gold_change);
}

void Level::holdBundleOf(const std::string& path) {
    library::AssetBundleLoader::holdBundleOf(gameObjectPtr(), path);
}

void Level::MinusGold(int value) {
    gold = std::max(gold - value, 0);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::gold_change);
}

void Level::AddTower(const std::shared_ptr<battle::Tower>& tower) {
    Towers.push_back(tower);
    _tTree.addTower(tower);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::towerNum_change);
}

void Level::RemoveTower(const std::shared_ptr<battle::Tower>& tower) {
    _tTree.removeTower(tower);
    std::erase(Towers, tower);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::towerNum_change);
}

void Level::AddEnemy(const std::shared_ptr<battle::Enemy>& enemy) {
    Enemies.push_back(enemy);
}

void Level::AddSolider(const std::shared_ptr<battle::Soldier>& soldier) {
    Soldiers.push_back(soldier);
}

void Level::MinusLife(int value) {
    life = std::max(life - value, 0);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::life_change);
}

void Level::OnFrameUpdate() {
    if (isFinish) {
        return;
    }
    stepWaves();
    stepUnits();
}

void Level::stepUnits() {
    // Each list from its end, so taking out the current unit skips no other; a unit appended to
    // a list while it is walked is first ticked in the next step. Units are held for their call:
    // a tick may grow the list.
    for (std::size_t i = Towers.size(); i-- > 0;) {
        const std::shared_ptr<battle::Tower> tower = Towers[i];
        if (tower->isDead) {
            RemoveTower(tower);
        } else {
            tower->OnFrameUpdate();
        }
    }
    for (std::size_t i = Soldiers.size(); i-- > 0;) {
        const std::shared_ptr<battle::Soldier> soldier = Soldiers[i];
        if (soldier->isDead) {
            _deadGameEntities.push_back(soldier);
            Soldiers.erase(Soldiers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            soldier->OnFrameUpdate();
        }
    }
    if (const std::shared_ptr<battle::Hero> hero = Hero_; hero && !hero->isDead) {
        hero->OnFrameUpdate();
    }
    for (std::size_t i = Enemies.size(); i-- > 0;) {
        const std::shared_ptr<battle::Enemy> enemy = Enemies[i];
        if (enemy->isDead) {
            AddGold(enemy->getDeadGold());
            _deadGameEntities.push_back(enemy);
            Enemies.erase(Enemies.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            enemy->OnFrameUpdate();
        }
    }
    for (std::size_t i = _deadGameEntities.size(); i-- > 0;) {
        const std::shared_ptr<battle::GameEntity> dead = _deadGameEntities[i];
        if (dead->DeadHandler()) {
            std::erase(_deadGameEntities, dead);
        }
    }
}

void Level::Dispose() {
    const auto destroyLiving = [](auto& units) {
        for (const auto& unit : std::vector(units)) {
            if (battle::isLive(unit)) {
                unit->DestroySelf();
            }
        }
        units.clear();
    };
    for (const auto& holder : TowerHolders) {
        if (holder && holder->alive()) {
            engine::GameObject::destroy(holder->gameObjectPtr());
        }
    }
    destroyLiving(Towers);
    _tTree.clear();
    destroyLiving(Soldiers);
    if (battle::isLive(Hero_)) {
        Hero_->DestroySelf();
    }
    destroyLiving(Enemies);
    for (const auto& dead : std::vector(_deadGameEntities)) {
        dead->DestroySelf();
    }
    _deadGameEntities.clear();
    battle::EffectManager::removeAll();
}

} // namespace flow
