/*
 * Tests the world map's buttons: which map each one shows, how it is tinted, how many stars it
 * carries and what a tap on it does. The fixture puts the map prefab into the scene before the
 * game starts, because startGame makes the controller hold the map that is already there. One test
 * sets up progress and refreshes the map by hand. The others go through the game controller, which
 * hides the map for a battle or the map editor and brings it back afterwards.
 */
#include "flow/level/LevelMap.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "flow/GameControl.h"
#include "flow/level/LevelBtn.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace flow {
namespace {

constexpr const char* kWorldMap = "assets/gamelogic/res/prefab/map/worldmap.prefab";

class LevelMapTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        map = GameControl::CreatePrefab<LevelMap>("worldmap", kWorldMap);
        ASSERT_TRUE(map);
        // The case with ten maps depends on this number: it expects eight buttons in use and no
        // button for the last two maps.
        ASSERT_EQ(map->btns.size(), 8u) << "the world map's placed buttons";
    }
    // Keeps the ids in the order given, which lets a case show that the buttons follow the table's
    // order and not the order of the ids.
    static ConfigProtobuf::MapDatas mapsWithIds(std::vector<int> ids) {
        ConfigProtobuf::MapDatas made;
        for (const int id : ids) {
            auto* entry = made.add_data();
            entry->set_key(id);
            entry->mutable_value()->set_id(id);
        }
        return made;
    }
    // The name and every sprite must have the tint, so a half-updated button counts as neither
    // bright nor grey. Exact comparison works because 1.0 and 0.5 have exact float values; only
    // the red channel is read.
    static bool bright(const LevelBtn& btn) {
        return btn.nameText->color.r == 1.0f &&
               std::all_of(btn.srs.begin(), btn.srs.end(),
                           [](const auto& sr) { return sr->color.r == 1.0f; });
    }
    static bool grey(const LevelBtn& btn) {
        return btn.nameText->color.r == 0.5f &&
               std::all_of(btn.srs.begin(), btn.srs.end(),
                           [](const auto& sr) { return sr->color.r == 0.5f; });
    }
    static int starsShown(const LevelBtn& btn) {
        return static_cast<int>(
            std::count_if(btn.stars.begin(), btn.stars.end(), [](const auto& s) { return s->activeSelf(); }));
    }
    static engine::PointerEventData& tap() {
        static engine::PointerEventData data;
        return data;
    }

    std::shared_ptr<LevelMap> map;
};

TEST_F(LevelMapTest, ButtonsAreBrightGreyOrHidden) {
    struct Shown {
        int id;
        bool bright;
        int stars;
    };
    struct Case {
        const char* name;
        std::vector<int> maps;
        std::map<int, int> won;
        std::vector<Shown> shown;
    };
    for (const Case& c : {
             Case{"no progress: the smallest id is the one to play",
                  {3, 1, 2},
                  {},
                  {{3, false, 0}, {1, true, 0}, {2, false, 0}}},
             Case{"after a win the next id lights up",
                  {3, 1, 2},
                  {{1, 2}},
                  {{3, false, 0}, {1, true, 2}, {2, true, 0}}},
             Case{"a map won out of order stays bright",
                  {1, 2, 3},
                  {{3, 1}},
                  {{1, true, 0}, {2, false, 0}, {3, true, 1}}},
             Case{"more maps than buttons",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                  {{1, 3}, {2, 3}},
                  {{1, true, 3},
                   {2, true, 3},
                   {3, true, 0},
                   {4, false, 0},
                   {5, false, 0},
                   {6, false, 0},
                   {7, false, 0},
                   {8, false, 0}}},
             Case{"no maps", {}, {}, {}},
         }) {
        SCOPED_TRACE(c.name);
        maps = mapsWithIds(c.maps);
        // The new table is in place before the restart, and the stars are added after it. Each
        // case needs progress to start empty: the third expects no stars on map 1 although the
        // second gave it two.
        restartWith(configs);
        for (const auto& [id, stars] : c.won) {
            data::GameGlobalData::addLevelStar(id, stars);
        }
        map->updateMapList();
        // Fatal on a mismatch, because the loop below indexes the line's points by button.
        ASSERT_EQ(map->lr->positions.size(), c.shown.size()) << "one point of the line per button shown";
        for (std::size_t i = 0; i < map->btns.size(); ++i) {
            const LevelBtn& btn = *map->btns[i];
            // Buttons past the last map have to be inactive; with no maps that means all eight.
            if (i >= c.shown.size()) {
                EXPECT_FALSE(btn.gameObject().activeSelf()) << "button " << i;
                continue;
            }
            SCOPED_TRACE(c.shown[i].id);
            EXPECT_TRUE(btn.gameObject().activeSelf());
            EXPECT_EQ(btn.id, c.shown[i].id);
            EXPECT_EQ(btn.nameText->text, std::to_string(c.shown[i].id));
            EXPECT_TRUE(c.shown[i].bright ? bright(btn) : grey(btn));
            EXPECT_EQ(starsShown(btn), c.shown[i].stars);
            // The line runs along the ground, so the button's own height is dropped before the two
            // are compared.
            engine::Vector3 ground = btn.transform().position();
            ground.y = 0;
            EXPECT_TRUE(tests::VectorNear(map->lr->positions[i], ground, 1e-5f));
        }
    }
}

TEST_F(LevelMapTest, StartFindsTheWorldMapAndATapObeysTheUnlockRule) {
    startGame();
    ASSERT_EQ(GameControl::gameMap.lock(), map);
    // Looks a button up by map id, since its place in the list follows the table. Inactive buttons
    // are skipped, and no match gives an empty pointer.
    const auto button = [this](int id) {
        for (const auto& btn : map->btns) {
            if (btn->gameObject().activeSelf() && btn->id == id) {
                return btn;
            }
        }
        return std::shared_ptr<LevelBtn>();
    };
    ASSERT_TRUE(button(3));
    // With nothing won only map 1, the smallest id, is open, so neither of these two taps may
    // start a level.
    button(3)->OnPointerClick(tap());
    button(2)->OnPointerClick(tap());
    EXPECT_FALSE(GameControl::currentLevel) << "locked maps ignore taps";
    EXPECT_TRUE(library::UIManager::getUI("mainui"));

    button(1)->OnPointerClick(tap());
    ASSERT_TRUE(GameControl::currentLevel);
    EXPECT_EQ(GameControl::currentLevel->id(), 1);
    EXPECT_FALSE(map->gameObject().activeSelf()) << "hidden during the battle";
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::star_change), 0u)
        << "hidden buttons do not listen";

    // No button is listening at this point, so the three stars checked below can only appear
    // through the refresh on the way back.
    data::GameGlobalData::addLevelStar(1, 3);
    GameControl::BackMainScenen();
    EXPECT_TRUE(map->gameObject().activeSelf());
    EXPECT_EQ(starsShown(*button(1)), 3) << "the win shows on the way back";
    EXPECT_TRUE(bright(*button(2)));
    button(1)->OnPointerClick(tap());
    ASSERT_TRUE(GameControl::currentLevel->alive()) << "a won map is played again";
    EXPECT_EQ(GameControl::currentLevel->id(), 1);
}

TEST_F(LevelMapTest, ShownButtonsFollowStarChanges) {
    startGame();
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::star_change), 3u);
    // The test calls no refresh here: the listening buttons have to update themselves. Indexes 1
    // and 2 hold maps 1 and 2 because map 3 comes first in the table.
    data::GameGlobalData::addLevelStar(1, 1);
    EXPECT_EQ(starsShown(*map->btns[1]), 1);
    EXPECT_TRUE(bright(*map->btns[2])) << "map 2 is the next to win";
}

TEST_F(LevelMapTest, TheMapEditorHidesTheWorldMapToo) {
    startGame();
    GameControl::switchMapEditor();
    EXPECT_FALSE(map->gameObject().activeSelf());
    GameControl::mapEditorBackToMainScene();
    EXPECT_TRUE(map->gameObject().activeSelf());
}

TEST_F(LevelMapTest, ASceneWithoutAWorldMapStartsAsWell) {
    // The step lets the destruction finish before the start looks for a map.
    engine::GameObject::destroy(map->gameObjectPtr());
    step();
    startGame();
    EXPECT_FALSE(GameControl::gameMap.lock());
    // Entering a battle and leaving it must both cope with an empty gameMap.
    GameControl::SwitchMap(1);
    GameControl::BackMainScenen();
    EXPECT_TRUE(library::UIManager::getUI("mainui"));
}

} // namespace
} // namespace flow
