#include "flow/Level.h"

#include "battle/heroes/Hero.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/level/BattleResult.h"
#include "flow/level/LevelScriptsFactory.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

namespace flow {

using data::GameLogicEventConst;

void Level::awake() {
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // A level made without its template (tests) has no ground.
    if (links.has("mapPlane")) {
        _map.setMapPlane(links.findObject(*this, "mapPlane"));
    }
}

void Level::Init() {
    LevelScriptsFactory::startScripts(_id);
    if (!_pb) {
        spdlog::error("Level::Init({}): no configuration store", _id);
        return;
    }
    const ConfigProtobuf::MapData* found = nullptr;
    try {
        found = &_pb->getMapData(_id);
    } catch (const std::exception& e) {
        spdlog::error("Level::Init({}): {}; the battle is not built", _id, e.what());
        return;
    }
    const ConfigProtobuf::MapData& m = *found;
    // SwitchMap has checked it already; other callers get the same refusal, not a broken battle.
    if (GameControl::checkPlayableMaps && !GameControl::playableMap(m, "Level::Init")) {
        return;
    }
    _battle.begin(GameControl::nextBattleSeed());
    // A battle's own boosts (the lantern's) never carry over from the last battle.
    data::GameGlobalData::resetBattleStatuses();
    spdlog::info("battle of map {} with seed {}", _id, _battle.seed());
    _economy.start(m.gold(), m.life());
    _map.buildGround(*this, *_pb, m);
    _waves.build(m, std::static_pointer_cast<Level>(shared_from_this()));
    _map.buildRoads(m);
    _map.buildScenery(*this, *_pb, m);
    if (data::GameGlobalData::ToBattleHeroId != -1) {
        createHero(data::GameGlobalData::ToBattleHeroId);
    }
}

void Level::createHero(int id) {
    const std::vector<Way>& ways = _map.ways();
    if (ways.empty() || ways.front().wayPoints.empty() || ways.front().wayPoints.front().points.empty()) {
        spdlog::error("Level::createHero({}): map {} has no road to stand the hero on; no hero", id, _id);
        return;
    }
    const std::vector<engine::Vector2>& points = ways.front().wayPoints.front().points;
    // Three points from the end; a short lane's first point.
    const engine::Vector2 place = points.size() >= 3 ? points[points.size() - 3] : points.front();
    if (points.size() < 3) {
        spdlog::warn(
            "Level::createHero({}): map {}'s first lane has {} point(s); the hero stands on its first point",
            id, _id, points.size());
    }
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
    _units.setHero(hero);
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroInBattleChange);
}

std::shared_ptr<const ConfigProtobuf::WaypointGraph> Level::sharedGraph() {
    return {shared_from_this(), &_map.graph()};
}

std::shared_ptr<engine::RandomStream> Level::sharedRandom() {
    return {shared_from_this(), &_battle.random()};
}

void Level::holdBundleOf(const std::string& path) {
    library::AssetBundleLoader::holdBundleOf(gameObjectPtr(), path);
}

void Level::OnFrameUpdate() {
    if (_isFinish || !_waves.built()) {
        return;
    }
    _battle.countStep();
    _units.beginStep();
    // The step goes on after a loss: a due wave is still released and the units still tick
    // once; the next step returns above.
    if (_economy.life() <= 0) {
        endBattle(false);
    }
    // The battle ends once: a loss in this step stands.
    if (_waves.step(_units.enemies().empty()) && !_isFinish) {
        endBattle(true);
    }
    _units.step(_economy);
    LevelScriptsFactory::OnFrameUpdate(_id);
}

void Level::endBattle(bool win) {
    spdlog::info(win ? "you win!!!!!!!!!!!!!!" : "you lose!!!!!!!!!!!!");
    _isFinish = true;
    library::EventCenter::dispatchEvent(GameLogicEventConst::battleEnd, BattleResult{win, getStarNum()});
}

void Level::Dispose() {
    if (disposed) {
        return;
    }
    disposed = true;
    if (_waves.built()) {
        // With the seed logged at the start, enough to tell whether two runs played one battle.
        spdlog::info(
            "battle of map {} left at step {}: life {}, gold {}, {} monsters and {} towers on the field", _id,
            _battle.step(), _economy.life(), _economy.gold(), _units.enemies().size(),
            _units.towers().size());
    }
    // First, while the guards a skill summoned still stand among the level's units.
    _battle.activeSkills().finishAll();
    _map.dispose();
    _units.dispose();
    // The waves hold the level weakly; the graph copy the agents share goes with the monsters.
    _waves.clear();
    _battle.effects().removeAll();
}

} // namespace flow
