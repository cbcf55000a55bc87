#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "flow/level/Way.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {
class TowerHolder;
}

namespace data {
class PBData;
}

namespace engine {
class GameObject;
}

namespace flow {

class Level;

// The ground of one battle, built from its map: the map's limits and tower unlocks, the
// background, the tower sites, the roads' lanes and meshes, the level's own copy of the
// way-point graph, and the decorations, of which those whose template holds a tower stand in the
// battle as towers the map placed.
class MapBuild final {
public:
    static inline const std::string kTowerHolderPath = "assets/gamelogic/res/prefab/map/towerholder.prefab";
    static inline const std::string kRoadPath = "assets/gamelogic/res/prefab/map/road.prefab";
    static inline const std::string kCastlePath = "assets/gamelogic/res/prefab/map/castle.prefab";
    static inline const std::string kBackgroundFolder = "assets/gamelogic/res/prefab/map/towermap/";

    // The limits, the unlocks, the background and the tower sites; made under `level`'s object.
    void buildGround(Level& level, const data::PBData& rows, const ConfigProtobuf::MapData& map);
    // The roads' lanes and the graph copy, which monsters walk: nothing a battle does changes
    // the stored map.
    void buildRoads(const ConfigProtobuf::MapData& map);
    // The decorations (towers among them, registered with `level`), the road meshes, a castle at
    // each of the graph's exits and the ground's colour.
    void buildScenery(Level& level, const data::PBData& rows, const ConfigProtobuf::MapData& map);
    // Destroys the tower sites still standing.
    void dispose();

    // The free tower sites, in the map's order, then those a sale put back.
    const std::vector<std::shared_ptr<battle::TowerHolder>>& towerHolders() const { return TowerHolders; }
    void addTowerHolder(const std::shared_ptr<battle::TowerHolder>& holder);
    // Forgets the site.
    void removeTowerHolder(const battle::TowerHolder& holder);
    // The tower site whose build menu is open; null when none is.
    std::shared_ptr<battle::TowerHolder> selectedTowerHolder() const { return selectTowerHolder.lock(); }
    void selectTowerHolderNow(const std::shared_ptr<battle::TowerHolder>& holder) {
        selectTowerHolder = holder;
    }

    // One per road, its lanes as point lists.
    const std::vector<Way>& ways() const { return Ways; }
    const ConfigProtobuf::WaypointGraph& graph() const { return wpGraph; }
    // The highest tower level the map allows, the towers and active skills it forbids; the build
    // takes them from the map.
    void limit(int towerLv, std::vector<int> towerIds, std::vector<int> activeSkillIds = {});
    int limitTowerLv() const { return _limitTowerLv; }
    const std::vector<int>& limitTowerIDs() const { return _limitTowerIDs; }
    const std::vector<int>& limitActiveSkillIDs() const { return _limitActiveSkillIDs; }
    // The ground plane of the level template; its parent also receives the road meshes.
    std::shared_ptr<engine::GameObject> mapPlane() const { return _mapPlane.lock(); }
    void setMapPlane(const std::shared_ptr<engine::GameObject>& plane) { _mapPlane = plane; }

private:
    void unlockTowers(const data::PBData& rows, const ConfigProtobuf::MapData& map);
    void buildBackground(Level& level, const ConfigProtobuf::MapData& map);
    void buildTowerHolders(Level& level, const ConfigProtobuf::MapData& map);
    void buildParts(Level& level, const data::PBData& rows, const ConfigProtobuf::MapData& map);
    void buildRoadMeshes(Level& level, const ConfigProtobuf::MapData& map);
    void buildCastles(Level& level, const ConfigProtobuf::MapData& map);

    std::vector<std::shared_ptr<battle::TowerHolder>> TowerHolders;
    std::weak_ptr<battle::TowerHolder> selectTowerHolder;
    std::vector<Way> Ways;
    ConfigProtobuf::WaypointGraph wpGraph;
    int _limitTowerLv = 3;
    std::vector<int> _limitTowerIDs;
    std::vector<int> _limitActiveSkillIDs;
    std::weak_ptr<engine::GameObject> _mapPlane;
};

} // namespace flow
