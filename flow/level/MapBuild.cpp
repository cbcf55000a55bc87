/*
 * Turns a map's stored data into the battle's ground in three public stages: ground, roads and
 * scenery. Objects come from templates, and one that cannot be made is skipped so the rest of the
 * map is still built. Map points are flat, so their y becomes the world's z and the height is set
 * here. The tower sites live in one list, filled by the build and by addTowerHolder, thinned by
 * removeTowerHolder and walked by dispose at the end.
 */
#include "flow/level/MapBuild.h"

#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/CurveMeshBuilder.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {
namespace {

// The map colour on the object's mesh renderer, for this renderer only.
void colour(engine::GameObject& object, const ConfigProtobuf::MapColor& c) {
    if (const auto renderer = object.getComponent<engine::MeshRenderer>()) {
        renderer->baseColorOverride = engine::Color{c.r(), c.g(), c.b(), c.a()};
    } else {
        spdlog::error("Level: {} has no mesh renderer to take the map's colour", object.name());
    }
}

} // namespace

void MapBuild::buildGround(Level& level, const data::PBData& rows, const ConfigProtobuf::MapData& map) {
    // The id lists are copied into plain vectors, so the limits can be asked for later without the
    // map at hand.
    limit(map.limittowerlv(), {map.limittowerids().begin(), map.limittowerids().end()},
          {map.limitactivetskillids().begin(), map.limitactivetskillids().end()});
    unlockTowers(rows, map);
    buildBackground(level, map);
    buildTowerHolders(level, map);
}

void MapBuild::limit(int towerLv, std::vector<int> towerIds, std::vector<int> activeSkillIds) {
    _limitTowerLv = towerLv;
    _limitTowerIDs = std::move(towerIds);
    _limitActiveSkillIDs = std::move(activeSkillIds);
}

// Goes through the whole tower table and unlocks, in the global data, each tower within the map's
// level limit that the map does not forbid. With a limit of 2 and tower 7 forbidden, a level 2
// tower 5 is unlocked, while tower 7 and a level 3 tower are passed over. Nothing is locked here,
// so unlocks made earlier stay.
void MapBuild::unlockTowers(const data::PBData& rows, const ConfigProtobuf::MapData& map) {
    for (const auto& entry : rows.getTowers()) {
        const ConfigProtobuf::TowerConfig& t = entry.value();
        const bool forbidden = std::find(map.limittowerids().begin(), map.limittowerids().end(), t.id()) !=
                               map.limittowerids().end();
        if (map.limittowerlv() >= t.level() && !forbidden) {
            data::GameGlobalData::unlockTower(t.id());
        }
    }
}

void MapBuild::buildBackground(Level& level, const ConfigProtobuf::MapData& map) {
    // An id of 1000 or less gets no background object; 1001 loads 1001.prefab from the background
    // folder.
    if (map.mapimageid() <= 1000) {
        return;
    }
    const std::string name = std::to_string(map.mapimageid());
    if (const auto background = GameControl::createObject(name, kBackgroundFolder + name + ".prefab")) {
        // Slightly below height 0, where the sites, parts and castles are placed, so the picture
        // does not share their plane.
        background->transform().setPosition({0, -0.01f, 0});
        background->transform().setParent(&level.transform(), true);
    }
}

void MapBuild::buildTowerHolders(Level& level, const ConfigProtobuf::MapData& map) {
    // The level must already be owned by a shared_ptr, or shared_from_this throws.
    const auto self = std::static_pointer_cast<Level>(level.shared_from_this());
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

void MapBuild::buildRoads(const ConfigProtobuf::MapData& map) {
    // Cleared first, so building again replaces the lanes and entry i stays the way of the map's
    // road i.
    Ways.clear();
    for (const auto& road : map.road()) {
        Ways.push_back(Way::fromRoad(road));
    }
    wpGraph = map.graph();
}

void MapBuild::buildScenery(Level& level, const data::PBData& rows, const ConfigProtobuf::MapData& map) {
    buildParts(level, rows, map);
    buildRoadMeshes(level, map);
    buildCastles(level, map);
    if (map.has_mapbgcolor()) {
        if (const auto plane = mapPlane()) {
            colour(*plane, map.mapbgcolor());
        }
    }
}

void MapBuild::buildParts(Level& level, const data::PBData& rows, const ConfigProtobuf::MapData& map) {
    const auto self = std::static_pointer_cast<Level>(level.shared_from_this());
    for (const auto& q : map.parts()) {
        const ConfigProtobuf::MapPartConfig* row = rows.getMapPartConfig(q.key());
        // A part whose key has no row in the part table has no template path, so it is left out.
        if (row == nullptr) {
            continue;
        }
        const auto part = GameControl::createObject(q.key(), row->path());
        if (!part) {
            continue;
        }
        engine::Transform& t = part->transform();
        t.setPosition({q.x(), 0, q.y()});
        // Only the turn about the vertical comes from the map; the template's own x and z angles
        // are kept.
        engine::Vector3 angles = t.eulerAngles();
        angles.y = q.ry();
        t.setEulerAngles(angles);
        // sx stands in for a sy or sz of 0 or less: sx 1.5, sy 0 and sz 2 give the scale 1.5, 1.5,
        // 2.
        t.setLocalScale({q.sx(), q.sy() > 0 ? q.sy() : q.sx(), q.sz() > 0 ? q.sz() : q.sx()});
        t.setParent(&level.transform(), true);
        // A decoration whose template is a tower fights like a built one.
        if (const auto tower = part->getComponent<battle::Tower>()) {
            // Set before AddTower, so the tower has its level, place and scale by the time it is
            // registered.
            tower->currentLevel = self;
            level.AddTower(tower);
        }
    }
}

void MapBuild::buildRoadMeshes(Level& level, const ConfigProtobuf::MapData& map) {
    const auto plane = mapPlane();
    // Falls back to the level's own transform when there is no plane or the plane has no parent.
    engine::Transform* parent =
        plane && plane->transform().parent() != nullptr ? plane->transform().parent() : &level.transform();
    for (int i = 0; i < map.road_size(); ++i) {
        const auto builder =
            GameControl::CreatePrefab<CurveMeshBuilder>("road" + std::to_string(i), kRoadPath);
        if (!builder) {
            continue;
        }
        builder->transform().setParent(parent, true);
        // BuildMesh takes no arguments, so the curve's points must be in nodeList before it is
        // called.
        for (const auto& point : map.road(i).curve()) {
            builder->nodeList.emplace_back(point.x(), point.y());
        }
        builder->BuildMesh();
        if (map.has_roadcolor()) {
            colour(builder->gameObject(), map.roadcolor());
        }
    }
}

void MapBuild::buildCastles(Level& level, const ConfigProtobuf::MapData& map) {
    // Where the monsters leave the roads the castle loses its life: the player sees where.
    for (const auto& exit : map.graph().leafs()) {
        if (const auto castle = GameControl::createObject("castle", kCastlePath)) {
            castle->transform().setPosition({exit.point().x(), 0, exit.point().y()});
            castle->transform().setParent(&level.transform(), true);
        }
    }
}

void MapBuild::addTowerHolder(const std::shared_ptr<battle::TowerHolder>& holder) {
    if (holder) {
        TowerHolders.push_back(holder);
    }
}

void MapBuild::removeTowerHolder(const battle::TowerHolder& holder) {
    // Compares addresses, so exactly this object is meant. The list drops its reference, but the
    // site is not destroyed here.
    std::erase_if(TowerHolders, [&holder](const auto& h) { return h.get() == &holder; });
}

void MapBuild::dispose() {
    _limitTowerIDs.clear();
    for (const auto& holder : TowerHolders) {
        // A site may have been destroyed elsewhere while the list still holds it, so only live
        // ones are destroyed.
        if (holder && holder->alive()) {
            engine::GameObject::destroy(holder->gameObjectPtr());
        }
    }
}

} // namespace flow
