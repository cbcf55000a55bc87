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
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/level/CurveMeshBuilder.h"
#include "flow/level/Wave.h"
#include "flow/platform/AnalyticsLog.h"
#include "flow/platform/AnalyticsNames.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIName.h"
#include "screens/battle/GameOverUI.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {
namespace {

using data::GameLogicEventConst;

// The map colour on the object's mesh renderer, for this renderer only.
void colour(engine::GameObject& object, const ConfigProtobuf::MapColor& c) {
    if (const auto renderer = object.getComponent<engine::MeshRenderer>()) {
        renderer->baseColorOverride = engine::Color{c.r(), c.g(), c.b(), c.a()};
    } else {
        spdlog::error("Level: {} has no mesh renderer to take the map's colour", object.name());
    }
}

bool isTowerPart(const std::string& key) {
    return key == "mofazhu" || key == "fuzhuta";
}

// Ticks each living unit of `units` from the last; a dead one goes, after `onDead`, from the
// list to the death handling. The unit is held for its call: a tick may grow the list.
template <class Unit, class OnDead>
void stepLiving(std::vector<std::shared_ptr<Unit>>& units,
                std::vector<std::shared_ptr<battle::GameEntity>>& dead, OnDead onDead) {
    for (std::size_t i = units.size(); i-- > 0;) {
        const std::shared_ptr<Unit> unit = units[i];
        if (unit->isDead) {
            onDead(*unit);
            dead.push_back(unit);
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            unit->OnFrameUpdate();
        }
    }
}

} // namespace

void Level::awake() {
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // A level made without its template (tests) has no ground.
    if (links.has("mapPlane")) {
        mapPlane = links.findObject(*this, "mapPlane");
    }
}

void Level::Init() {
    if (!_pb) {
        spdlog::error("Level::Init({}): no configuration store", id);
        return;
    }
    const ConfigProtobuf::MapData* found = nullptr;
    try {
        found = &_pb->getMapData(id);
    } catch (const std::exception& e) {
        spdlog::error("Level::Init({}): {}; the battle is not built", id, e.what());
        return;
    }
    const ConfigProtobuf::MapData& m = *found;
    life = m.life();
    gold = m.gold();
    limitTowerLv = m.limittowerlv();
    limitTowerIDs.assign(m.limittowerids().begin(), m.limittowerids().end());
    limitActiveSkillIDs.assign(m.limitactivetskillids().begin(), m.limitactivetskillids().end());
    unlockTowers(m);
    if (m.mapimageid() > 1000) {
        const std::string name = std::to_string(m.mapimageid());
        if (const auto background = GameControl::createObject(name, kBackgroundFolder + name + ".prefab")) {
            background->transform().setPosition({0, -0.01f, 0});
            background->transform().setParent(&transform(), true);
        }
    }
    buildTowerHolders(m);
    buildWaves(m);
    Ways.clear();
    for (const auto& road : m.road()) {
        Ways.push_back(Way::fromRoad(road));
    }
    // Monsters walk the copy, so nothing a battle does changes the stored map.
    wpGraph = m.graph();
    buildParts(m);
    buildRoadMeshes(m);
    if (m.has_mapbgcolor()) {
        if (const auto plane = mapPlane.lock()) {
            colour(*plane, m.mapbgcolor());
        }
    }
    _currentWaveIndex = 0;
    totalWaveNum = static_cast<int>(
        std::count_if(Waves.begin(), Waves.end(), [](const auto& w) { return w->getWC().delay() > 0; }));
    currentWaveNum = 0;
    if (data::GameGlobalData::ToBattleHeroId != -1) {
        createHero(data::GameGlobalData::ToBattleHeroId);
    }
}

void Level::unlockTowers(const ConfigProtobuf::MapData& map) {
    for (const auto& entry : _pb->getTowers()) {
        const ConfigProtobuf::TowerConfig& t = entry.value();
        const bool forbidden = std::find(map.limittowerids().begin(), map.limittowerids().end(), t.id()) !=
                               map.limittowerids().end();
        if (map.limittowerlv() >= t.level() && !forbidden) {
            data::GameGlobalData::unlockTower(t.id());
        }
    }
}

void Level::buildTowerHolders(const ConfigProtobuf::MapData& map) {
    const auto self = std::static_pointer_cast<Level>(shared_from_this());
    for (const auto& p : map.towerpos()) {
        const auto holder = GameControl::CreatePrefab<battle::TowerHolder>("towerHolder", kTowerHolderPath);
        if (!holder) {
            continue;
        }
        holder->transform().setPosition({p.x(), 0, p.y()});
        holder->currentLevel = self;
        TowerHolders.push_back(holder);
    }
}

void Level::buildWaves(const ConfigProtobuf::MapData& map) {
    const auto self = std::static_pointer_cast<Level>(shared_from_this());
    Waves.clear();
    for (const auto& config : map.waves().data()) {
        Waves.push_back(std::make_shared<Wave>(config, self));
    }
}

void Level::buildParts(const ConfigProtobuf::MapData& map) {
    const auto self = std::static_pointer_cast<Level>(shared_from_this());
    for (const auto& q : map.parts()) {
        const ConfigProtobuf::MapPartConfig* row = _pb->getMapPartConfig(q.key());
        if (row == nullptr) {
            continue;
        }
        const auto part = GameControl::createObject(q.key(), row->path());
        if (!part) {
            continue;
        }
        engine::Transform& t = part->transform();
        t.setPosition({q.x(), 0, q.y()});
        engine::Vector3 angles = t.eulerAngles();
        angles.y = q.ry();
        t.setEulerAngles(angles);
        t.setLocalScale({q.sx(), q.sy() > 0 ? q.sy() : q.sx(), q.sz() > 0 ? q.sz() : q.sx()});
        t.setParent(&transform(), true);
        if (isTowerPart(q.key())) {
            // Towers the map places: they count like built ones.
            if (const auto tower = part->getComponent<battle::Tower>()) {
                tower->currentLevel = self;
                AddTower(tower);
            } else {
                spdlog::error("Level: the map part {} ({}) has no Tower", q.key(), row->path());
            }
        }
    }
}

void Level::buildRoadMeshes(const ConfigProtobuf::MapData& map) {
    const auto plane = mapPlane.lock();
    engine::Transform* parent =
        plane && plane->transform().parent() != nullptr ? plane->transform().parent() : &transform();
    for (int i = 0; i < map.road_size(); ++i) {
        const auto builder =
            GameControl::CreatePrefab<CurveMeshBuilder>("road" + std::to_string(i), kRoadPath);
        if (!builder) {
            continue;
        }
        builder->transform().setParent(parent, true);
        for (const auto& point : map.road(i).curve()) {
            builder->nodeList.emplace_back(point.x(), point.y());
        }
        builder->BuildMesh();
        if (map.has_roadcolor()) {
            colour(builder->gameObject(), map.roadcolor());
        }
    }
}

void Level::createHero(int id) {
    if (Ways.empty() || Ways.front().wayPoints.empty() || Ways.front().wayPoints.front().points.empty()) {
        spdlog::error("Level::createHero({}): map {} has no road to stand the hero on; no hero", id,
                      this->id);
        return;
    }
    const std::vector<engine::Vector2>& points = Ways.front().wayPoints.front().points;
    // Three points from the end; a short lane's first point.
    const engine::Vector2 place = points.size() >= 3 ? points[points.size() - 3] : points.front();
    std::shared_ptr<battle::Hero> hero;
    try {
        const ConfigProtobuf::HeroConfig& h = _pb->getHeroConfig(id);
        hero = GameControl::CreatePrefab<battle::Hero>("hero" + std::to_string(id), h.prefabpath());
    } catch (const std::exception& e) {
        spdlog::error("Level::createHero({}): {}", id, e.what());
    }
    if (!hero) {
        return;
    }
    hero->transform().setPosition({place.x, 0, place.y});
    hero->currentLevel = std::static_pointer_cast<Level>(shared_from_this());
    Hero_ = hero;
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroInBattleChange);
}

std::shared_ptr<const ConfigProtobuf::WaypointGraph> Level::sharedGraph() {
    return {shared_from_this(), &wpGraph};
}

void Level::AddGold(int value) {
    const std::int64_t boostEnd = data::GameGlobalData::GetStatusTime(data::BuffType::DoubleGoldDuration);
    if (boostEnd >= 1 && boostEnd > GameControl::ServerTime()) {
        value *= 2;
    }
    gold += value;
    library::EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

void Level::holdBundleOf(const std::string& path) {
    library::AssetBundleLoader::holdBundleOf(gameObjectPtr(), path);
}

void Level::MinusGold(int value) {
    gold = std::max(gold - value, 0);
    library::EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

int Level::getStarNum() const {
    if (life > 17) {
        return 3;
    }
    if (life > 4) {
        return 2;
    }
    return life > 0 ? 1 : 0;
}

void Level::AddTower(const std::shared_ptr<battle::Tower>& tower) {
    Towers.push_back(tower);
    _tTree.addTower(tower);
    library::EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
}

void Level::RemoveTower(const std::shared_ptr<battle::Tower>& tower) {
    _tTree.removeTower(tower);
    std::erase(Towers, tower);
    library::EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
}

void Level::AddEnemy(const std::shared_ptr<battle::Enemy>& enemy) {
    Enemies.push_back(enemy);
}

void Level::AddSolider(const std::shared_ptr<battle::Soldier>& soldier) {
    Soldiers.push_back(soldier);
}

void Level::MinusLife(int value) {
    life = std::max(life - value, 0);
    library::EventCenter::dispatchEvent(GameLogicEventConst::life_change);
}

void Level::OnFrameUpdate() {
    if (isFinish || _currentWaveIndex == -1) {
        return;
    }
    // The step goes on after a loss: a due wave is still released and the units still tick
    // once; the next step returns above.
    if (life <= 0) {
        endBattle(false);
    }
    stepWaves();
    stepUnits();
}

void Level::stepWaves() {
    if (_currentActiveWaves.empty()) {
        releaseWaves();
    }
    stepActiveWaves();
}

void Level::releaseWaves() {
    const int count = static_cast<int>(Waves.size());
    if (_currentWaveIndex >= count) {
        // The battle ends once: a loss in this step stands.
        if (Enemies.empty() && !isFinish) {
            endBattle(true);
        }
        return;
    }
    if (_waveFinishFrameCounter < Waves[_currentWaveIndex]->getWC().delay()) {
        ++_waveFinishFrameCounter;
        return;
    }
    _waveFinishFrameCounter = 0;
    // Waves of delay 0 go out together with the wave before them.
    do {
        const std::shared_ptr<Wave>& wave = Waves[_currentWaveIndex];
        _currentActiveWaves.push_back(wave);
        wave->Start();
        ++_currentWaveIndex;
    } while (_currentWaveIndex < count && Waves[_currentWaveIndex]->getWC().delay() == 0);
    startNextWave = false;
    ++currentWaveNum;
    AnalyticsLog::LogEvent(AnalyticsEvent::currentWave, AnalyticsParameter::wave, currentWaveNum);
    library::EventCenter::dispatchEvent(GameLogicEventConst::waveChange);
}

void Level::stepActiveWaves() {
    for (std::size_t i = _currentActiveWaves.size(); i-- > 0;) {
        const std::shared_ptr<Wave> wave = _currentActiveWaves[i];
        if (wave->isFinish) {
            _currentActiveWaves.erase(_currentActiveWaves.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (startNextWave) {
            wave->OnFrameUpdate();
        }
    }
}

void Level::endBattle(bool win) {
    spdlog::info(win ? "you win!!!!!!!!!!!!!!" : "you lose!!!!!!!!!!!!");
    isFinish = true;
    const int stars = getStarNum();
    const auto screen = GameControl::openScreen(library::UIName::gameoverui);
    if (const auto result = screen ? screen->getComponent<screens::GameOverUI>() : nullptr) {
        result->setData(win, stars);
    }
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
    stepLiving(Soldiers, _deadGameEntities, [](battle::Soldier&) {});
    if (const std::shared_ptr<battle::Hero> hero = Hero_; hero && !hero->isDead) {
        hero->OnFrameUpdate();
    }
    // A monster killed or arrived at the castle pays its gold here, once: it leaves the list
    // in the same step.
    stepLiving(Enemies, _deadGameEntities, [this](battle::Enemy& enemy) { AddGold(enemy.getDeadGold()); });
    for (std::size_t i = _deadGameEntities.size(); i-- > 0;) {
        const std::shared_ptr<battle::GameEntity> dead = _deadGameEntities[i];
        if (dead->DeadHandler()) {
            std::erase(_deadGameEntities, dead);
        }
    }
}

void Level::Dispose() {
    limitTowerIDs.clear();
    for (const auto& holder : TowerHolders) {
        if (holder && holder->alive()) {
            engine::GameObject::destroy(holder->gameObjectPtr());
        }
    }
    const auto destroyLiving = [](auto& units) {
        for (const auto& unit : std::vector(units)) {
            if (battle::isLive(unit)) {
                unit->DestroySelf();
            }
        }
        units.clear();
    };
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
    // The waves hold the level weakly; the graph copy the agents share goes with the monsters.
    _currentActiveWaves.clear();
    Waves.clear();
    battle::EffectManager::removeAll();
}

} // namespace flow
