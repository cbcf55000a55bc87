#pragma once

#include "battle/BattleContext.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "flow/level/LevelEconomy.h"
#include "flow/level/LevelUnits.h"
#include "flow/level/MapBuild.h"
#include "flow/level/WaveDirector.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <string>

namespace data {
class PBData;
}

namespace flow {

class Wave;

// The component on the level template that runs one battle. The controller creates it for
// every battle, sets its id and calls Init, which builds the battle from the map; the controller
// then steps it once per logic step until the battle is left. Its parts: the ground the map
// build made, the units, the economy (gold and life), the waves, and the battle context (the
// battle's random stream, its step count and its effects). Destroying its object disposes of
// everything it holds.
class Level : public engine::Component {
public:
    // Builds the battle from the map `id()`: limits, tower unlocks, background, tower sites,
    // waves, roads and their meshes, the graph copy, decorations (those that are towers join the
    // battle) and the hero taken into battle. The battle's random stream starts from the
    // controller's battle seed, which the log shows. A map id without data is logged and leaves
    // the level unbuilt, so its steps do nothing.
    virtual void Init();
    // One logic step of a built battle that has not ended: the loss test, the waves (or the win
    // once all are out and no monster is left), the units, then the level's script.
    virtual void OnFrameUpdate();
    // Destroys the tower sites and every unit not destroyed yet, and releases this battle's
    // effects; once, whether the controller calls it or the object's destruction does.
    virtual void Dispose();

    int id() const { return _id; }
    void setId(int mapId) { _id = mapId; }
    // The battle has ended; its steps do nothing any more.
    bool isFinish() const { return _isFinish; }

    // The battle's operations by the names the rest of the game calls them; see the parts.
    bool AddTower(const std::shared_ptr<battle::Tower>& tower) { return _units.AddTower(tower); }
    bool RemoveTower(const std::shared_ptr<battle::Tower>& tower) { return _units.RemoveTower(tower); }
    bool AddEnemy(const std::shared_ptr<battle::Enemy>& enemy) { return _units.AddEnemy(enemy); }
    bool AddSolider(const std::shared_ptr<battle::Soldier>& soldier) { return _units.AddSolider(soldier); }
    void AddGold(int value) { _economy.AddGold(value); }
    void MinusGold(int value) { _economy.MinusGold(value); }
    bool hasGold(int value) const { return _economy.hasGold(value); }
    void MinusLife(int value) { _economy.MinusLife(value); }
    int getStarNum() const { return _economy.getStarNum(); }
    const battle::WalkList<battle::Enemy>& GetEnemies() const { return _units.enemies(); }
    const battle::WalkList<battle::Tower>& GetTowers() const { return _units.towers(); }
    const battle::WalkList<battle::Soldier>& GetSoldiers() const { return _units.soldiers(); }
    // Null once the hero was destroyed.
    std::shared_ptr<battle::Hero> getBattleHero() const { return _units.hero(); }
    const std::vector<std::shared_ptr<Wave>>& getCurrentWave() const { return _waves.getCurrentWave(); }
    battle::TowerTree& tTree() { return _units.tTree(); }
    const battle::TowerTree& tTree() const { return _units.tTree(); }

    // The hero `id` of the hero table, at the third point from the end of the first lane of
    // the first road (the lane's first point on a lane of fewer than three); raises
    // "heroInBattleChange". No road, or a hero that cannot be made, is logged and gives none.
    void createHero(int id);
    // Keeps the bundle of the template at `path` (and its open dependencies) loaded until the
    // level's object is destroyed, so the sweep cannot close a monster's bundle between two
    // waves. The controller calls it for every template made while the level runs.
    void holdBundleOf(const std::string& path);

    // The level's graph copy for the path agents, and its random stream for their branch
    // choices; each keeps the level's memory while an agent holds it.
    std::shared_ptr<const ConfigProtobuf::WaypointGraph> sharedGraph();
    std::shared_ptr<engine::RandomStream> sharedRandom();

    LevelUnits& units() { return _units; }
    const LevelUnits& units() const { return _units; }
    LevelEconomy& economy() { return _economy; }
    const LevelEconomy& economy() const { return _economy; }
    WaveDirector& waves() { return _waves; }
    const WaveDirector& waves() const { return _waves; }
    MapBuild& map() { return _map; }
    const MapBuild& map() const { return _map; }
    battle::BattleContext& battle() { return _battle; }
    const battle::BattleContext& battle() const { return _battle; }

    // Template data: the paths of the objects the level finds below it ("mapPlane").
    library::TemplateLinks links;

protected:
    // Raises "battleEnd" with the stars for the life left; the battle steps no more.
    void endBattle(bool win);

    void awake() override;
    void onDestroy() override { Dispose(); }

    std::shared_ptr<data::PBData> _pb;

private:
    int _id = 0;
    bool _isFinish = false;
    bool disposed = false;
    MapBuild _map;
    LevelUnits _units;
    LevelEconomy _economy;
    WaveDirector _waves;
    battle::BattleContext _battle;
};

} // namespace flow
