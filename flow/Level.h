#pragma once

#include "battle/towers/TowerTree.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "flow/level/Way.h"
#include "screens/TemplateLinks.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {
class Enemy;
class GameEntity;
class Hero;
class Soldier;
class Tower;
class TowerHolder;
} // namespace battle

namespace data {
class PBData;
}

namespace engine {
class GameObject;
}

namespace flow {

class Wave;

// The component on the level template that runs one battle. The controller creates it for
// every battle, sets its `id` and calls Init, which builds the battle from the map; the
// controller then steps it once per logic step until the battle is left. Destroying its object
// disposes of every unit it holds.
class Level : public engine::Component {
public:
    static inline const std::string kTowerHolderPath = "assets/gamelogic/res/prefab/map/towerholder.prefab";
    static inline const std::string kRoadPath = "assets/gamelogic/res/prefab/map/road.prefab";
    static inline const std::string kBackgroundFolder = "assets/gamelogic/res/prefab/map/towermap/";

    // Builds the battle from the map `id`: limits, tower unlocks, background, tower holders,
    // waves, roads and their meshes, the graph copy, decorations (two of which are towers) and
    // the hero taken into battle. A map id without data is logged and leaves the level unbuilt,
    // so its steps do nothing.
    virtual void Init();
    // One logic step of a built battle that has not ended: the loss test, the release of waves
    // on their delays (or the win once all are out and no monster is left), the released waves,
    // then the towers, soldiers, hero and monsters (each list from its last unit to its first;
    // dead units leave their list, dead monsters paying their gold), then the death handling.
    virtual void OnFrameUpdate();
    // Runs when the level's object is destroyed: destroys the tower holders and every unit it
    // still holds, then releases every running effect.
    virtual void Dispose();

    // Appends the tower, files it in the tower tree and raises "towerNum_change".
    void AddTower(const std::shared_ptr<battle::Tower>& tower);
    // Takes the tower out of the tree and the list and raises "towerNum_change".
    void RemoveTower(const std::shared_ptr<battle::Tower>& tower);
    // The towers by element and level.
    battle::TowerTree& tTree() { return _tTree; }
    const battle::TowerTree& tTree() const { return _tTree; }
    void AddEnemy(const std::shared_ptr<battle::Enemy>& enemy);
    // The level ticks the soldier from then on.
    void AddSolider(const std::shared_ptr<battle::Soldier>& soldier);
    // Floors at 0; raises "life_change".
    void MinusLife(int value);

    // Doubled while the double-gold boost runs; raises "goldChange".
    void AddGold(int value);
    // Floors at 0; raises "goldChange".
    void MinusGold(int value);
    // A price equal to the gold is payable.
    bool hasGold(int value) const { return gold >= value; }
    // 3 above 17 life, 2 above 4, 1 above 0, else 0, whatever life the map starts with.
    int getStarNum() const;

    // The hero `id` of the hero table, at the third point from the end of the first lane of
    // the first road (the lane's first point on a lane of fewer than three); raises
    // "heroInBattleChange". No road, or a hero that cannot be made, is logged and gives none.
    void createHero(int id);

    // Keeps the bundle of the template at `path` (and its open dependencies) loaded until the
    // level's object is destroyed, so the sweep cannot close a monster's bundle between two
    // waves. The controller calls it for every template made while the level runs.
    void holdBundleOf(const std::string& path);

    const std::vector<std::shared_ptr<battle::Enemy>>& GetEnemies() const { return Enemies; }
    const std::vector<std::shared_ptr<battle::Tower>>& GetTowers() const { return Towers; }
    const std::vector<std::shared_ptr<battle::Soldier>>& GetSoldiers() const { return Soldiers; }
    const std::shared_ptr<battle::Hero>& getBattleHero() const { return Hero_; }
    // The released waves still producing monsters.
    const std::vector<std::shared_ptr<Wave>>& getCurrentWave() const { return _currentActiveWaves; }
    // The level's graph copy for the path agents; it keeps the level's memory while they hold it.
    std::shared_ptr<const ConfigProtobuf::WaypointGraph> sharedGraph();

    int id = 0;
    int life = 20;
    int gold = 0;
    bool isFinish = false;

    // The free tower sites, in the map's order.
    std::vector<std::shared_ptr<battle::TowerHolder>> TowerHolders;
    // The tower site whose build menu is open.
    std::weak_ptr<battle::TowerHolder> selectTowerHolder;
    // One per road, its lanes as point lists.
    std::vector<Way> Ways;
    // The map's waves in order; a released wave stays here after it finished.
    std::vector<std::shared_ptr<Wave>> Waves;

    // The units of the battle in the order they were registered. A unit that died stays in its
    // list, readable, until the level's next step takes it out, so readers skip dead ones.
    std::vector<std::shared_ptr<battle::Tower>> Towers;
    std::vector<std::shared_ptr<battle::Enemy>> Enemies;
    std::vector<std::shared_ptr<battle::Soldier>> Soldiers;
    std::shared_ptr<battle::Hero> Hero_;
    // Dead soldiers and monsters until their death handling is done.
    std::vector<std::shared_ptr<battle::GameEntity>> _deadGameEntities;
    std::vector<std::shared_ptr<Wave>> _currentActiveWaves;
    // The next wave to release; -1 until the level is built.
    int _currentWaveIndex = -1;
    // Logic steps counted towards the next wave's delay.
    int _waveFinishFrameCounter = 0;
    // Waves whose delay is above 0, and wave releases so far.
    int totalWaveNum = 0;
    int currentWaveNum = 0;
    // Released waves produce monsters only while this is set; the wave-start buttons set it.
    bool startNextWave = false;
    // The highest tower level the map allows, the towers and active skills it forbids.
    int limitTowerLv = 3;
    std::vector<int> limitTowerIDs;
    std::vector<int> limitActiveSkillIDs;
    // The level's own copy of the map's way-point graph: monsters walk it, the wave buttons
    // stand on it.
    ConfigProtobuf::WaypointGraph wpGraph;
    // The ground plane of the level template; its parent also receives the road meshes.
    std::weak_ptr<engine::GameObject> mapPlane;
    screens::TemplateLinks links;

protected:
    // The waves' part of the step: releasing waves on their delays (or the win), then the
    // released waves.
    void stepWaves();
    // The units' part of the step.
    void stepUnits();
    // Opens the result screen with the stars for the life left; the battle steps no more.
    void endBattle(bool win);

    void awake() override;
    void onDestroy() override { Dispose(); }

    std::shared_ptr<data::PBData> _pb;

private:
    void releaseWaves();
    void stepActiveWaves();
    void unlockTowers(const ConfigProtobuf::MapData& map);
    void buildTowerHolders(const ConfigProtobuf::MapData& map);
    void buildWaves(const ConfigProtobuf::MapData& map);
    void buildParts(const ConfigProtobuf::MapData& map);
    void buildRoadMeshes(const ConfigProtobuf::MapData& map);

    battle::TowerTree _tTree;
};

} // namespace flow
