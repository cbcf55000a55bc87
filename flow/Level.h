#pragma once

#include "battle/towers/TowerTree.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"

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

namespace flow {

// The component on the level template that runs one battle. The controller creates it for
// every battle, sets its `id` and calls Init; destroying its object disposes of it.
class Level : public engine::Component {
public:
    // Reads the map's gold and life; a map id without data is logged and leaves the defaults.
    virtual void Init();
    // One logic step of the battle, once the battle has not finished: the waves, then the
    // towers, soldiers, hero and monsters (each list from its last unit to its first; dead
    // units leave their list), then the death handling of the dead units.
    virtual void OnFrameUpdate();
    // Runs when the level's object is destroyed: destroys every unit it still holds, then
    // releases every running effect.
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
    // Keeps the bundle of the template at `path` (and its open dependencies) loaded until the
    // level's object is destroyed, so the sweep cannot close a monster's bundle between two
    // waves. The controller calls it for every template made while the level runs.
    void holdBundleOf(const std::string& path);

    int id = 0;
    int life = 20;
    int gold = 0;
    bool isFinish = false;

    // The units of the battle in the order they were registered. A unit that died stays in its
    // list, readable, until the level's next step takes it out, so readers skip dead ones.
    std::vector<std::shared_ptr<battle::Tower>> Towers;
    std::vector<std::shared_ptr<battle::Enemy>> Enemies;
    std::vector<std::shared_ptr<battle::Soldier>> Soldiers;
    std::shared_ptr<battle::Hero> Hero_;
    // Dead soldiers and monsters until their death handling is done.
    std::vector<std::shared_ptr<battle::GameEntity>> _deadGameEntities;
    // The free tower sites, and the one whose build menu is open.
    std::vector<std::shared_ptr<battle::TowerHolder>> TowerHolders;
    std::weak_ptr<battle::TowerHolder> selectTowerHolder;
    // The level's own copy of the map's way-point graph: monsters walk it, the wave buttons
    // stand on it.
    ConfigProtobuf::WaypointGraph wpGraph;

protected:
    // The waves' part of the step: releasing waves on their delays and letting them produce
    // monsters. Nothing until the level is built with its waves.
    virtual void stepWaves() {}
    // The units' part of the step.
    void stepUnits();

    void awake() override;
    void onDestroy() override { Dispose(); }

    std::shared_ptr<data::PBData> _pb;
    battle::TowerTree _tTree;
};

} // namespace flow
