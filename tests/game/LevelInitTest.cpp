/*
 * Checks what a level builds from its map data: limits, economy, background, tower sites, parts,
 * roads, waves and the hero. A test fills testMap() and the config rows first and then calls
 * buildMap, because the level reads them while it is built; afterwards it inspects the level, its
 * child objects and the events gathered in raised. Tests that build several maps destroy the
 * level, run a frame and reset DataManager after each one, so that the next build starts from its
 * own data.
 */
#include "battle/heroes/Hero.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/MapBounds.h"
#include "data/PBData.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "flow/Level.h"
#include "flow/level/CurveMeshBuilder.h"
#include "flow/level/Wave.h"
#include "tests/data/MapAtBounds.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

using data::GameLogicEventConst;
using tests::VectorNear;

class LevelInitTest : public BattleMapFixture {
protected:
    // Appends a part with a plain scale of 1 and returns the stored message, so that a caller can
    // go on to set its turn and scales before the build.
    ConfigProtobuf::MapPart& addPart(const std::string& key, float x, float y) {
        auto& part = *testMap().add_parts();
        part.set_key(key);
        part.set_x(x);
        part.set_y(y);
        part.set_sx(1);
        return part;
    }
    void addTower(int id, int towerLevel) {
        auto* entry = configs.add_towerconfigs();
        entry->set_key(id);
        entry->mutable_value()->set_id(id);
        entry->mutable_value()->set_level(towerLevel);
    }
    // The level's child of that name, or null.
    std::shared_ptr<engine::GameObject> child(const std::string& name) const {
        // The transform is a raw pointer owned by its object; handing out the shared pointer keeps
        // the object alive for the caller.
        engine::Transform* found = level->transform().find(name);
        return found != nullptr ? found->gameObject().shared_from_this() : nullptr;
    }
};

TEST_F(LevelInitTest, LimitsGoldLifeAndTheTowersTheMapAllows) {
    auto& map = testMap();
    map.set_gold(230);
    map.set_life(15);
    map.set_limittowerlv(2);
    map.add_limittowerids(10021);
    map.add_limitactivetskillids(10002);
    // With a level limit of 2 and 10021 barred by id, 10011 and 10012 pass, the latter exactly on
    // the limit; 10021 fails in spite of its level 1, and 10013 fails for its level 3.
    for (const auto& [id, towerLevel] : {std::pair{10011, 1}, {10012, 2}, {10021, 1}, {10013, 3}}) {
        addTower(id, towerLevel);
    }
    buildMap();
    EXPECT_EQ(level->economy().gold(), 230);
    EXPECT_EQ(level->economy().life(), 15);
    EXPECT_EQ(level->map().limitTowerLv(), 2);
    EXPECT_EQ(level->map().limitTowerIDs(), std::vector<int>{10021});
    EXPECT_EQ(level->map().limitActiveSkillIDs(), std::vector<int>{10002});
    for (const auto& [id, unlocked] :
         {std::pair{10011, true}, {10012, true}, {10021, false}, {10013, false}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(data::GameGlobalData::checkTowerUnlock(id), unlocked);
    }
    EXPECT_TRUE(level->waves().built());
}

TEST_F(LevelInitTest, AMapTheCollectionLacksLeavesTheLevelUnbuilt) {
    start();
    // Loaded and initialised by hand rather than through buildMap, so that the id can be set to
    // one without a map before Init runs.
    level = flow::GameControl::loadMap("map1");
    ASSERT_TRUE(level);
    level->setId(404);
    tests::LogCapture log;
    level->Init();
    EXPECT_TRUE(log.contains("Level::Init(404)"));
    EXPECT_FALSE(level->waves().built());
    // No life left would finish a level that steps, so isFinish() staying false shows that the
    // update did nothing.
    tests::setLife(*level, 0);
    level->OnFrameUpdate();
    EXPECT_FALSE(level->isFinish()) << "an unbuilt level does not step";
}

TEST_F(LevelInitTest, BackgroundOnlyForImageIdsAbove1000) {
    // The two sides of the limit: 1000 itself gets no background, 1001 is the first that does.
    for (const int image : {1000, 1001}) {
        SCOPED_TRACE(image);
        testMap().set_mapimageid(image);
        buildMap();
        const auto background = child("1001");
        if (image == 1000) {
            EXPECT_EQ(background, nullptr);
            EXPECT_EQ(child("1000"), nullptr);
        } else {
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(background->transform().parent(), &level->transform());
            // Slightly below y = 0, the height on which the map's places stand.
            EXPECT_TRUE(VectorNear(background->transform().position(), {0, -0.01f, 0}));
        }
        engine::GameObject::destroy(level->gameObjectPtr());
        // Destruction needs a frame to take effect; only then is the data dropped for the next
        // image id.
        frame();
        data::DataManager::reset();
    }
}

TEST_F(LevelInitTest, TowerHoldersStandOnTheMapsPlacesAndKnowTheirLevel) {
    // A place's x and y become world x and z with a height of 0, so (-3, 1.5) stands at (-3, 0,
    // 1.5).
    for (const auto& [x, y] : {std::pair{-3.0f, 1.5f}, {4.0f, -2.0f}}) {
        auto* p = testMap().add_towerpos();
        p->set_x(x);
        p->set_y(y);
    }
    buildMap();
    ASSERT_EQ(level->map().towerHolders().size(), 2u);
    EXPECT_TRUE(VectorNear(level->map().towerHolders()[0]->transform().position(), {-3, 0, 1.5f}));
    EXPECT_TRUE(VectorNear(level->map().towerHolders()[1]->transform().position(), {4, 0, -2}));
    for (const auto& holder : level->map().towerHolders()) {
        EXPECT_EQ(holder->gameObject().name(), "towerHolder");
        EXPECT_EQ(holder->currentLevel.lock(), level);
        EXPECT_EQ(holder->transform().parent(), nullptr) << "at the top of the scene";
    }
    // The sites are not children of the level, so destroying its object does not take them along
    // through the hierarchy; the level has to remove them itself, which is why two frames are run.
    engine::GameObject::destroy(level->gameObjectPtr());
    frame();
    frame();
    // The test's shared pointer keeps the level's C++ object, and with it the list of sites,
    // readable after its game object is destroyed.
    for (const auto& holder : level->map().towerHolders()) {
        EXPECT_FALSE(holder->alive()) << "the level's end takes its tower sites";
    }
}

TEST_F(LevelInitTest, PartsArePlacedTurnedAndScaledAndTheTwoTowerPartsAreTowers) {
    struct Case {
        const char* name;
        float sx, sy, sz;
        engine::Vector3 scale;
    };
    // Inputs sx, sy, sz and the scale they must give. Only x is always taken as written; a y or z
    // of 0 or less falls back to it, so 2, 3, -1 becomes 2, 3, 2.
    const Case cases[] = {
        {"one scale for all three", 2, 0, 0, {2, 2, 2}},
        {"a z of 0 or less takes x", 2, 3, -1, {2, 3, 2}},
        {"three scales", 1, 2, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The trees share one place and one turn, so that they differ in scale alone.
        auto& part = addPart("shu", 3, -1);
        part.set_ry(40);
        part.set_sx(c.sx);
        part.set_sy(c.sy);
        part.set_sz(c.sz);
    }
    // No config row has this key; the parts after it must still be placed.
    addPart("no such part", 0, 0);
    addPart("mofazhu", 5, 2);
    addPart("fuzhuta", -5, 2);
    record({&GameLogicEventConst::towerNum_change});
    tests::LogCapture log;
    buildMap();
    std::vector<std::shared_ptr<engine::GameObject>> trees;
    for (std::size_t i = 0; i < level->transform().childCount(); ++i) {
        // Children are gathered in the order they were made, which lets the loop below match tree
        // i with case i.
        if (const auto object = level->transform().childObject(i); object->name() == "shu") {
            trees.push_back(object);
        }
    }
    ASSERT_EQ(trees.size(), std::size(cases));
    for (std::size_t i = 0; i < trees.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const engine::Transform& t = trees[i]->transform();
        EXPECT_TRUE(VectorNear(t.position(), {3, 0, -1}));
        EXPECT_NEAR(t.eulerAngles().y, 40, 1e-3f);
        EXPECT_TRUE(VectorNear(t.localScale(), cases[i].scale));
    }
    EXPECT_EQ(child("no such part"), nullptr);
    EXPECT_FALSE(log.contains("no such part")) << "a key without a row is skipped without a message";
    ASSERT_EQ(level->GetTowers().size(), 2u) << "towers before any wave starts";
    EXPECT_EQ(level->GetTowers().at(0)->gameObject().name(), "mofazhu");
    EXPECT_EQ(level->GetTowers().at(1)->gameObject().name(), "fuzhuta");
    for (const auto& tower : level->GetTowers()) {
        EXPECT_EQ(tower->currentLevel.lock(), level);
    }
    // One event per tower, and none for the trees.
    EXPECT_EQ(raised, (std::vector<std::string>(2, GameLogicEventConst::towerNum_change)));
    // The map's own towers stand above their lines: filed with the level-3 towers of their element.
    std::size_t filed = 0;
    // Summed over the five elements, so the check does not depend on which element either tower
    // has.
    for (int element = 1; element <= 5; ++element) {
        filed += level->tTree().getTowers(element, 3).size();
    }
    EXPECT_EQ(filed, 2u);
    EXPECT_FALSE(log.contains("not filed"));
}

TEST_F(LevelInitTest, RoadsGiveLanesAMeshUnderTheGroundsParentAndTheMapsColours) {
    auto& map = testMap();
    straightRoad(map, -6, 6);
    straightRoad(map, 6, -6);
    map.mutable_roadcolor()->set_r(0.5f);
    // Alpha is set because an unset protobuf float reads as 0; the channels left out are expected
    // as 0 in the colours below.
    map.mutable_roadcolor()->set_a(1);
    map.mutable_mapbgcolor()->set_g(0.25f);
    map.mutable_mapbgcolor()->set_a(1);
    buildMap();
    ASSERT_EQ(level->map().ways().size(), 2u);
    ASSERT_EQ(level->map().ways()[0].wayPoints.size(), 3u);
    EXPECT_EQ(level->map().ways()[0].wayPoints[0].points.front(), engine::Vector2(-6, 0.3f));
    const auto plane = level->map().mapPlane();
    ASSERT_TRUE(plane);
    for (const char* name : {"road0", "road1"}) {
        // The roads are numbered from 0 in map order, and they hang beside the ground plane under
        // the same parent.
        SCOPED_TRACE(name);
        const auto road = child(name);
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(road->transform().parent(), plane->transform().parent());
        const auto builder = road->getComponent<flow::CurveMeshBuilder>();
        ASSERT_TRUE(builder);
        EXPECT_EQ(builder->nodeList.size(), 3u);
        EXPECT_FALSE(builder->mesh()->vertices().empty()) << "built";
        // The map's colour is laid over the renderer as an override, so it can differ between maps
        // that use the same material.
        EXPECT_EQ(road->getComponent<engine::MeshRenderer>()->baseColorOverride,
                  engine::Color(0.5f, 0, 0, 1));
    }
    EXPECT_EQ(plane->getComponent<engine::MeshRenderer>()->baseColorOverride, engine::Color(0, 0.25f, 0, 1));
}

TEST_F(LevelInitTest, TheGraphIsTheLevelsOwnCopy) {
    straightRoad(testMap(), 0, 3);
    buildMap();
    ASSERT_EQ(level->map().graph().nodes_size(), 4);
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // Compares addresses, not contents: a graph shared with the store would be equal too, but a
    // change made to it during a battle would then reach the stored map.
    EXPECT_NE(&store->getMapData(kTestMap).graph(), &level->map().graph()) << "the stored map is not walked";
}

TEST_F(LevelInitTest, WavesInOrderAndTheCountOfThoseWithADelay) {
    // All five waves are built, in this order, but only those with delays of 300 and 200 count
    // towards the total.
    for (const int delay : {0, 0, 300, 0, 200}) {
        testMap().mutable_waves()->add_data()->set_delay(delay);
    }
    buildMap();
    ASSERT_EQ(level->waves().waves().size(), 5u);
    EXPECT_EQ(level->waves().waves()[2]->getWC().delay(), 300);
    EXPECT_EQ(level->waves().totalWaveNum(), 2);
    EXPECT_EQ(level->waves().currentWaveNum(), 0);
}

TEST_F(LevelInitTest, TheHeroTakenIntoBattleStandsThreePointsFromTheLanesEnd) {
    struct Case {
        const char* name;
        // -1 means that no hero was taken into battle.
        int hero;
        int lanePoints; // 0: no road
        bool made;
        engine::Vector3 place;
    };
    const Case cases[] = {
        {"no hero taken: none, and no event", -1, 5, false, {}},
        {"five points: the third from the end", kHeroA, 5, true, {3, 0, 0}},
        {"three points: the first", kHeroA, 3, true, {1, 0, 0}},
        {"a short lane: its first point", kHeroA, 2, true, {1, 0, 0}},
        {"no road: no hero", kHeroA, 0, false, {}},
    };
    record({&GameLogicEventConst::heroInBattleChange});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& map = testMap();
        // Roads from the case before would otherwise come first and decide the hero's place.
        map.clear_road();
        if (c.lanePoints > 0) {
            auto& lane = *map.add_road()->add_waypoints();
            for (int i = 1; i <= c.lanePoints; ++i) {
                // Point i lies at x = i with y left at 0, so the hero's x tells which point was
                // chosen: of five points the third from the end is x = 3.
                lane.add_points()->set_x(static_cast<float>(i));
            }
        }
        data::GameGlobalData::ToBattleHeroId = c.hero;
        // Emptied before the build, because the event is raised during it.
        raised.clear();
        tests::LogCapture log;
        buildMap();
        const auto hero = level->getBattleHero();
        EXPECT_EQ(hero != nullptr, c.made);
        if (hero) {
            EXPECT_EQ(hero->gameObject().name(), "hero" + std::to_string(c.hero));
            EXPECT_TRUE(VectorNear(hero->transform().position(), c.place));
        }
        EXPECT_EQ(raised.size(), c.made ? 1u : 0u);
        // The message is for a hero who was wanted but could not be placed; a battle without a
        // hero stays silent.
        EXPECT_EQ(log.contains("no road to stand the hero on"), c.hero != -1 && !c.made);
        // Three points from the end does not exist on a lane of two, so the first point is used
        // and logged. A lane of exactly three reaches its first point without a message.
        EXPECT_EQ(log.contains("stands on its first point"), c.made && c.lanePoints < 3);
        engine::GameObject::destroy(level->gameObjectPtr());
        frame();
        data::DataManager::reset();
    }
}

TEST_F(LevelInitTest, AMapAtEveryBoundIsBuiltInItsFirstFrameAndItsBattleSteps) {
    using data::MapBounds;
    // Replaces the whole test map with one whose counts sit at the limits, using the monster row
    // and the part key given here.
    testMap() = tests::mapAtBounds(kTestMap, kMonsterRow, "shu");
    buildMap();
    frame();
    ASSERT_TRUE(level->waves().built());
    EXPECT_EQ(level->map().towerHolders().size(), std::size_t{MapBounds::kMostTowerSites});
    EXPECT_EQ(level->map().ways().size(), std::size_t{MapBounds::kMostRoads});
    EXPECT_EQ(level->waves().waves().size(), std::size_t{MapBounds::kMostWaves});
    logicStep();
    // Skips the first wave's wait, so that the 300 steps below are all spent releasing monsters:
    // 300 / 30 = 10 from each group.
    level->waves().setStartNextWave();
    logicStep(300);
    // The first wave's groups start together and each sends one monster every 30 steps.
    EXPECT_EQ(level->GetEnemies().size(), std::size_t{MapBounds::kMostGroups * 10});
    EXPECT_TRUE(level->units().dying().empty()) << "none reached the castle";
}

} // namespace
} // namespace battle
