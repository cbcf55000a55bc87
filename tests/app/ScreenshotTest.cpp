/*
 * Boots the game inside the test process, drives it frame by frame and checks both the state it
 * reaches and how it looks. Nothing moves unless a test asks for frames, so the usual path is to
 * change something, run a few frames, check, then save a shot. The level, the open screens and the
 * language are reached through static calls and fields shared by the process, so tests set what
 * they need before opening a screen and close it before the next. The label checks walk through
 * the languages and end in English.
 */
#include "app/FirstScene.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/ActiveSkill.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/towers/TowerTrade.h"
#include "battle/towers/WuXingTransport.h"
#include "battle/units/EntityInfoData.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/LanguageType.h"
#include "data/PBData.h"
#include "editor/MapEditorControl.h"
#include "editor/MapEditorUI.h"
#include "editor/MapListUI.h"
#include "editor/RoadNode.h"
#include "editor/RoadUI.h"
#include "editor/WayPointComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/Display.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/GameServices.h"
#include "flow/Level.h"
#include "flow/level/LevelBtn.h"
#include "flow/level/LevelMap.h"
#include "library/framework/GameFramework.h"
#include "library/screens/UIManager.h"
#include "library/sound/AudioManager.h"
#include "library/widgets/UIList.h"
#include "screens/AdsUI.h"
#include "screens/ChooseSkillUI.h"
#include "screens/SetUI.h"
#include "screens/SkillUI.h"
#include "screens/TechnologyItem.h"
#include "screens/TechnologyUI.h"
#include "screens/WuXingUI.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/GameOverUI.h"
#include "screens/battle/SelectEntityInfo.h"
#include "screens/battle/TowerSkillItem.h"
#include "screens/battle/TowerSkillUI.h"
#include "screens/battle/WaveStartBtn.h"
#include "screens/books/MonsterUI.h"
#include "screens/books/TowerUI.h"
#include "tests/support/GameReset.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// The whole game in this process over the build's packaged assets and a fresh data folder, on a
// headless 1280 x 720 display, in English; each shot is written to the build folder to look at.
class ScreenshotTest : public ::testing::Test {
protected:
    // The order matters: the paths are set before anything loads, the display exists before the
    // loop that is given its raw pointer, and the services are installed before the first scene is
    // built.
    void SetUp() override {
        engine::AppPaths::set(dir.path(), TALLOWFEN_PACKAGED_ASSETS);
        std::string error;
        display = engine::Display::create({true, 1280, 720, "Tallowfen"}, error);
        ASSERT_TRUE(display) << error;
        audio = engine::AudioDevice::open(true);
        loop = std::make_unique<engine::MainLoop>(scene, display.get());
        library::GameFramework::install(std::make_shared<flow::GameServices>("en"));
        app::buildFirstScene();
        // The content update copies the bundles on worker threads: real time between frames.
        for (int i = 0; i < 2000 && !flow::GameControl::started(); ++i) {
            // At most 2000 rounds with 2 ms of sleep each, so a start that never finishes fails
            // after a little over four seconds instead of hanging.
            loop->frame(engine::MainLoop::kHeadlessDelta);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(flow::GameControl::started());
        frames(5);
    }
    void TearDown() override {
        // The scene is emptied while the display, the audio device and the loop still exist; they
        // are destroyed only after this function returns.
        scene.clear();
        tests::resetGame();
    }

    // Sources playing the sea around the world map.
    static int seaPlaying() {
        int playing = 0;
        for (const auto& source : library::AudioManager::clips()) {
            // Adds 1 for a source that passes all three tests. The clip is checked before its name
            // is read, as a source may have none.
            playing += source->isPlaying() && source->clip() &&
                       source->clip()->name().find("hailangsheng") != std::string::npos;
        }
        return playing;
    }
    // Advances the game by `n` fixed steps. Time in the game depends on the count alone, not on
    // how fast the machine runs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop->frame(engine::MainLoop::kHeadlessDelta);
        }
    }
    // Callers run at least one frame after a change before they call this, so the change is in the
    // picture. A shot that cannot be written fails the test but lets it go on.
    void shoot(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(TALLOWFEN_SHOT_DIR) / name;
        EXPECT_TRUE(display->saveScreenshot(file)) << file;
    }
    // Presses and releases the mouse at the screen point under a world position.
    void tapWorld(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        // The press and the release each get a frame of their own, so the game sees two separate
        // events, as with a real click.
        for (const auto kind :
             {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
            engine::PlatformEvent event;
            event.kind = kind;
            event.button = 1;
            event.position = {screen.x, screen.y};
            loop->inject(event);
            frames(1);
        }
    }

    // The label's text fits its rect on one line as the screen draws it.
    void expectFits(const engine::Text& label, const std::string& where, std::string_view language) {
        const auto rect = label.getComponent<engine::RectTransform>();
        // A label without text or without a rect has nothing to overflow, so it passes.
        if (label.text.empty() || !rect) {
            return;
        }
        const auto corners = rect->getWorldCorners();
        const float room = corners[2].x - corners[1].x;
        // The font size is scaled as the rect is on screen. The minus sign makes the scale
        // positive when the corner difference and the rect's height have opposite signs: size 20
        // in a rect 40 high, with a difference of -60, gives 20 * -60 / -40 = 30 pixels.
        const int pixels = static_cast<int>(
            std::lround(label.fontSize * (corners[1].y - corners[0].y) / -rect->rect().height));
        // Colour tags are not drawn.
        std::string drawn;
        for (const engine::TextRun& run : engine::parseRichText(label.text)) {
            drawn += run.text;
        }
        // The whole text is measured as a single line, so a label that is meant to wrap would fail
        // here and has to be left out by the caller.
        const float needed = display->renderer().measureText(drawn, pixels).x;
        EXPECT_LE(needed, room) << where << ", " << language << ": " << label.gameObject().name() << " \""
                                << label.text << "\"";
    }

    // Every label of the open screens, in each of the game's languages, fits its rect on one line
    // and draws with a font that has all its characters.
    void expectLabelsFit(const std::string& where) {
        // Capturing starts before the first change of language, so a missing character is caught
        // whichever language it turns up in.
        tests::LogCapture log;
        for (const std::string_view language : data::kLanguageKeys) {
            library::UIManager::changeLangauge(std::string(language));
            // The frame lets the labels take on the new language before they are measured.
            frames(1);
            for (const auto& label :
                 library::UIManager::root()->getComponentsInChildren<engine::Text>(true)) {
                expectFits(*label, where, language);
            }
        }
        // Callers rely on this: whatever the language was before, it is English afterwards, so
        // shots taken next are in English.
        library::UIManager::changeLangauge("en");
        frames(1);
        // The phrase has to match the wording of the game's warning, or the check passes without
        // testing anything.
        EXPECT_FALSE(log.contains("no installed font has")) << where;
    }

    // Members are destroyed from the last to the first: the loop goes before the display and the
    // scene it was given, and the temporary folder goes last, when nothing uses it any more.
    tests::TempDir dir;
    engine::Scene scene;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::AudioDevice> audio;
    std::unique_ptr<engine::MainLoop> loop;
};

// Goes through one visit to a level in order: world map, first battle, pause and both results.
// Each part starts from the state the part before it left.
TEST_F(ScreenshotTest, WorldMapBattleScreenAndResults) {
    const auto worldMap = flow::GameControl::gameMap.lock();
    ASSERT_TRUE(worldMap);
    const auto& buttons = worldMap->btns;
    // Stops here when there are too few buttons, since the tap below takes the first one without
    // looking.
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_EQ(seaPlaying(), 1) << "the sea sounds around the world map";
    shoot("worldmap.png");

    // A tap on the first level goes through the camera and the pick like the player's.
    tapWorld(buttons.front()->transform().position());
    // The tap has already run two frames, so the level it starts is expected to be there without
    // further waiting.
    const auto level = flow::GameControl::currentLevel;
    ASSERT_TRUE(level && level->alive());
    EXPECT_EQ(level->id(), buttons.front()->id);
    EXPECT_FALSE(worldMap->gameObject().activeSelf());
    EXPECT_EQ(seaPlaying(), 0) << "and is quiet in battle";

    // The first wave comes after its delay; its button starts it, and its monsters walk in.
    for (int i = 0; i < 300 && level->waves().currentWaveNum() == 0; ++i) {
        frames(1);
    }
    ASSERT_EQ(level->waves().currentWaveNum(), 1);
    frames(2);
    shoot("battle-wave-button.png");
    // The wave is started by a direct call, so this step does not depend on where the button
    // stands.
    screens::WaveStartBtn::startWave(*level);
    frames(240);
    EXPECT_FALSE(level->GetEnemies().empty()) << "monsters on the road";
    shoot("battle.png");

    flow::GameControl::openScreen("setmenuui");
    frames(3);
    EXPECT_TRUE(flow::GameControl::IsPause());
    shoot("pause.png");
    library::UIManager::closeUI("setmenuui");
    // The pause is checked only after frames have run, both when the menu opens and when it
    // closes.
    frames(2);
    EXPECT_FALSE(flow::GameControl::IsPause());

    for (const auto& [won, stars, file] :
         {std::tuple{false, 0, "gameover-lose.png"}, std::tuple{true, 2, "gameover-win.png"}}) {
        const auto screen = flow::GameControl::openScreen("gameoverui");
        ASSERT_TRUE(screen);
        // The result is set before any frame runs, so the first picture of the screen already
        // shows it.
        screen->getComponent<screens::GameOverUI>()->setData(won, stars);
        frames(3);
        shoot(file);
        library::UIManager::closeUI("gameoverui");
        // Lets the closed screen go before the next round opens one under the same key.
        frames(2);
    }
}

TEST_F(ScreenshotTest, EveryShippedLevelIsBuiltFromItsMap) {
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    ASSERT_GE(store->getMapCount(), 3);
    // Map entries come in no fixed order, so each round starts from the world map and ends there,
    // and the trace below names the map that failed.
    for (const auto& entry : store->mapDatas.data()) {
        const ConfigProtobuf::MapData& map = entry.value();
        SCOPED_TRACE(map.id());
        // Created before the switch, because the templates are asked for while the level is being
        // built.
        tests::LogCapture log;
        flow::GameControl::SwitchMap(map.id());
        const auto level = flow::GameControl::currentLevel;
        ASSERT_TRUE(level && level->alive());
        frames(3);
        // The level is compared with its own map data rather than with fixed numbers, so a changed
        // map needs no change here.
        EXPECT_EQ(level->map().towerHolders().size(), static_cast<std::size_t>(map.towerpos_size()));
        EXPECT_EQ(level->waves().waves().size(), static_cast<std::size_t>(map.waves().data_size()));
        EXPECT_NE(level->transform().find(std::to_string(map.mapimageid())), nullptr) << "its scenery";
        // Roads are numbered from 0: a map with two must have children named road0 and road1.
        for (int road = 0; road < map.road_size(); ++road) {
            EXPECT_NE(level->transform().find("road" + std::to_string(road)), nullptr);
        }
        // A castle where the monsters leave the road and take the castle's life.
        std::vector<engine::Vector3> castles;
        for (std::size_t i = 0; i < level->transform().childCount(); ++i) {
            const engine::Transform* child = level->transform().getChild(i);
            if (child->gameObject().name() == "castle") {
                castles.push_back(child->position());
            }
        }
        // The loop below uses one index for both lists, so a different count has to stop the test
        // first.
        ASSERT_EQ(castles.size(), static_cast<std::size_t>(map.graph().leafs_size()));
        for (int i = 0; i < map.graph().leafs_size(); ++i) {
            // The map is flat: its y becomes the world's z, so an exit at (3, -2) needs a castle
            // at (3, 0, -2). The castles must also stand in the order of the exits.
            const auto& exit = map.graph().leafs(i).point();
            EXPECT_EQ(castles[static_cast<std::size_t>(i)], (engine::Vector3{exit.x(), 0, exit.y()}));
        }
        EXPECT_FALSE(log.contains("CreatePrefab")) << "every template it names is shipped";
        shoot("battle-map" + std::to_string(map.id()) + ".png");
        flow::GameControl::BackMainScenen();
        // Gives the level time to go before the next map is switched to.
        frames(2);
    }
}

// The label check covers whatever is open under the UI root, so the screens are opened one after
// another, and the battle screen stays beneath the two that follow.
TEST_F(ScreenshotTest, EveryLabelFitsInEveryLanguage) {
    expectLabelsFit("the hub");
    flow::GameControl::SwitchMap(1);
    frames(2);
    expectLabelsFit("the battle screen");
    flow::GameControl::openScreen("setmenuui");
    frames(2);
    expectLabelsFit("the pause menu");
    // Closed first, so that the result screen is not checked together with the pause menu.
    library::UIManager::closeUI("setmenuui");
    const auto screen = flow::GameControl::openScreen("gameoverui");
    ASSERT_TRUE(screen);
    screen->getComponent<screens::GameOverUI>()->setData(true, 3);
    frames(2);
    expectLabelsFit("the result screen");
    // The check above ended in English, so the language is set again for each of these shots.
    for (const char* language : {"ru", "th", "ar", "ja"}) {
        library::UIManager::changeLangauge(language);
        frames(1);
        shoot(std::string("gameover-") + language + ".png");
    }
}

TEST_F(ScreenshotTest, EveryTowerAndMonsterNameFitsTheUnitPanelInEveryLanguage) {
    flow::GameControl::SwitchMap(1);
    std::shared_ptr<screens::SelectEntityInfo> panel;
    // The panel does not have to exist right after the switch; it is looked for after each frame,
    // 60 at most.
    for (int i = 0; i < 60 && !panel; ++i) {
        frames(1);
        panel = library::UIManager::root()->getComponentInChildren<screens::SelectEntityInfo>(true);
    }
    ASSERT_TRUE(panel);
    // Its links are read when it first wakes.
    panel->gameObject().setActive(true);
    frames(1);
    ASSERT_TRUE(panel->nameText);
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // Each pair holds an id and the prefix of its language key. The prefix also tells towers from
    // monsters when the record is filled in below.
    std::vector<std::pair<int, std::string>> names;
    for (const auto& entry : store->getTowers()) {
        names.emplace_back(entry.value().id(), "towerName_");
    }
    for (const auto& entry : store->getMonsters()) {
        names.emplace_back(entry.value().id(), "monsterName_");
    }
    for (const std::string_view language : data::kLanguageKeys) {
        library::UIManager::changeLangauge(std::string(language));
        for (const auto& [id, prefix] : names) {
            battle::EntityInfoData record;
            record.type = prefix == "towerName_" ? battle::EntityInfoData::type_tower
                                                 : battle::EntityInfoData::type_enemy;
            record.id = id;
            // Looked up inside the language loop, after the change, so the name is in the language
            // being tested. Tower 10011 has the key towerName_10011.
            record.name = flow::GameControl::getLang(prefix + std::to_string(id));
            panel->setData(record);
            // One frame per name and language, so that the label is settled at its new text before
            // it is measured.
            frames(1);
            expectFits(*panel->nameText, "the unit panel", language);
        }
    }
    library::UIManager::changeLangauge("en");
}

TEST_F(ScreenshotTest, TheSkillMenuOnATowerWithTwoSkillsBought) {
    flow::GameControl::SwitchMap(2);
    frames(3);
    const auto level = flow::GameControl::currentLevel;
    ASSERT_TRUE(level && level->alive());
    const auto screen = library::UIManager::getUI("battlemainui");
    ASSERT_TRUE(screen);
    const auto view = screen->getComponent<screens::BattleMainUI>();
    ASSERT_TRUE(view && view->towerSkill);
    // The flying-sword tower, the end of the metal line, on the site by the middle of the road.
    const auto site = level->map().towerHolders().at(4);
    engine::PointerEventData tap;
    // The purchase below is given no site, so the click has to come first to choose where the
    // tower goes.
    site->OnPointerClick(tap);
    // Enough gold that neither the tower nor the skill presses below should fail for want of it.
    level->AddGold(2000);
    const auto store = data::GameGlobalData::pbData();
    const auto tower = battle::TowerTrade::buy(level, store->GetTowerConfig(10013));
    ASSERT_TRUE(tower);
    frames(2);
    if (tower->skills->skills().empty()) {
        // A kind that makes no skills of its own yet: the plain skills of its row.
        for (const int id : tower->getTowerConfig()->skills()) {
            auto skill = std::make_shared<battle::Skill>(id, 0, tower);
            skill->isAutoRelease = false;
            tower->skills->AddSkill(skill);
        }
    }
    ASSERT_GE(tower->skills->skills().size(), 2u);
    // The menu is opened through the tower's own press and release handlers, not by a call to the
    // menu.
    tower->OnPointerDown(tap);
    tower->OnPointerUp(tap);
    frames(15);
    ASSERT_TRUE(view->towerSkill->gameObject().activeInHierarchy());
    const auto& buttons = view->towerSkill->child;
    // The number of presses also picks the button: 3 goes to the first, 1 to the second. A skill
    // added above starts at level 0, so the two end at levels 3 and 1, and the first has nothing
    // left to buy.
    for (const int presses : {3, 1}) {
        const auto& button = buttons.at(presses == 3 ? 0 : 1);
        for (int i = 0; i < presses; ++i) {
            button->btn->onClick.invoke();
        }
    }
    frames(2);
    EXPECT_EQ(buttons[0]->priceText->text, "MAX");
    EXPECT_EQ(buttons[0]->skill()->level, 3);
    EXPECT_EQ(buttons[1]->skill()->level, 1);
    shoot("skill-menu.png");
    expectLabelsFit("the skill menu");
}

TEST_F(ScreenshotTest, TheSkillBookAndTheSkillChoiceOverABattle) {
    flow::GameControl::SwitchMap(1);
    frames(3);
    ASSERT_TRUE(flow::GameControl::currentLevel);
    const auto book = flow::GameControl::openScreen("skillui");
    ASSERT_TRUE(book);
    frames(3);
    const auto view = book->getComponent<screens::SkillUI>();
    ASSERT_TRUE(view);
    EXPECT_GE(view->cells.size(), 3u);
    // The English name of the entry shown when the book opens. It holds only because no other
    // language has been chosen yet.
    EXPECT_EQ(view->nameText->text, "Metal Blessing");
    shoot("skill-book.png");
    expectLabelsFit("the skill book");
    // Closed before the choice is opened, so that the next label check and shot are not of both
    // screens.
    library::UIManager::closeUI("skillui");
    frames(2);

    const auto choice = flow::GameControl::openScreen("chooseskillui");
    ASSERT_TRUE(choice);
    frames(3);
    shoot("skill-choice.png");
    expectLabelsFit("the skill choice");
    library::UIManager::closeUI("chooseskillui");
    frames(2);
}

TEST_F(ScreenshotTest, TheThreeElementCombinationsOnTheField) {
    flow::GameControl::SwitchMap(2);
    frames(3);
    const auto level = flow::GameControl::currentLevel;
    ASSERT_TRUE(level && level->alive());
    // Gold for all seven towers; the test is about the effects between them, not about prices.
    level->AddGold(5000);
    const auto store = data::GameGlobalData::pbData();
    // Metal of every level, and one of each other element at level 1.
    const int ids[] = {10011, 10012, 10013, 10021, 10031, 10041, 10051};
    const auto sites = level->map().towerHolders();
    // Each tower takes a site of its own, in the order of the list, so there must be at least
    // seven.
    ASSERT_GE(sites.size(), std::size(ids));
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        engine::PointerEventData tap;
        // The click chooses the site the next purchase uses, so click and purchase have to stay in
        // pairs.
        sites[i]->OnPointerClick(tap);
        ASSERT_TRUE(battle::TowerTrade::buy(level, store->GetTowerConfig(ids[i]))) << ids[i];
        frames(1);
    }
    const auto& wx = flow::GameControl::wxT;
    ASSERT_TRUE(wx);
    // One case: the file to write, the unlocks to make on a fresh state, and the number of effects
    // that must then be on the field.
    struct Shot {
        const char* file;
        std::function<void(battle::WuXingTransport&)> unlock;
        std::size_t effects;
    };
    // Same: a line and a ring; wood to fire: a line and a ring; the loop: a line and five rings.
    const Shot shots[] = {
        {"wuxing-same.png", [](auto& t) { t.unlockSameAttr(1); }, 2},
        {"wuxing-pair.png", [](auto& t) { t.unlockAToB(2); }, 2},
        {"wuxing-loop.png", [](auto& t) { t.unlockWuXingLevel(1); }, 6},
        {"wuxing-all.png",
         [](auto& t) {
             t.unlockSameAttr(1);
             t.unlockAToB(2);
             t.unlockWuXingLevel(1);
         },
         10},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        // The old effects are cleared before the state is replaced, as the new state no longer
        // lists them. The object is assigned in place, so other holders of the pointer see the
        // fresh state too.
        wx->clear();
        *wx = battle::WuXingTransport();
        shot.unlock(*wx);
        // The towers have not changed since they were bought, so the effects are worked out again
        // by this call, after the unlocks.
        wx->towerChange();
        frames(3);
        EXPECT_EQ(wx->es.size(), shot.effects);
        shoot(shot.file);
    }
    wx->clear();
}

TEST_F(ScreenshotTest, TheFiveElementScreenInEachMode) {
    const auto& wx = flow::GameControl::wxT;
    ASSERT_TRUE(wx);
    // The unlocks are made before the screen opens, so that it shows them from its first frame.
    wx->unlockSameAttr(1);
    wx->unlockSameAttr(3);
    // Every pair unlocked: five state labels side by side, each as long as it gets.
    for (int element = 1; element <= battle::WuXingTransport::kElements; ++element) {
        wx->unlockAToB(element);
    }
    wx->unlockWuXingLevel(1);
    library::UIManager::openUI("wuxingui");
    frames(5);
    const auto screen = library::UIManager::getUI("wuxingui");
    ASSERT_TRUE(screen);
    const auto view = screen->getComponent<screens::WuXingUI>();
    ASSERT_TRUE(view);
    for (const int m : {1, 2, 3}) {
        // The label check of the round before ended in English, so the shot of each mode is in
        // English.
        view->switchMode(m);
        frames(2);
        shoot("wuxing-mode-" + std::to_string(m) + ".png");
        expectLabelsFit("the five-element screen, mode " + std::to_string(m));
    }
}

TEST_F(ScreenshotTest, TheSeaRoundTheWorldMapLives) {
    const auto worldMap = flow::GameControl::gameMap.lock();
    ASSERT_TRUE(worldMap);
    engine::Transform* sea = worldMap->transform().find("Sea");
    ASSERT_NE(sea, nullptr);
    const auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // Each creature's picture, where it starts and where it is a second and a half on.
    const char* pictures[] = {"Gull1/Body", "Gull2/Body", "Gull3/Body", "Whale/Body", "Ship/Hull"};
    // Positions before the wait, in the order of `pictures`; the loop below pairs the two by
    // index.
    std::vector<engine::Vector3> before;
    for (const char* picture : pictures) {
        engine::Transform* t = sea->find(picture);
        ASSERT_NE(t, nullptr) << picture;
        before.push_back(t->position());
    }
    frames(45);
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        SCOPED_TRACE(pictures[i]);
        const engine::Vector3 at = sea->find(pictures[i])->position();
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        // The bounds are the size of the headless display made in SetUp, so the two have to change
        // together.
        EXPECT_TRUE(screen.x > 0 && screen.x < 1280 && screen.y > 0 && screen.y < 720) << screen;
        // True for the whale alone, and then the expectation is turned round: the whale has to
        // stay within 0.05 of its start, while the gulls and the ship have to move further than
        // that.
        const bool swims = std::string_view(pictures[i]).starts_with("Whale");
        EXPECT_EQ(engine::Vector3::Distance(at, before[i]) > 0.05f, !swims) << "gulls and the ship move on";
    }
    EXPECT_EQ(seaPlaying(), 1) << "the sea sounds on under the gulls";
    shoot("worldmap-sea.png");

    // The spout the whale blows as each half-minute ends, without waiting for it.
    const auto spout = sea->find("Whale/Spout")->gameObject().getComponent<engine::ParticleSystem>();
    ASSERT_TRUE(spout);
    spout->play();
    // Time for particles to appear before they are counted and the shot is taken.
    frames(12);
    EXPECT_GT(spout->particleCount(), 0);
    shoot("worldmap-spout.png");
}

// The three active skills cast onto the first monster on the third map's road: the meteor as it
// lands, the lightning, and the guards standing on the road.
TEST_F(ScreenshotTest, TheThreeActiveSkillsOnTheRoad) {
    flow::GameControl::SwitchMap(3);
    frames(3);
    const auto level = flow::GameControl::currentLevel;
    ASSERT_TRUE(level && level->alive());
    // The first wave has to be announced before it can be started; the wait ends at once when it
    // is.
    for (int i = 0; i < 600 && level->waves().currentWaveNum() == 0; ++i) {
        frames(1);
    }
    screens::WaveStartBtn::startWave(*level);
    // Waits for three monsters so that the shots have a group in them, but the test goes on with
    // fewer as long as there is one.
    for (int i = 0; i < 900 && level->GetEnemies().size() < 3; ++i) {
        frames(1);
    }
    ASSERT_FALSE(level->GetEnemies().empty());
    // Each case has its own number of frames between the cast and the shot, to catch the effect
    // while it can be seen. The guards come last, so they are still there for the final check.
    for (const auto& [id, after, file] :
         {std::tuple{10000, 20, "skill-meteor.png"}, std::tuple{10001, 8, "skill-lightning.png"},
          std::tuple{10002, 30, "skill-guards.png"}}) {
        // Checked again for each skill, because the one before may have killed the monsters that
        // the next line aims at.
        ASSERT_FALSE(level->GetEnemies().empty()) << file;
        const auto skill =
            std::dynamic_pointer_cast<battle::ActiveSkill>(level->battle().activeSkills().get(id));
        ASSERT_TRUE(skill) << id;
        skill->ActiveReleaseSkill(level->GetEnemies().at(0)->transform().position());
        frames(after);
        shoot(file);
    }
    EXPECT_FALSE(level->GetSoldiers().empty()) << "the guards stand on the road";
}

// The second wave of each of the first two maps, as a player sees it: the third skill button and
// the sliding hand under it on map 1, the left-hand buttons and the hand tapping them on map 2.
TEST_F(ScreenshotTest, TheHandsOfTheSecondWaveOnTheFirstTwoMaps) {
    // The two maps show different hands beside different buttons, so each case names the hand, the
    // button or group that must be showing, and the file.
    for (const auto& [map, hand, shown, file] :
         {std::tuple{1, "finger", "ActiveSkills/skill10002", "hand-map1-wave2.png"},
          std::tuple{2, "fingerClick", "LeftBtns", "hand-map2-wave2.png"}}) {
        SCOPED_TRACE(file);
        flow::GameControl::SwitchMap(map);
        frames(3);
        const auto level = flow::GameControl::currentLevel;
        ASSERT_TRUE(level && level->alive());
        const auto screen = library::UIManager::getUI("battlemainui");
        ASSERT_TRUE(screen);
        // Hidden at the start on both maps, which gives the check after the second wave its
        // meaning on map 2.
        EXPECT_FALSE(screen->transform().find("LeftBtns")->gameObject().activeSelf());
        for (int wave = 1; wave <= 2; ++wave) {
            for (int i = 0; i < 4000 && level->waves().currentWaveNum() < wave; ++i) {
                // Tries to start the wave every 30 frames, at 30, 60 and so on, but not at 0. The
                // count starts anew for the second wave, so the first gets at least 30 frames
                // before the next is called. The loop ends once the wave number is reached.
                if (i > 0 && i % 30 == 0) {
                    screens::WaveStartBtn::startWave(*level);
                }
                frames(1);
            }
        }
        ASSERT_EQ(level->waves().currentWaveNum(), 2);
        // The hand appears with the wave, not before it, so a few frames pass before it is looked
        // for.
        frames(12);
        EXPECT_TRUE(screen->transform().find(hand)->gameObject().activeSelf());
        EXPECT_TRUE(screen->transform().find(shown)->gameObject().activeSelf());
        shoot(file);
        // Back to the world map, so that the second map starts as the first did.
        flow::GameControl::BackMainScenen();
        frames(3);
    }
}

TEST_F(ScreenshotTest, TheTechnologyScreenWithStarsToSpend) {
    // Three stars on level 1 and two on level 2 make five to spend, and one technology is already
    // at level 2. All this is set before the screen first opens.
    data::GameGlobalData::addLevelStar(1, 3);
    data::GameGlobalData::addLevelStar(2, 2);
    data::GameGlobalData::addTechnologyLv(1003, 2);
    // Opened in each language, as after a change on the settings screen: the camp is named once.
    for (const char* language : {"en", "zh", "ar", "de"}) {
        // Set while the screen is closed, so that its texts are made in this language when it
        // opens, not changed afterwards.
        library::UIManager::changeLangauge(language);
        const auto screen = flow::GameControl::openScreen("technologyui");
        ASSERT_TRUE(screen);
        frames(5);
        const auto view = screen->getComponent<screens::TechnologyUI>();
        ASSERT_TRUE(view && view->_tc);
        // Technology 1001 is the one selected whenever the screen opens; the click below then
        // moves to another.
        EXPECT_EQ(view->_tc->id(), 1001);
        view->dic.at(1004)->clickFun();
        frames(1);
        shoot(std::string("technology-") + language + ".png");
        library::UIManager::closeUI("technologyui");
        frames(2);
    }
    // Opened once more in English, since the label check goes through the languages by itself.
    library::UIManager::changeLangauge("en");
    const auto screen = flow::GameControl::openScreen("technologyui");
    ASSERT_TRUE(screen);
    frames(5);
    for (const auto& [id, item] : screen->getComponent<screens::TechnologyUI>()->dic) {
        SCOPED_TRACE(id);
        // Each technology is selected in turn, because the texts about the selected one differ and
        // any of them could be too long.
        item->clickFun();
        expectLabelsFit("the technology screen");
    }
}

// The two books in English, Chinese, Arabic and German, a few rows unlocked; in every language
// each caption, and each row's name and figures, fits its rect on one line (the descriptions wrap).
TEST_F(ScreenshotTest, TheTowerBookAndTheMonsterBook) {
    // Unlocked before the books open, so that the rows show names and figures; the other rows stay
    // locked and are checked as well.
    for (const int id : {10011, 10012, 10013, 10021, 10031, 10041}) {
        data::GameGlobalData::unlockTower(id);
    }
    for (const int id : {1001, 1002, 1003}) {
        data::GameGlobalData::unlockMonster(id);
    }
    for (const std::string key : {"towerui", "monsterui"}) {
        const auto screen = flow::GameControl::openScreen(key);
        ASSERT_TRUE(screen) << key;
        frames(5);
        // Each key opens one of the two books, so one of these pointers is null and the other
        // tells which book is being tested.
        const auto towers = screen->getComponent<screens::book::TowerUI>();
        const auto monsters = screen->getComponent<screens::book::MonsterUI>();
        ASSERT_TRUE(towers || monsters) << key;
        // Selects a row in whichever book is open, so that the loops below serve both.
        const auto select = [&](int index) {
            if (towers) {
                towers->indexChangeFun(index);
            } else {
                monsters->monsterInfoChange(index);
            }
        };
        // Every row is counted, locked ones included, and row numbers start at 0.
        const int rows = towers ? static_cast<int>(towers->_towers->size())
                                : static_cast<int>(monsters->monsterList->size());
        for (const std::string_view language : data::kLanguageKeys) {
            library::UIManager::changeLangauge(std::string(language));
            for (int row = 0; row < rows; ++row) {
                select(row);
                for (const auto& label : screen->getComponentsInChildren<engine::Text>(true)) {
                    // Descriptions wrap over several lines and would fail a check for one line.
                    if (label->gameObject().name() != "Desc") {
                        expectFits(*label, key + " row " + std::to_string(row), language);
                    }
                }
            }
        }
        // The third tower has two skills; the book shows them in its slots.
        const auto list = towers ? towers->towerList : monsters->list;
        ASSERT_TRUE(list);
        // Rows count from 0, so this is the third tower, or the second monster. It goes through
        // the list, so the list marks the row too.
        list->setSelectIndex(towers ? 2 : 1);
        for (const char* language : {"en", "zh", "ar", "de"}) {
            library::UIManager::changeLangauge(language);
            frames(2);
            shoot(key + "-" + language + ".png");
        }
        library::UIManager::changeLangauge("en");
        // Closed so that the second book is not opened over the first.
        library::UIManager::closeUI(key);
        frames(5);
    }
}

// The shop's first page (the free pack counting down, three items) and the advert offer over it.
TEST_F(ScreenshotTest, TheShopAndTheAdvertOffer) {
    flow::GameControl::diamond = 1234;
    // A last free pack taken 65 before the current server time leaves the countdown running, which
    // is the longer form of that label to test.
    flow::GameControl::getFreeGoldTimestamp = flow::GameControl::ServerTime() - 65;
    flow::GameControl::openScreen("shopui");
    frames(3);
    ASSERT_TRUE(library::UIManager::getUI("shopui"));
    expectLabelsFit("the shop");
    for (const char* language : {"en", "zh", "ar", "de"}) {
        library::UIManager::changeLangauge(language);
        frames(2);
        shoot(std::string("shop-") + language + ".png");
    }
    // The timestamp is static, so it is put back before the next part.
    flow::GameControl::getFreeGoldTimestamp = 0;
    // The shop stays open underneath, so the label check below covers its labels a second time
    // along with the offer's.
    const auto screen = flow::GameControl::openScreen("adsui");
    ASSERT_TRUE(screen);
    const auto offer = screen->getComponent<screens::AdsUI>();
    // The amount is in place before the offer is set up, so the text can include it.
    offer->diamond = 10;
    offer->setAdsKey(flow::GameControl::adsRewardDiamond, {}, {});
    frames(3);
    expectLabelsFit("the advert offer");
    for (const char* language : {"en", "zh", "ar", "de"}) {
        library::UIManager::changeLangauge(language);
        frames(2);
        shoot(std::string("adsoffer-") + language + ".png");
    }
    offer->closeFun();
    frames(2);
    // The advert has a pause reason of its own, and closing the offer has to lift that one.
    EXPECT_FALSE(flow::GameControl::IsPause(flow::PauseReason::Advert));
}

} // namespace

// The fixture is in the unnamed namespace closed above, but its names can still be used in the
// rest of this file.
TEST_F(ScreenshotTest, TheSettingsScreenAndItsResetQuestionInFourLanguages) {
    // Set before the screen opens so that the editor button is there to be checked. It is static,
    // so it is put back at the end.
    screens::SetUI::showEditorBtn = true;
    library::UIManager::openUI("setui");
    frames(3);
    const auto screen = library::UIManager::getUI("setui");
    ASSERT_TRUE(screen);
    expectLabelsFit("the settings screen");
    for (const char* language : {"en", "zh", "ar", "de"}) {
        library::UIManager::changeLangauge(language);
        frames(1);
        shoot(std::string("settings-") + language + ".png");
    }
    // Only asks the question; the label check that follows covers it together with the screen
    // beneath.
    screen->getComponent<screens::SetUI>()->resetFun();
    frames(2);
    expectLabelsFit("the reset question");
    for (const char* language : {"de", "ar"}) {
        library::UIManager::changeLangauge(language);
        // The question is asked again after each change of language, so that its text is made in
        // that language.
        screen->getComponent<screens::SetUI>()->resetFun();
        frames(1);
        shoot(std::string("settings-reset-") + language + ".png");
    }
    screens::SetUI::showEditorBtn = false;
}

TEST_F(ScreenshotTest, TheMapEditorWithTheFirstMapOpened) {
    flow::GameControl::switchMapEditor();
    frames(3);
    const auto screen = library::UIManager::getUI("mapeditorui");
    ASSERT_TRUE(screen);
    const auto shell = screen->getComponent<editor::MapEditorUI>();
    ASSERT_TRUE(shell && shell->mapListUI);
    shoot("mapeditor-list.png");
    expectLabelsFit("the map editor's list");
    // The selected map and the opened map are two different things: a row is selected from the
    // start, but a map is opened only by the call below.
    ASSERT_TRUE(editor::MapEditorControl::currentMapData());
    EXPECT_EQ(editor::MapEditorControl::currentMapData()->id(), 1) << "row 0 is selected at start";
    shell->mapListUI->openFun();
    frames(3);
    ASSERT_TRUE(editor::MapEditorControl::openedMapData());
    // Saving is possible once a map is open.
    EXPECT_TRUE(shell->saveBtn->interactable());
    shoot("mapeditor-map1.png");
    shell->closeFun();
    frames(3);
    // Leaving the editor has to lead back to the main screen.
    EXPECT_TRUE(library::UIManager::getUI("mainui"));
}

TEST_F(ScreenshotTest, TheMapEditorWithMapOneOpenOnTheRoadsPanel) {
    flow::GameControl::switchMapEditor();
    frames(3);
    const auto screen = library::UIManager::getUI("mapeditorui");
    ASSERT_TRUE(screen);
    const auto shell = screen->getComponent<editor::MapEditorUI>();
    ASSERT_TRUE(shell && shell->mapListUI && shell->roadUI);
    // Without an open map there are no roads to show, so this has to come before the checks on the
    // panel.
    shell->mapListUI->openFun(); // the first row, map 1, is selected when the list starts
    frames(3);
    const auto& roads = *shell->roadUI;
    ASSERT_EQ(roads.rcs.size(), 1u);
    ASSERT_TRUE(roads.wpc);
    // Nodes are labelled by their index from 0, so the seven of map 1 run from 0 to 6, and the one
    // at index 3 reads 3.
    ASSERT_EQ(roads.wpc->_roadNodes.size(), 7u);
    EXPECT_EQ(roads.wpc->_roadNodes[3]->t->text, "3");
    EXPECT_TRUE(roads.gameObject().activeInHierarchy()) << "the roads panel shows once a map is open";
    expectLabelsFit("the map editor's roads panel");
    library::UIManager::changeLangauge("de");
    frames(1);
    const auto label = roads.mergePosBtn->transform().find("Label");
    ASSERT_TRUE(label);
    // The panel is already open when the language changes, so this shows that its labels follow a
    // change and are not only set once.
    EXPECT_EQ(label->gameObject().getComponent<engine::Text>()->text, "Knoten vereinen") << "relabelled";
    library::UIManager::changeLangauge("en");
    frames(1);
    shoot("editor-roads-map1.png");

    // A second entry below the road, extended twice, and a new road: edges and labels off the ribbon.
    auto& panel = *shell->roadUI;
    panel.addStartPosFun();
    // The new entry is the selected node, so it is moved here before the road is extended from it.
    // The call to updatePos passes the new place on to the editor.
    panel.wpc->selectNode->transform().setPosition({-2, 0, -3});
    panel.wpc->selectNode->updatePos();
    panel.addPosFun();
    panel.addPosFun();
    panel.addRoadFun();
    frames(3);
    // One entry and two added points bring 7 nodes to 10, so the last one is labelled 9. The new
    // road adds none to this count.
    ASSERT_EQ(panel.wpc->_roadNodes.size(), 10u);
    EXPECT_EQ(panel.wpc->_roadNodes.back()->t->text, "9");
    shoot("editor-roads-map1-edited.png");
}
