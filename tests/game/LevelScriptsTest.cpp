/*
 * Tests the tutorial scripts that change the battle screen during the first two maps. Entering a
 * map through the game controller starts its script; after that the script reacts to the wave
 * number when it is ticked and, for map 1, to monster creation events. Tests usually hide a button
 * first and then check whether the script brings it back. Rows that enter several battles close
 * the screen, unload the level and step once between them, so that no objects, listeners or tweens
 * carry over.
 */
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "flow/level/BattleScreenObjects.h"
#include "flow/level/LevelScriptsFactory.h"
#include "flow/level/Scripts1001.h"
#include "flow/level/Scripts1002.h"
#include "library/events/EventCenter.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace flow {
namespace {

using data::GameLogicEventConst;
using library::EventCenter;
using Objects = BattleScreenObjects;

// The real battle screen over a level whose waves the test releases; the level's own step is not
// run, so the test ticks the scripts as the level's step ends.
class LevelScriptsTest : public GameFixture {
protected:
    // The start of the game is what registers the scripts, so it has to come before any map is
    // entered.
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
    }
    // The checks in here are fatal only for this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void enter(int map) {
        GameControl::SwitchMap(map);
        level = GameControl::currentLevel;
        ASSERT_TRUE(level);
        tests::directWaves(*level, std::vector<int>(6, 1));
        // The skill bar makes its buttons in its first frame; the screen's own tweens settle.
        step(30);
        ASSERT_TRUE(Objects::find(Objects::skill10002));
    }
    // Brings the level to the wave and then ticks the script once. The scripts compare the wave
    // number at that tick, so a jump straight to wave 3 never passes through wave 2.
    void reachWave(int map, int wave) {
        tests::releaseWaves(*level, wave);
        LevelScriptsFactory::OnFrameUpdate(map);
    }
    // An object that cannot be found counts as not shown, so rows that rename a button away can
    // still ask.
    static bool shown(const char* path) {
        const auto object = Objects::find(path);
        return object && object->activeSelf();
    }
    static float scaleOf(const char* path) { return Objects::find(path)->transform().localScale().x; }
    static void created(int monster) {
        EventCenter::dispatchEvent(GameLogicEventConst::monster_create, monster);
    }
    // The object must exist. Hidden objects can still be found by path, which is why a test may
    // hide a button and then rename it.
    static void hide(const char* path) { Objects::find(path)->setActive(false); }

    std::shared_ptr<Level> level;
};

TEST_F(LevelScriptsTest, TheGamesStartRegistersAScriptForTheFirstTwoMapsOnly) {
    EXPECT_TRUE(std::dynamic_pointer_cast<Scripts1001>(LevelScriptsFactory::get(1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Scripts1002>(LevelScriptsFactory::get(2)));
    // One id below the registered maps, one just after them and one far beyond.
    for (const int id : {0, 3, 99}) {
        EXPECT_FALSE(LevelScriptsFactory::checkScripts(id)) << id;
    }
    // Holding the first script keeps its memory in use, so the new script cannot get the same
    // address and pass for the old one.
    const auto first = LevelScriptsFactory::get(1);
    GameControl::Start();
    EXPECT_NE(LevelScriptsFactory::get(1), first) << "a new start makes new scripts";
}

// Each row plays map `enter` and drives the scripts of map `driven` through its start, the second
// wave and its stop.
TEST_F(LevelScriptsTest, OnlyTheFirstTwoMapsChangeTheScreen) {
    // The expected screen at two moments: the left icon right after the start, then everything
    // once wave 2 has been ticked.
    struct Row {
        int enter;
        int driven;
        bool leftShownAtStart;
        bool leftShownAtWave2;
        bool finger;
        bool fingerClick;
        bool skill10002;
    };
    // Map 1 hides the left icon for good and shows the finger and the third skill; map 2 hides the
    // icon until wave 2 and then shows it with the clicking finger. The last three rows play map 3
    // while driving ids without a script, so the icon stays and nothing is added.
    for (const Row& row : std::vector<Row>{{1, 1, false, false, true, false, true},
                                           {2, 2, false, true, false, true, false},
                                           {3, 3, true, true, false, false, false},
                                           {3, 0, true, true, false, false, false},
                                           {3, 99, true, true, false, false, false}}) {
        SCOPED_TRACE(std::to_string(row.enter) + " " + std::to_string(row.driven));
        ASSERT_NO_FATAL_FAILURE(enter(row.enter));
        // Hidden after entering, so that finding it shown later proves that the script did it.
        hide(Objects::skill10002);
        // Entering a map has already started that map's own script; only a different id needs an
        // explicit start.
        if (row.driven != row.enter) {
            LevelScriptsFactory::startScripts(row.driven);
        }
        EXPECT_EQ(shown(Objects::leftIcon), row.leftShownAtStart);
        reachWave(row.driven, 2);
        EXPECT_EQ(shown(Objects::leftIcon), row.leftShownAtWave2);
        EXPECT_EQ(shown(Objects::finger), row.finger);
        EXPECT_EQ(shown(Objects::fingerClick), row.fingerClick);
        EXPECT_EQ(shown(Objects::skill10002), row.skill10002);
        library::UIManager::closeUI("battlemainui");
        GameControl::unloadMap(level);
        step();
    }
}

TEST_F(LevelScriptsTest, MapOneShowsTheThirdSkillAndTheHandWhenTheSecondWaveStartsOnce) {
    struct Row {
        std::vector<int> waves;
        bool withoutTheButton;
        bool shownAtEnd;
    };
    // Only wave 2 triggers: waves 1 and 3, reached directly, leave both objects hidden. In the
    // last row the button is missing, and the finger must still appear.
    for (const Row& row :
         std::vector<Row>{{{1}, false, false}, {{3}, false, false}, {{2}, false, true}, {{2}, true, true}}) {
        SCOPED_TRACE(std::to_string(row.waves.back()) + (row.withoutTheButton ? " without the button" : ""));
        ASSERT_NO_FATAL_FAILURE(enter(1));
        hide(Objects::skill10002);
        if (row.withoutTheButton) {
            // Renaming takes the button away from lookups by path without destroying it.
            Objects::find(Objects::skill10002)->setName("gone");
        }
        for (const int wave : row.waves) {
            reachWave(1, wave);
        }
        EXPECT_EQ(shown(Objects::finger), row.shownAtEnd);
        if (!row.withoutTheButton) {
            EXPECT_EQ(shown(Objects::skill10002), row.shownAtEnd);
        }
        library::UIManager::closeUI("battlemainui");
        GameControl::unloadMap(level);
        step();
    }
    ASSERT_NO_FATAL_FAILURE(enter(1));
    reachWave(1, 2);
    hide(Objects::skill10002);
    hide(Objects::finger);
    // Wave 2 is still the current one, so this second tick meets the same condition. Only the
    // script's memory of having fired keeps both objects hidden.
    LevelScriptsFactory::OnFrameUpdate(1);
    EXPECT_FALSE(shown(Objects::skill10002)) << "shown once per play";
    EXPECT_FALSE(shown(Objects::finger));
}

TEST_F(LevelScriptsTest, TheFirstMeteorOrLightningMonsterRevealsItsButtonPulsing) {
    struct Row {
        std::vector<int> monsters;
        bool meteor;
        bool lightning;
    };
    for (const Row& row : std::vector<Row>{{{1023}, false, true},
                                           {{1023, 1023}, false, true},
                                           {{1003}, true, false},
                                           {{1003, 1023, 1003}, true, true},
                                           {{1001}, false, false}}) {
        SCOPED_TRACE(::testing::PrintToString(row.monsters));
        ASSERT_NO_FATAL_FAILURE(enter(1));
        hide(Objects::skill10000);
        hide(Objects::skill10001);
        // Taken after entering, so that the screen's own tweens are not counted as pulses.
        const std::size_t before = engine::TweenManager::activeCount();
        for (const int monster : row.monsters) {
            created(monster);
        }
        EXPECT_EQ(shown(Objects::skill10000), row.meteor);
        EXPECT_EQ(shown(Objects::skill10001), row.lightning);
        // One new tween for each kind revealed. For monsters 1003, 1023, 1003 that is 1 + 1 = 2,
        // because the second 1003 adds none.
        EXPECT_EQ(engine::TweenManager::activeCount() - before, std::size_t{row.meteor} + row.lightning)
            << "a second monster of a kind does not pulse again";
        library::UIManager::closeUI("battlemainui");
        GameControl::unloadMap(level);
        step();
    }
}

TEST_F(LevelScriptsTest, APulseSwellsToOneAndAHalfAndSettlesAtOne) {
    ASSERT_NO_FATAL_FAILURE(enter(1));
    // Past the screen's own opening tweens.
    step(180);
    const std::size_t before = engine::TweenManager::activeCount();
    created(1023);
    // The peak falls at about the fifteenth step, hence the tolerance. The final scale is compared
    // exactly, since the pulse must end at one and not merely near it.
    step(15);
    EXPECT_NEAR(scaleOf(Objects::skill10001), 1.5f, 0.02f);
    step(150);
    EXPECT_EQ(Objects::find(Objects::skill10001)->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(engine::TweenManager::activeCount(), before);
}

// A monster made when map 1's script is not running reveals nothing.
TEST_F(LevelScriptsTest, MapOneListensOnlyWhileItsPlayRuns) {
    // The count before any battle serves as the baseline, so listeners that belong to other parts
    // of the game do not matter.
    const std::size_t idle = EventCenter::listenerCount(GameLogicEventConst::monster_create);
    struct Row {
        const char* name;
        int map;
        std::function<void()> after;
    };
    // Three ways of having no running script for map 1: another map is played, the script was
    // stopped, or init replaced it with a new one that has not been started.
    for (const Row& row : std::vector<Row>{{"map 2", 2,
                                            [] {
                                            }},
                                           {"stopped", 1,
                                            [] {
                                                LevelScriptsFactory::stopScripts(1);
                                            }},
                                           {"replaced", 1, [] {
                                                LevelScriptsFactory::init();
                                            }}}) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(enter(row.map));
        row.after();
        hide(Objects::skill10001);
        const std::size_t before = engine::TweenManager::activeCount();
        created(1023);
        EXPECT_FALSE(shown(Objects::skill10001));
        EXPECT_EQ(engine::TweenManager::activeCount(), before);
        library::UIManager::closeUI("battlemainui");
        GameControl::unloadMap(level);
        step();
        EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::monster_create), idle);
    }
    // A script that goes while running takes its listener with it.
    {
        // Made directly and not through the factory, so this block holds the last reference and
        // its end destroys the script while it is still running.
        auto script = std::make_shared<Scripts1001>();
        script->onStart();
        EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::monster_create), idle + 1);
    }
    EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::monster_create), idle);
}

TEST_F(LevelScriptsTest, MapOneLogsItsStartTheLeftButtonsAndItsEnd) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "present");
        tests::LogCapture log;
        // Map 3 has no script of its own, so the script 1 lines in the log come from the explicit
        // start and stop below.
        ASSERT_NO_FATAL_FAILURE(enter(3));
        if (missing) {
            Objects::find(Objects::leftIcon)->setName("gone");
        }
        LevelScriptsFactory::startScripts(1);
        LevelScriptsFactory::stopScripts(1);
        const std::vector<std::string> lines = log.lines();
        // Gives the index of the first matching line, or the number of lines when there is none.
        const auto at = [&](const std::string& text) {
            return std::find(lines.begin(), lines.end(), text) - lines.begin();
        };
        const std::string found = missing ? "?????:" : "?????:LeftBtns";
        // Checked first, because the order checks below compare against this line's position.
        ASSERT_LT(at(found), std::ssize(lines)) << ::testing::PrintToString(lines);
        EXPECT_LT(at("脚本1开始执行"), at(found));
        EXPECT_LT(at(found), at("脚本1执行结束"));
        library::UIManager::closeUI("battlemainui");
        GameControl::unloadMap(level);
        step();
    }
}

// Leaving or restarting the battle, or a new start of the game, while a button pulses: the
// pulse stops there, writing nothing more to the button, and no button is left swollen.
TEST_F(LevelScriptsTest, LeavingMidPulseLeavesNoTweenAndNoSwollenButton) {
    // sameScreen means that the pulsing button's screen survives the leave; screenAfter means that
    // some battle screen is up afterwards. A restart builds a new screen, so there the two differ.
    struct Row {
        const char* name;
        std::function<void()> leave;
        bool sameScreen;
        bool screenAfter;
    };
    for (const Row& row : std::vector<Row>{{"restart", [] { GameControl::RestartGame(); }, false, true},
                                           {"back", [] { GameControl::BackMainScenen(); }, false, false},
                                           {"new start", [] { LevelScriptsFactory::init(); }, true, true}}) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(enter(1));
        created(1023);
        // Kept so that the old button can still be read after a restart or a return has replaced
        // its screen.
        const auto pulsing = Objects::find(Objects::skill10001);
        // Past the peak near step 15 but well before the end, so the scale is still clearly above
        // one when the battle is left.
        step(21);
        ASSERT_GT(pulsing->transform().localScale().x, 1.1f);
        row.leave();
        step();
        const engine::Vector3 left = pulsing->transform().localScale();
        // The surviving button stays in view and must be put back to one. A button whose screen is
        // gone only has to stop changing.
        if (row.sameScreen) {
            EXPECT_EQ(left, engine::Vector3::one());
        }
        step(30);
        EXPECT_EQ(pulsing->transform().localScale(), left) << "the pulse writes nothing more";
        if (row.screenAfter) {
            ASSERT_TRUE(Objects::find(Objects::skill10001));
            EXPECT_EQ(scaleOf(Objects::skill10001), 1.0f);
        } else {
            EXPECT_FALSE(library::UIManager::getUI("battlemainui"));
        }
        step(200);
        library::UIManager::closeUI("battlemainui");
        // Going back may leave no level, and a restart makes a new one, so the controller's
        // current level is unloaded here and not the one stored by enter.
        if (GameControl::currentLevel) {
            GameControl::unloadMap(GameControl::currentLevel);
        }
        step();
    }
}

TEST_F(LevelScriptsTest, MapTwoShowsTheLeftButtonsAndTheTappingHandWithTheSecondWave) {
    struct Row {
        int wave;
        bool shown;
    };
    // Wave 3 reached directly shows nothing, so the script asks for exactly wave 2 and not for
    // wave 2 or later.
    for (const Row& row : std::vector<Row>{{1, false}, {2, true}, {3, false}}) {
        SCOPED_TRACE(row.wave);
        ASSERT_NO_FATAL_FAILURE(enter(2));
        reachWave(2, row.wave);
        EXPECT_EQ(shown(Objects::leftIcon), row.shown);
        EXPECT_EQ(shown(Objects::fingerClick), row.shown);
        library::UIManager::closeUI("battlemainui");
        GameControl::unloadMap(level);
        step();
    }
}

} // namespace
} // namespace flow
