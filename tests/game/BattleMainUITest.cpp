/*
 * Runs the battle screen against a started game and checks what it shows and where it stands. The
 * fixture opens map 2 with known gold, life and waves; the tests then change the level or dispatch
 * events by hand, and read labels, listener counts and panel switches back from the screen that
 * UIManager holds. Layout tests compare the bars, menus and rows with the margins in BattleFraming
 * and with the shipped maps seen through their own camera presets. The last tests close the game's
 * screen and build small ones from JSON, to try the panel events with panels missing and with
 * wrong payloads.
 */
#include "screens/battle/BattleMainUI.h"

#include "battle/towers/Tower.h"
#include "battle/units/EntityInfoData.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/ProtoCodec.h"
#include "data/StoreTables.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/BattleFraming.h"
#include "flow/CameraPreset.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIManager.h"
#include "screens/battle/GoldUI.h"
#include "screens/battle/PanelPlacement.h"
#include "screens/battle/SelectEntityInfo.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerNumUI.h"
#include "screens/battle/TowerSkillUI.h"
#include "screens/battle/TowerUpgraderUI.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using data::GameLogicEventConst;
using flow::GameControl;
using library::EventCenter;

// Starts the tests from one state: map 2 open, 120 gold, 18 life, and twelve waves with none
// released.
class BattleMainUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        GameControl::SwitchMap(2);
        level = GameControl::currentLevel;
        ASSERT_TRUE(level);
        // The numbers go in before the first step, so the screen has them when the tests begin:
        // the counters then read 120, 18 and 0/12.
        tests::setGold(*level, 120);
        tests::setLife(*level, 18);
        tests::directWaves(*level, std::vector<int>(12, 1));
        step();
    }
    // Looked up by name on each call, so after a restart it gives the new screen. A test that
    // needs the old one must keep its own pointer.
    static std::shared_ptr<engine::GameObject> screen() { return library::UIManager::getUI("battlemainui"); }
    // Finds the text by its path below the screen's root. A closed screen or an unknown path gives
    // "(none)", which fails a comparison with a readable value; a path that is found must lead to
    // an object with a Text, as the component is used unchecked.
    static std::string label(const std::string& path) {
        const auto s = screen();
        engine::Transform* t = s ? s->transform().find(path) : nullptr;
        return t != nullptr ? t->gameObject().getComponent<engine::Text>()->text : "(none)";
    }

    // Holds the level that SetUp opened. A restart replaces GameControl::currentLevel but not this
    // pointer, so a test that restarts must assign it again before changing gold or waves.
    std::shared_ptr<flow::Level> level;
};

TEST_F(BattleMainUITest, CountersShowTheLevelAndFollowItsEvents) {
    EXPECT_EQ(label("Top/Life/Label"), "18");
    EXPECT_EQ(label("Top/Gold/Label"), "120");
    EXPECT_EQ(label("Top/Wave/Label"), "0/12");
    EXPECT_EQ(label("Top/Level/Before"), "第");
    EXPECT_EQ(label("Top/Level/Number"), "2");
    EXPECT_EQ(label("Top/Level/After"), "关");

    // AddGold moves the label with no event dispatched here, 120 + 5 = 125, whereas the life set
    // below is followed by its event from the test.
    level->AddGold(5);
    EXPECT_EQ(label("Top/Gold/Label"), "125");
    tests::setLife(*level, 3);
    EventCenter::dispatchEvent(GameLogicEventConst::life_change);
    EXPECT_EQ(label("Top/Life/Label"), "3");
    tests::releaseWaves(*level, 3);
    EXPECT_EQ(label("Top/Wave/Label"), "3/12");
    // The key holder is put in place before the language changes, so that the level words can be
    // looked up again. In English the whole word stands before the number, and the label after it
    // is left empty.
    library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
    library::UIManager::changeLangauge("en");
    EXPECT_EQ(label("Top/Level/Before"), "Level");
    EXPECT_EQ(label("Top/Level/After"), "");
}

// The level text is split round its {0}. In Arabic the word precedes the number in reading order
// but belongs on its right on the screen, so it must land in After and leave Before empty.
TEST_F(BattleMainUITest, RightToLeftLevelWordsReadFromTheRight) {
    addLabel("level", "المرحلة {0}", "المرحلة {0}");
    restartWith(configs);
    library::UIManager::closeUI("battlemainui");
    GameControl::SwitchMap(2);
    step();
    EXPECT_EQ(label("Top/Level/Before"), "");
    EXPECT_EQ(label("Top/Level/Number"), "2");
    EXPECT_EQ(label("Top/Level/After"), "المرحلة");
}

// Counts the listeners by event name with one screen open, then expects the same counts after a
// restart and what the controller alone leaves after closing. A handler left behind by the old
// screen would raise a count.
TEST_F(BattleMainUITest, ARestartLeavesOneScreenListeningAndTheOldOneHearsNothing) {
    const auto oldWaves = screen()->getComponentInChildren<TowerNumUI>();
    ASSERT_TRUE(oldWaves);
    std::map<std::string, std::size_t> listeners;
    for (const std::string* name : {&GameLogicEventConst::gold_change, &GameLogicEventConst::cameraScale,
                                    &GameLogicEventConst::life_change, &GameLogicEventConst::waveChange,
                                    &GameLogicEventConst::level_change, &GameLogicEventConst::showTowerMenu,
                                    &GameLogicEventConst::showSelectEntityInfo}) {
        listeners[*name] = EventCenter::listenerCount(*name);
        // At least one listener is required at the outset, or the equal counts further down could
        // be met by an event that nobody listens to.
        EXPECT_GE(listeners[*name], 1u) << *name;
    }

    GameControl::RestartGame();
    level = GameControl::currentLevel;
    // Five waves in place of twelve tell the two counters apart: the new one must read 1/5 while
    // the old one stays at 0/12.
    tests::directWaves(*level, std::vector<int>(5, 1));
    // In the frame of the restart the old screen is destroyed but not yet torn down.
    tests::releaseWaves(*level, 1);
    const auto newWaves = screen()->getComponentInChildren<TowerNumUI>();
    ASSERT_TRUE(newWaves);
    ASSERT_NE(newWaves, oldWaves);
    EXPECT_EQ(newWaves->numText->text, "1/5");
    EXPECT_EQ(oldWaves->numText->text, "0/12") << "the destroyed counter is not called";
    // This frame lets the destroyed screen finish its teardown; only then can the counts be
    // compared with those of a single screen.
    step();
    for (const auto& [name, count] : listeners) {
        EXPECT_EQ(EventCenter::listenerCount(name), count) << name;
    }
    library::UIManager::closeUI("battlemainui");
    step();
    for (const auto& [name, count] : listeners) {
        // Only the controller's own handler is left: it logs each wave for the analytics.
        const std::size_t controller = name == GameLogicEventConst::waveChange ? 1u : 0u;
        EXPECT_EQ(EventCenter::listenerCount(name), controller) << name;
    }
}

// The coin's place is a ground point found through the camera, so it has to be worked out again
// when the camera changes. Moving the eye by (3, 0, -2) without turning it must shift the point by
// the same amount, once cameraScale is dispatched.
TEST_F(BattleMainUITest, TheCoinPointFollowsTheCamera) {
    const engine::Vector3 before = data::GameGlobalData::goldCoinPos;
    EXPECT_LT(before.x, -5.0f) << "the coin image is near the left edge";
    EXPECT_GT(before.z, 4.0f) << "and near the top";
    EXPECT_NEAR(before.y, 0.0f, 1e-4f) << "on the ground";
    engine::Transform& eye = camera->transform();
    eye.setPosition(eye.position() + engine::Vector3{3, 0, -2});
    EventCenter::dispatchEvent(GameLogicEventConst::cameraScale);
    EXPECT_TRUE(
        tests::VectorNear(data::GameGlobalData::goldCoinPos, before + engine::Vector3{3, 0, -2}, 1e-3f));
}

// The battle camera frames every map for these bars and menus; a template that outgrows them
// would cover sites and road ends again.
TEST_F(BattleMainUITest, TheBarsAndTheMenusStayWithinWhatTheFramingLeavesThem) {
    using flow::BattleFraming;
    const auto view = screen()->getComponent<BattleMainUI>();
    // Window pixels at 1280 x 720, y down.
    const auto within = [](const engine::GameObject& object, float top, float bottom) {
        for (const auto& rect : object.getComponentsInChildren<engine::RectTransform>()) {
            for (const engine::Vector2 corner : rect->getWorldCorners()) {
                // A hundredth of a pixel is allowed on both edges for rounding in the corner
                // positions.
                EXPECT_GE(corner.y, top - 0.01f) << rect->gameObject().name();
                EXPECT_LE(corner.y, bottom + 0.01f) << rect->gameObject().name();
            }
        }
    };
    within(screen()->transform().find("Top")->gameObject(), 0, BattleFraming::kTopBar);
    within(screen()->transform().find("NewTips")->gameObject(), 0, BattleFraming::kTopBar);
    within(view->sei->gameObject(), 720 - BattleFraming::kBottomBar, 720);
    for (const engine::Component* menu :
         std::initializer_list<const engine::Component*>{view->towerMenu.get(), view->towerUpgrader.get()}) {
        SCOPED_TRACE(menu->gameObject().name());
        // These bounds are measured from the menu's own point with y up, unlike the window pixels
        // above. The part below the point is therefore negative and held against kMenuDown, and
        // the part above it against kMenuUp.
        const engine::Rect shown = PanelPlacement::shownBounds(*menu->getComponent<engine::RectTransform>());
        EXPECT_GE(shown.xMin(), -BattleFraming::kMenuSide);
        EXPECT_LE(shown.xMax(), BattleFraming::kMenuSide);
        EXPECT_GE(shown.yMin(), -BattleFraming::kMenuDown);
        EXPECT_LE(shown.yMax(), BattleFraming::kMenuUp);
    }
}

// The rows over the field, full, on every shipped map as its battle opens: no tower site, no road's
// entry (where monsters come in and their wave button stands) and no castle lies under them.
TEST_F(BattleMainUITest, TheRowsOverTheFieldStandClearOfEverySiteAndRoadEntryOnEveryMap) {
    // Reads the shipped map file itself, as the fixture's own map tables would not show whether
    // the real sites and roads stay clear.
    const auto bytes = engine::readFileBytes(TALLOWFEN_MAP_BLOB);
    ASSERT_TRUE(bytes);
    const auto maps = data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(maps);
    // The notices' row, the strip of the newest monster's element under the top bar, the item row
    // full, the skill bar and the tutorial's two hands where they start.
    for (const char* strip :
         {"NewTips", "MonsterElement", "Items", "ActiveSkills", "finger", "fingerClick"}) {
        SCOPED_TRACE(strip);
        const auto corners = screen()
                                 ->transform()
                                 .find(strip)
                                 ->gameObject()
                                 .getComponent<engine::RectTransform>()
                                 ->getWorldCorners();
        // Window pixels, y down: the row from its top-left corner.
        const engine::Rect row =
            engine::Rect::MinMaxRect(corners[1].x, corners[1].y, corners[3].x, corners[3].y);
        // A site's picture and a wave button, in window pixels round their ground point.
        const engine::Vector2 site{48, 40};
        const engine::Vector2 button{132, 132};
        const engine::Vector2 castle{100, 180}; // standing up from its foot on the exit
        for (const auto& entry : maps->data()) {
            const ConfigProtobuf::MapData& map = entry.value();
            SCOPED_TRACE("map " + std::to_string(map.id()));
            // Each map has its own framing, so its preset must be applied before any of its points
            // is turned into pixels.
            flow::CameraPreset::battle(map).apply();
            const auto clear = [&](const ConfigProtobuf::Point& p, engine::Vector2 size) {
                const engine::Vector3 at = camera->WorldToScreenPoint({p.x(), 0, p.y()});
                // The box is centred on the projected point: a 48 x 40 site at (640, 360) covers x
                // 616 to 664 and y 340 to 380.
                const engine::Rect around({at.x - size.x / 2, at.y - size.y / 2}, size);
                EXPECT_FALSE(row.Overlaps(around)) << "(" << p.x() << ", " << p.y() << ")";
            };
            for (const auto& p : map.towerpos()) {
                clear(p, site);
            }
            for (const auto& root : map.graph().roots()) {
                clear(root.point(), button);
                // The child number is an index into the graph's nodes. The first step in from the
                // entry is kept clear with the same box as the entry itself; this needs every root
                // to have at least one child.
                clear(map.graph().nodes(root.childnodes(0)).point(), button);
            }
            for (const auto& exit : map.graph().leafs()) {
                clear(exit.point(), castle);
            }
        }
    }
}

TEST_F(BattleMainUITest, TheSettingsButtonOpensThePauseMenu) {
    screen()->getComponent<BattleMainUI>()->setBtn->onClick.invoke();
    EXPECT_TRUE(library::UIManager::getUI("setmenuui"));
    EXPECT_TRUE(GameControl::IsPause());
}

// A battle screen of `panels`, instead of the game's, started.
std::shared_ptr<BattleMainUI> customScreen(const std::string& links, const std::string& panels) {
    // `links` is spliced in straight after the component's type, so it must be empty or begin with
    // a comma. `panels` is the inside of the children array, and the links name those children. A
    // template that fails to parse fails the test and gives null.
    const auto made = engine::ObjectTemplate::parse(
        R"({"name": "battle", "components": [{"type": "RectTransform"}, {"type": "BattleMainUI")" + links +
            R"(}], "children": [)" + panels + "]}",
        "battle");
    EXPECT_TRUE(made);
    return made ? made->instantiate(nullptr)->getComponent<BattleMainUI>() : nullptr;
}

TEST_F(BattleMainUITest, WithoutPanelsTheirEventsDoNothing) {
    // The game's own screen has to be gone, teardown included, before the custom one is made;
    // otherwise its handlers would answer the events dispatched below.
    library::UIManager::closeUI("battlemainui");
    step();
    const auto view = customScreen("", "");
    step();
    tests::LogCapture log;
    const auto tower = engine::GameObject::create("tower")->addComponent<battle::Tower>();
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, true);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, tower);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, tower);
    EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, battle::EntityInfoData{});
    EXPECT_EQ(log.count("BattleMainUI"), 0u);
}

// The template leaves all four panels switched on, so finding them off after a frame shows that
// the screen hides them itself.
TEST_F(BattleMainUITest, PanelsStartHiddenAndTheSkillPanelFollowsItsEvent) {
    library::UIManager::closeUI("battlemainui");
    step();
    // Every panel shown in the template.
    const auto view = customScreen(
        R"(, "sei": "sei", "towerMenu": "menu", "towerUpgrader": "upgrader", "towerSkill": "skill")",
        R"({"name": "sei", "components": [{"type": "RectTransform"}, {"type": "SelectEntityInfo"}]},
           {"name": "menu", "components": [{"type": "RectTransform"}, {"type": "TowerListUI", "towers": []}]},
           {"name": "upgrader", "components": [{"type": "RectTransform"}, {"type": "TowerUpgraderUI", "childs": []}]},
           {"name": "skill", "components": [{"type": "RectTransform"}, {"type": "TowerSkillUI", "child": []}]})");
    ASSERT_TRUE(view && view->sei && view->towerMenu && view->towerUpgrader && view->towerSkill);
    step();
    for (const engine::Component* panel : std::initializer_list<const engine::Component*>{
             view->sei.get(), view->towerMenu.get(), view->towerUpgrader.get(), view->towerSkill.get()}) {
        EXPECT_FALSE(panel->gameObject().activeSelf()) << panel->gameObject().name();
    }
    const auto shown = [&] {
        return view->towerSkill->gameObject().activeSelf();
    };
    const auto tower = engine::GameObject::create("tower")->addComponent<battle::Tower>();
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, tower);
    EXPECT_TRUE(shown());
    tests::LogCapture log;
    // One payload has the wrong type, the other the right type but a null pointer. Both must leave
    // the open panel as it is and log one line each, which makes the two counted below.
    for (std::any wrong : {std::any(7), std::any(std::shared_ptr<battle::Tower>())}) {
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, wrong);
        EXPECT_TRUE(shown()) << "a payload that is neither a tower nor nothing changes nothing";
    }
    EXPECT_EQ(log.count("showTowerSkill with neither a tower nor nothing"), 2u);
    // No payload at all is the request to hide the panel, which is why a null tower is not taken
    // to mean the same.
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill);
    EXPECT_FALSE(shown());
    // An int held in std::any does not convert to bool, so 7 is refused and logged and not read as
    // true.
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, 7);
    EXPECT_TRUE(log.contains("showTowerMenu without a boolean"));
    EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, 7);
    EXPECT_FALSE(view->sei->gameObject().activeSelf());
    EXPECT_TRUE(log.contains("showSelectEntityInfo with neither a unit's record nor nothing"));
}

} // namespace
} // namespace screens
