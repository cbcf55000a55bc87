/*
 * Drives the game controller through whole frames and checks what it leaves behind: logic steps
 * run, the save file, the open screens, the current level, loaded bundles and dispatched events.
 * Most tests start the game, enter a battle with SwitchMap and pump frames of a chosen length.
 * GameControl and the data classes keep their state in statics, so a test of saved progress must
 * reset them and start again before it reads a value back. Saves are written off the main thread,
 * so tests wait for them before looking at the disk.
 */
#include "flow/GameControl.h"

#include "battle/towers/WuXingTransport.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "data/SaveDecodeError.h"
#include "data/StartupError.h"
#include "engine/core/Clock.h"
#include "engine/io/AtomicFile.h"
#include "flow/Level.h"
#include "flow/level/BattleResult.h"
#include "flow/platform/AnalyticsLog.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/events/EventCenter.h"
#include "library/pools/EffectPool.h"
#include "library/screens/UIEvent.h"
#include "library/screens/UIManager.h"
#include "tests/data/PlayableMap.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace flow {
namespace {

// The stars the save file holds for `level`: 0 for none, -1 without a readable save.
int starsOnDisk(const std::filesystem::path& file, int level) {
    const auto bytes = engine::readFileBytes(file);
    data::GameData saved;
    try {
        // A missing file becomes an empty buffer, so it goes through the same decoding as a
        // damaged one.
        saved.UnmarshalBinary(bytes.value_or(std::vector<std::uint8_t>{}));
    } catch (const data::SaveDecodeError&) {
        return -1;
    }
    const auto& levels = saved.gamePro->levels();
    const auto found =
        std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.id() == level; });
    return found == levels.end() ? 0 : found->star();
}

class GameControlTest : public GameFixture {
protected:
    // Counts "diamondChange" dispatches.
    void countDiamondEvents() {
        // The listener is keyed by this fixture and a name, and it counts through `this`.
        library::EventCenter::addListener(
            data::GameLogicEventConst::diamond_change,
            library::EventHandler::keyed(this, "count",
                                         [this](const std::string&, std::any&) { ++diamondEvents; }));
    }
    std::shared_ptr<CountingLevel> battle(int id) {
        GameControl::SwitchMap(id);
        // Null when the switch was refused and no level is current, as well as when the level is
        // of another class.
        return std::dynamic_pointer_cast<CountingLevel>(GameControl::currentLevel);
    }
    static void waitForSaves() {
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name))
            ->waitForSaves();
    }

    static inline const std::string kMonsterPath = "assets/gamelogic/res/prefab/monster/1001.prefab";
    static inline const std::string kMonsterBundle = "bundles/monster.bundle";
    static inline const std::string kEffectPath = "assets/gamelogic/res/prefab/effect/baoji.prefab";
    static inline const std::string kEffectBundle = "bundles/effect.bundle";
    // An empty component: the tests need just a type that a template can name and CreatePrefab can
    // look for.
    struct Monster final : engine::Component {};

    // A battle's monster and effect templates, each in a bundle of its own.
    void addBattleBundles() {
        // The template below names its component "Monster", so the type has to be registered under
        // that name before a monster is made.
        engine::ComponentRegistry::add<Monster>("Monster");
        bundles.add("monster",
                    {{kMonsterPath, tests::BundleFolder::bytes(
                                        R"({"name": "monster", "components": [{"type": "Monster"}]})")}});
        bundles.add("effect",
                    {{kEffectPath, tests::BundleFolder::bytes(R"({"name": "baoji", "active": false})")}});
        bundles.install();
    }
    void TearDown() override {
        // The pool and the component registry are shared between tests, so both are emptied of
        // this test's entries before the base fixture is torn down.
        library::EffectPool::clear();
        engine::ComponentRegistry::remove("Monster");
        GameFixture::TearDown();
    }

    int diamondEvents = 0;
};

TEST_F(GameControlTest, FramesRunOneStepPerWholeThirtiethAndCarryTheRest) {
    startGame();
    const auto level = battle(1);
    ASSERT_TRUE(level);
    struct Case {
        const char* name;
        float seconds;
        int steps;
    };
    // The cases depend on their order, because the rest is carried along. 0.07 s holds two steps
    // of 0.0333 and leaves 0.0033; adding 0.031 gives 0.0343, which is one step and a rest of
    // about 0.001.
    for (const Case& c :
         {Case{"a frame of 0 s", 0.0f, 0}, Case{"0.07 s runs two and keeps 0.0033", 0.07f, 2},
          Case{"the rest plus 0.031 makes a third", 0.031f, 1}, Case{"one 1/30 s", kFrame, 1}}) {
        SCOPED_TRACE(c.name);
        const int before = level->steps;
        pump(c.seconds);
        EXPECT_EQ(level->steps - before, c.steps);
    }
}

TEST_F(GameControlTest, PausedOrUnfocusedFramesRunNothingAndAreNotCaughtUp) {
    startGame();
    const auto level = battle(1);
    struct Stop {
        const char* name;
        void (*begin)();
        void (*end)();
    };
    for (const Stop& stop : {Stop{"paused", [] { GameControl::Pause(); },
                                  [] {
                                      GameControl::UnPause();
                                  }},
                             Stop{"out of focus", [] { GameControl::isLoseFocus = true; },
                                  [] {
                                      GameControl::isLoseFocus = false;
                                  }}}) {
        SCOPED_TRACE(stop.name);
        stop.begin();
        // A thousand frames are about 33 s. If that time were stored up, the single frame after
        // the loop would run far more than one step.
        for (int i = 0; i < 1000; ++i) {
            pump(kFrame);
        }
        EXPECT_EQ(level->steps, 0);
        // The counter for the periodic save must stand still too, not just the battle.
        EXPECT_EQ(GameControl::saveDataFrame, 0);
        stop.end();
    }
    pump(kFrame);
    EXPECT_EQ(level->steps, 1);
}

TEST_F(GameControlTest, SavesOnEveryHundredAndFiftiethCountedFrame) {
    startGame();
    // Any file from start-up is removed, so that one found later must come from a periodic save.
    std::filesystem::remove(saveFile());
    for (int i = 0; i < 149; ++i) {
        // Frames of 0 s run no logic step but are still counted: the save goes by frames, not by
        // time.
        pump(0);
    }
    GameControl::Pause();
    // The paused frame would be the 150th if it counted, and a save would show up below.
    pump(0);
    GameControl::UnPause();
    // Without the wait, a missing file could just mean that the writer has not finished yet.
    waitForSaves();
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << "149 counted frames and a paused one";
    pump(0);
    waitForSaves();
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    std::filesystem::remove(saveFile());
    // A second round of 150 shows that the save repeats and does not happen just once.
    for (int i = 0; i < 150; ++i) {
        pump(0);
    }
    waitForSaves();
    EXPECT_TRUE(std::filesystem::exists(saveFile())) << "the 300th";
}

// The periodic save is written off the main thread; quitting still waits for it.
TEST_F(GameControlTest, ASaveRequestedDuringAFrameIsOnDiskAfterTheNextQuit) {
    startGame();
    std::filesystem::remove(saveFile());
    // 77 is what the save on the 150th frame takes; 78 is set after it. Reading 78 back proves
    // that quitting wrote the newer value and that the earlier write did not land on top of it.
    GameControl::diamond = 77;
    for (int i = 0; i < 150; ++i) {
        pump(kFrame);
    }
    GameControl::diamond = 78; // changed after the frame's save was taken
    GameControl::quit();
    ASSERT_TRUE(std::filesystem::exists(saveFile()));

    // The statics are cleared and the game started anew, so the value compared below can come from
    // the file alone.
    GameControl::reset();
    restartWith(configs);
    GameControl::Start();
    EXPECT_EQ(GameControl::diamond, 78);
}

// The save is written off the main thread, but a won battle's stars are on disk before its result
// shows: a game killed at the result keeps the win.
TEST_F(GameControlTest, AWonBattlesStarsAreOnDiskBeforeItsResultOpens) {
    startGame();
    battle(2);
    std::filesystem::remove(saveFile());
    // -1 also stands for a result screen that never opened, so the test cannot pass without the
    // listener having run.
    int onDisk = -1;
    library::EventCenter::addListener(
        library::UIEvent::UIOpenStartEvent,
        library::EventHandler::keyed(this, "result", [&](const std::string&, std::any& key) {
            if (std::any_cast<std::string>(key) == "gameoverui") {
                // The disk is read at the very moment the screen starts to open, with no
                // waitForSaves: a write still under way would be caught here.
                onDisk = starsOnDisk(saveFile(), 2);
            }
        }));
    // The end of the battle is announced directly, as a win with 3 stars, so no battle has to be
    // played out.
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::battleEnd, BattleResult{true, 3});
    EXPECT_EQ(onDisk, 3);
}

TEST_F(GameControlTest, NoRecordOrAnotherVersionStartsFreshAndKeepsTheOldFileAside) {
    tests::LogCapture log;
    startGame();
    // The logged text says that the save's version does not match the game's. It is expected for a
    // first run without a record as well.
    EXPECT_TRUE(log.contains("当前存档的版本号和当前游戏不符"));
    EXPECT_EQ(GameControl::diamond, 0);
    EXPECT_EQ(data::GameGlobalData::ToBattleHeroId, -1);
    GameControl::diamond = 55;
    GameControl::saveGameProgress();

    // The next run's configuration expects version 2.
    GameControl::reset();
    // The new version has to be in the configuration before the restart reads it; the save on disk
    // still carries the old one.
    writeDefaultConfig("gameProVersion=2\n");
    restartWith(configs);
    log.clear();
    GameControl::Start();
    EXPECT_TRUE(log.contains("当前存档的版本号和当前游戏不符"));
    EXPECT_EQ(GameControl::diamond, 0);
    std::filesystem::path aside = saveFile();
    // Appended to the full file name, so the extension stays: the old save keeps its name with
    // .old after it.
    aside += ".old";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(GameControlTest, ARecordOfTheSameVersionIsReadBack) {
    startGame();
    GameControl::diamond = 42;
    GameControl::getFreeGoldTimestamp = 777;
    data::GameGlobalData::addLevelStar(1, 3);
    GameControl::saveGameProgress();

    GameControl::reset();
    // Level stars live in GameGlobalData and not in GameControl, so both are cleared; otherwise
    // the stars could survive in memory and hide a failed read.
    data::GameGlobalData::reset();
    tests::LogCapture log;
    restartWith(configs);
    GameControl::Start();
    EXPECT_FALSE(log.contains("当前存档的版本号和当前游戏不符"));
    EXPECT_EQ(GameControl::diamond, 42);
    EXPECT_EQ(GameControl::getFreeGoldTimestamp, 777);
    EXPECT_EQ(data::GameGlobalData::getLevelStar(1), 3);
}

TEST_F(GameControlTest, ElementUnlocksSurviveASaveAndAReadAndAResetClearsThem) {
    startGame();
    ASSERT_NE(GameControl::wxT, nullptr);
    GameControl::wxT->unlockSameAttr(2);
    GameControl::wxT->unlockWuXingLevel(3);
    GameControl::saveGameProgress();

    GameControl::reset();
    // The transport is gone after the reset, so the unlocks checked below must have been read from
    // the save.
    EXPECT_EQ(GameControl::wxT, nullptr);
    data::GameGlobalData::reset();
    restartWith(configs);
    GameControl::Start();
    ASSERT_NE(GameControl::wxT, nullptr);
    EXPECT_TRUE(GameControl::wxT->getSameAttrUnlockState(2));
    // Neighbouring entries must stay locked, which shows that the read restores just the entries
    // that were unlocked.
    EXPECT_FALSE(GameControl::wxT->getSameAttrUnlockState(1));
    EXPECT_TRUE(GameControl::wxT->getWuXingLevelUnlockState(3));
    EXPECT_FALSE(GameControl::wxT->getAToBAttrUnlockState(2));

    // A progress reset starts a fresh transport.
    GameControl::resetGameProgress();
    ASSERT_NE(GameControl::wxT, nullptr);
    EXPECT_FALSE(GameControl::wxT->getSameAttrUnlockState(2));
}

TEST_F(GameControlTest, SavingTwiceRepeatsNoListEntry) {
    startGame();
    data::GameGlobalData::addLevelStar(1, 2);
    data::GameGlobalData::unlockTower(kTower);
    data::GameGlobalData::unlockMonster(kMonster);
    data::GameGlobalData::addShopInfo(kShopItem);
    GameControl::saveGameProgress();
    // The serialized record is compared as a whole. An entry added again by the second save would
    // make its list longer and the bytes differ.
    const std::string first = data::DataManager::saveRecord()->gamePro->SerializeAsString();
    GameControl::saveGameProgress();
    EXPECT_EQ(data::DataManager::saveRecord()->gamePro->SerializeAsString(), first);
}

TEST_F(GameControlTest, ServerTimeAddsWholeRealSecondsSinceItWasSet) {
    clock->realtime = 10;
    GameControl::ServerTime(1000);
    // 2.9 s have passed since the time was set; the fraction is dropped, so 1000 becomes 1002 and
    // not 1003.
    clock->realtime = 12.9;
    EXPECT_EQ(GameControl::ServerTime(), 1002);
}

TEST_F(GameControlTest, HasDiamondNeedsStrictlyMore) {
    startGame();
    countDiamondEvents();
    GameControl::AddDiamond(10);
    // Having exactly 10 is not enough for 10; with 11 it is.
    EXPECT_FALSE(GameControl::HasDiamond(10));
    GameControl::AddDiamond(1);
    EXPECT_TRUE(GameControl::HasDiamond(10));
    GameControl::MinusDiamond(4);
    EXPECT_EQ(GameControl::diamond, 7);
    // Two additions and one subtraction give three events; asking with HasDiamond sends none.
    EXPECT_EQ(diamondEvents, 3);
}

TEST_F(GameControlTest, AdvertRewardKeys) {
    startGame();
    const auto level = battle(1);
    tests::setGold(*level, 0);
    struct Case {
        const char* key;
        int diamonds;
        int gold;
    };
    // The battle's gold advert is paid by the battle screen's side buttons, not the controller.
    for (const Case& c : {Case{"adsRewardDiamond", 10, 0}, Case{"OpenGame", 0, 10}, Case{"battleFail", 0, 0},
                          Case{"adsRewardGold", 0, 100}}) {
        SCOPED_TRACE(c.key);
        GameControl::diamond = 0;
        // Both balances go back to 0 for each case, so the figures below are the reward of one key
        // alone.
        tests::setGold(*level, 0);
        // std::any keeps the exact type it is given, so the key is turned into a std::string
        // first; a bare literal would be stored as a pointer.
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::googleAdsRewardEvent,
                                            std::string(c.key));
        EXPECT_EQ(GameControl::diamond, c.diamonds);
        EXPECT_EQ(level->economy().gold(), c.gold);
    }
    // Without a level the gold reward has nowhere to go.
    tests::setGold(*level, 0);
    GameControl::BackMainScenen();
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::googleAdsRewardEvent,
                                        std::string("OpenGame"));
    // The test's own pointer keeps the level object readable after the return to the menu, so its
    // untouched gold can still be checked.
    EXPECT_EQ(level->economy().gold(), 0);
}

TEST_F(GameControlTest, ResetRegistersTheListenersOnce) {
    startGame();
    // The reset goes through the registration again. A second listener would pay each advert
    // reward twice.
    GameControl::resetGameProgress();
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::googleAdsRewardEvent), 1u);
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::towerNum_change), 1u);
}

TEST_F(GameControlTest, RestartMakesANewLevelWithTheSameIdAndTellsAnalytics) {
    AnalyticsLog::isEnabled = true;
    // Map 7 is added before the game starts, so that the collection it loads already holds it.
    auto* seventh = maps.add_data();
    seventh->set_key(7);
    seventh->mutable_value()->set_id(7);
    startGame();
    const auto first = battle(7);
    EXPECT_FALSE(library::UIManager::getUI("mainui"));
    EXPECT_TRUE(library::UIManager::getUI("battlemainui"));
    // Capturing starts after the first battle is built, so the lines found below belong to the
    // restart.
    tests::LogCapture log;
    GameControl::RestartGame();
    EXPECT_FALSE(first->alive());
    // The old battle is disposed of at once, before the new one is built beside it.
    const auto lines = log.lines();
    const auto left = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("battle of map 7 left") != std::string::npos;
    });
    const auto built = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("battle of map 7 with seed") != std::string::npos;
    });
    // A missing "left" line would sit at the end of the list and fail the comparison; the second
    // test does the same for a missing "built" line.
    EXPECT_TRUE(left < built && built != lines.end());
    ASSERT_TRUE(GameControl::currentLevel->alive());
    EXPECT_EQ(GameControl::currentLevel->id(), 7);
    std::ifstream in(AnalyticsLog::filePath());
    std::string line;
    int sevens = 0;
    while (std::getline(in, line)) {
        // The comparison adds 1 for a line that holds both texts. Two are expected: one from
        // entering the map and one from the restart.
        sevens += line.find(R"("event":"current_map_id")") != std::string::npos &&
                  line.find(R"("map_id":7)") != std::string::npos;
    }
    EXPECT_EQ(sevens, 2);
    AnalyticsLog::isEnabled = false;
}

TEST_F(GameControlTest, AnUnloadedLevelRunsNoStep) {
    startGame();
    const auto level = battle(1);
    GameControl::BackMainScenen();
    EXPECT_FALSE(GameControl::currentLevel);
    pump(kFrame);
    // The pointer held by the test still reaches the old level, so its step count shows that the
    // frame passed it by.
    EXPECT_EQ(level->steps, 0);
    EXPECT_TRUE(library::UIManager::getUI("mainui"));
}

TEST_F(GameControlTest, AFailedLoadStaysInTheMenu) {
    struct Case {
        const char* name;
        int map;
        bool dropTemplates;
        const char* logged;
    };
    startGame();
    for (const Case& c : {Case{"a map the collection lacks", 99, false, "no such map"},
                          Case{"a level template that cannot be loaded", 1, true, "could not be loaded"}}) {
        SCOPED_TRACE(c.name);
        // The menu is remembered so the test can tell that the same screen stayed, and not that it
        // was closed and opened again.
        const auto menu = library::UIManager::getUI("mainui");
        ASSERT_TRUE(menu);
        if (c.dropTemplates) {
            // With the loader reset, the installed bundles are unknown and the level template
            // cannot be found.
            library::AssetBundleLoader::reset();
        }
        tests::LogCapture log;
        GameControl::SwitchMap(c.map);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(library::UIManager::getUI("mainui"), menu);
        EXPECT_FALSE(library::UIManager::getUI("battlemainui"));
        EXPECT_FALSE(GameControl::currentLevel);
        // One step lets objects marked for removal go, so a half-built map would be seen just
        // below if it had been left.
        step();
        EXPECT_EQ(scene.find("map1", true), nullptr);
        if (c.dropTemplates) {
            // Installed again, so that whatever follows finds its templates.
            bundles.install();
        }
    }
}

TEST_F(GameControlTest, StartWithoutAConfigurationStoreStopsWithOneMessage) {
    try {
        GameControl::Start([] { FAIL() << "the completion must not run"; });
        // Reached if no exception comes, so a quiet return is a failure too.
        FAIL() << "Start returned";
    } catch (const data::StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("no configuration store"), std::string::npos);
    }
    // A failed start must leave nothing half done: not started, still paused, no listener
    // registered and no menu open.
    EXPECT_FALSE(GameControl::started());
    EXPECT_TRUE(GameControl::IsPause());
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::googleAdsRewardEvent), 0u);
    EXPECT_FALSE(library::UIManager::getUI("mainui"));
}

TEST_F(GameControlTest, HeroDeathTimesCountInServerTime) {
    clock->utc = 5'000'000; // the device clock, which the controller's server time replaces
    clock->realtime = 10;
    startGame();
    GameControl::ServerTime(1000);
    data::GameGlobalData::addHeroDeadTime(kHeroA);
    clock->realtime = 17.5;
    // The device clock is thrown far back. If the death time were counted from it, the result
    // would be nowhere near 7.
    clock->utc = 1;
    // 7.5 s passed on the running clock, from 10 to 17.5, and whole seconds count.
    EXPECT_EQ(data::GameGlobalData::getHeroDeadTime(kHeroA), 7);
}

// Every tower of one step sees one hour, even when the hour turns in the middle of the step.
TEST_F(GameControlTest, ALogicStepSeesOneHourAndOneServerTime) {
    // Reads the element and the server time, moves the clock by 5 s and the hour to 15, then reads
    // both again. The two readings of one step must agree although the clock changed between them.
    class ClockReadingLevel final : public Level {
    public:
        explicit ClockReadingLevel(engine::ManualClock& clock) : clock(clock) {}
        void OnFrameUpdate() override {
            elements.push_back(data::GameGlobalData::GetWuXing());
            times.push_back(GameControl::ServerTime());
            clock.local.hour = 15;
            clock.realtime += 5;
            elements.push_back(data::GameGlobalData::GetWuXing());
            times.push_back(GameControl::ServerTime());
        }
        engine::ManualClock& clock;
        std::vector<int> elements;
        std::vector<std::int64_t> times;
    };
    startGame();
    clock->local.hour = 5;
    clock->realtime = 0;
    GameControl::ServerTime(1000);
    auto level = engine::GameObject::create("level")->addComponent<ClockReadingLevel>(*clock);
    GameControl::currentLevel = level;
    // A little over two steps, so that rounding in the sum cannot lose the second one.
    pump(2 * kFrame + 0.001f);
    // Hour 5 gives 2 and hour 15 gives 1. The first step keeps 2 for both of its readings; the
    // change shows from the second step on.
    EXPECT_EQ(level->elements, (std::vector<int>{2, 2, 1, 1}));
    // The boosts' expiry reads the wall clock once a step, however long the step takes.
    EXPECT_EQ(level->times, (std::vector<std::int64_t>{1000, 1000, 1005, 1005}));
    // Two steps moved the clock by 10 s in all, and outside a step the new time is seen at once.
    EXPECT_EQ(GameControl::ServerTime(), 1010) << "outside a step, the clock as it stands";
}

TEST_F(GameControlTest, AnErrorInALogicStepIsLoggedAndTheNextStepRuns) {
    class ThrowingLevel final : public Level {
    public:
        void OnFrameUpdate() override {
            // The step is counted before the throw, so a total of 2 means that the second step ran
            // within the same pump.
            if (++steps == 1) {
                throw std::runtime_error("broken unit");
            }
        }
        int steps = 0;
    };
    startGame();
    auto level = engine::GameObject::create("level")->addComponent<ThrowingLevel>();
    GameControl::currentLevel = level;
    tests::LogCapture log;
    pump(2 * kFrame + 0.001f);
    EXPECT_EQ(level->steps, 2);
    EXPECT_TRUE(log.contains("broken unit"));
}

TEST_F(GameControlTest, CreatePrefabOfAnUnknownPathOrWithoutTheComponentGivesNone) {
    tests::LogCapture log;
    // Two different failures: here no template exists at the path, and below the template exists
    // but lacks the component asked for.
    EXPECT_FALSE(GameControl::CreatePrefab<Level>("x", "assets/gamelogic/res/prefab/none.prefab"));
    EXPECT_FALSE(
        GameControl::CreatePrefab<CountingLevel>("ui", "assets/gamelogic/res/prefab/ui/promptui.prefab"));
    EXPECT_GE(log.count("CreatePrefab"), 2u);
    // What was made for the missing component is not left behind.
    step();
    EXPECT_EQ(scene.find("ui", true), nullptr);
    // Clearing the cache drops a bundle that nothing owns, so a bundle still loaded here would
    // mean that a leftover object holds it.
    library::AssetBundleLoader::clearCache();
    EXPECT_FALSE(library::AssetBundleLoader::isLoaded("bundles/ui.bundle"));
}

TEST_F(GameControlTest, TheEffectPoolMakesEffectsFromTheGamesTemplates) {
    addBattleBundles();
    startGame();
    const auto effect = library::EffectPool::getEffect(kEffectPath);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->name(), "baoji");
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_EQ(library::AssetBundleLoader::ownerCount(kEffectBundle), 1u) << "tied to its bundle";
    // A released effect goes back to the pool, and the next request for the same path must return
    // that very object, not a new one.
    library::EffectPool::release(kEffectPath, effect);
    EXPECT_EQ(library::EffectPool::getEffect(kEffectPath), effect);
}

// Between two waves no monster of the battle may be alive; its bundle must stay loaded anyway.
TEST_F(GameControlTest, ALevelKeepsTheBundlesOfItsBattleLoaded) {
    addBattleBundles();
    startGame();
    ASSERT_TRUE(battle(1));
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        const auto monster = GameControl::CreatePrefab<Monster>("monster", kMonsterPath);
        ASSERT_TRUE(monster);
        // The monster is destroyed and a step is run before the cache is cleared, so the monster
        // itself cannot be what keeps the bundle loaded.
        engine::GameObject::destroy(monster->gameObjectPtr());
        step();
        library::AssetBundleLoader::clearCache();
        EXPECT_TRUE(library::AssetBundleLoader::isLoaded(kMonsterBundle));
    }
    // Three monsters came from the bundle, yet the level must be listed as its owner once and not
    // once per monster.
    EXPECT_EQ(library::AssetBundleLoader::ownerCount(kMonsterBundle), 1u) << "the level, listed once";

    GameControl::BackMainScenen();
    // The step lets the old level go; after that nothing owns the bundle and clearing the cache
    // may unload it.
    step();
    library::AssetBundleLoader::clearCache();
    EXPECT_FALSE(library::AssetBundleLoader::isLoaded(kMonsterBundle));
}

TEST_F(GameControlTest, LabelsWorkBeforeStart) {
    EXPECT_TRUE(GameControl::iap) << "the store is offered until start-up reads InAppPurchase";
    start();
    EXPECT_EQ(GameControl::getLang("messageBoxBtn"), "确定");
    EXPECT_TRUE(GameControl::checkLang("messageBoxBtn"));
    EXPECT_FALSE(GameControl::checkLang("nothing"));
    // An unknown key does not give an empty label: the text returned says that the key has no
    // language entry, and it contains the key.
    EXPECT_EQ(GameControl::getLang("nothing"), "没有这个key：nothing的语言配置");
}

TEST_F(GameControlTest, AMapThatCannotBePlayedIsRefusedAndTheMenuStays) {
    using Map = ConfigProtobuf::MapData;
    struct Case {
        const char* what;
        void (*spoil)(Map&);
        const char* logged;
    };
    // Each entry breaks one thing in a playable map and gives the start of the message expected
    // for it, which names the map and the field at fault.
    const Case cases[] = {
        {"no waves", [](Map& m) { m.clear_waves(); },
         "SwitchMap(1): map 1: waves: has no wave; the level is not played"},
        {"only an entry", [](Map& m) { m.mutable_graph()->mutable_roots(0)->clear_childnodes(); },
         "SwitchMap(1): map 1: graph.roots[0].childNodes: is empty"},
        {"no life", [](Map& m) { m.set_life(0); }, "SwitchMap(1): map 1: life: 0 leaves the castle no life"},
        {"a monster without a row",
         [](Map& m) { m.mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_monsterid(77); },
         "SwitchMap(1): map 1: waves.data[0].monsters[0].monsterId: 77 has no MonsterConfigs row"},
    };
    startGame();
    // The check of maps is switched on here, so that SwitchMap refuses the spoilt ones.
    GameControl::checkPlayableMaps = true;
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // A reference into the store itself: what is written through it is what SwitchMap reads. The
    // assertion below makes sure that the entry at index 1 is map 1.
    auto& stored = *store->mapDatas.mutable_data(1)->mutable_value();
    ASSERT_EQ(stored.id(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good map is put back before each case, so that one fault is tested at a time and an
        // earlier one cannot cause the refusal.
        stored = tests::playableMap(1, kMonster);
        c.spoil(stored);
        const auto menu = library::UIManager::getUI("mainui");
        ASSERT_TRUE(menu);
        tests::LogCapture log;
        GameControl::SwitchMap(1);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(library::UIManager::getUI("mainui"), menu);
        EXPECT_FALSE(library::UIManager::getUI("battlemainui"));
        EXPECT_FALSE(GameControl::currentLevel);
    }
    // The same map without a fault must be accepted; otherwise the refusals above could have some
    // other cause.
    stored = tests::playableMap(1, kMonster);
    GameControl::SwitchMap(1);
    EXPECT_TRUE(GameControl::currentLevel) << "a playable map is played";
    EXPECT_TRUE(library::UIManager::getUI("battlemainui"));
}

} // namespace
} // namespace flow
