/*
 * Checks the screen shown at the end of a battle: its stars and labels, what is recorded and
 * reported, and where its two buttons lead. Each test starts in level 2 and ends the battle
 * through decide(), which sends the same event a level would and returns the opened screen.
 * Effects are then read from the saved stars, the star_change events, the analytics file and the
 * set of open screens. step() is needed after a button or a close before its outcome is checked.
 */
#include "screens/battle/GameOverUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/level/BattleResult.h"
#include "flow/platform/AnalyticsLog.h"
#include "flow/platform/BannerViewController.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelAccess.h"

#include <gtest/gtest.h>

#include <fstream>

namespace screens {
namespace {

using flow::GameControl;

class GameOverUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Turned on before the game starts, and off again in TearDown because the flag is static
        // and would carry over into other tests.
        flow::AnalyticsLog::isEnabled = true;
        startGame();
        GameControl::SwitchMap(2);
        step();
        // Listening begins after the level is loaded, so starChanges() counts from the battle's
        // end onwards.
        listen();
    }
    void TearDown() override {
        flow::AnalyticsLog::isEnabled = false;
        GameFixture::TearDown();
    }
    // The level's side of the end of a battle: "battleEnd" with the result, on which the
    // controller records a win and opens the screen with it.
    static std::shared_ptr<GameOverUI> decide(bool win, int stars) {
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::battleEnd,
                                            flow::BattleResult{win, stars});
        // The screen is looked up without a step in between, so it has to open while the event is
        // being dispatched. Null means it did not open.
        const auto screen = library::UIManager::getUI("gameoverui");
        return screen ? screen->getComponent<GameOverUI>() : nullptr;
    }
    // Counts the log lines that hold both the battle_fail event and the given text, matched as
    // plain text. Passing "battle_fail" itself therefore counts all such lines, and a file that
    // does not exist counts 0.
    static int battleFails(const std::string& parameter) {
        std::ifstream in(flow::AnalyticsLog::filePath());
        int found = 0;
        for (std::string line; std::getline(in, line);) {
            found += line.find(R"("event":"battle_fail")") != std::string::npos &&
                     line.find(parameter) != std::string::npos;
        }
        return found;
    }
    int starChanges() const {
        return static_cast<int>(std::count(events.begin(), events.end(), "star_change"));
    }
};

// The row that holds the stars is shown for a win only. activeSelf reads an object's own flag, so
// the stars of a loss must be off themselves and not merely hidden by their row. Star i is lit
// when i < stars: two stars light 0 and 1.
TEST_F(GameOverUITest, ShowsTheResultAndItsStars) {
    struct Case {
        const char* name;
        bool win;
        int stars;
        bool row;
    };
    for (const Case& c : {Case{"a loss", false, 0, false}, Case{"a win with one star", true, 1, true},
                          Case{"with two", true, 2, true}, Case{"with three", true, 3, true}}) {
        SCOPED_TRACE(c.name);
        const auto view = decide(c.win, c.stars);
        ASSERT_TRUE(view);
        ASSERT_EQ(view->stars.size(), 3u);
        EXPECT_EQ(view->win->activeSelf(), c.win);
        EXPECT_EQ(view->lose->activeSelf(), !c.win);
        EXPECT_EQ(view->stars.front()->transform().parent()->gameObject().activeSelf(), c.row);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view->stars[static_cast<std::size_t>(i)]->activeSelf(), i < c.stars) << "star " << i;
        }
        // The screen is closed and a frame run, so that the next result opens it anew.
        library::UIManager::closeUI("gameoverui");
        step();
    }
}

TEST_F(GameOverUITest, ALossIsReportedTwiceAndRecordsNothing) {
    // Four waves are prepared and all four released, so the report has to name wave 4.
    tests::directWaves(*GameControl::currentLevel, std::vector<int>(4, 1));
    tests::releaseWaves(*GameControl::currentLevel, 4);
    decide(false, 0);
    EXPECT_EQ(battleFails(R"("map_id":2)"), 1);
    EXPECT_EQ(battleFails(R"("wave":4)"), 1);
    EXPECT_EQ(data::GameGlobalData::getLevelStar(2), 0);
    EXPECT_EQ(starChanges(), 0);
}

TEST_F(GameOverUITest, ALossWithoutALevelIsNotReported) {
    // With the level unloaded there is no map or wave to report, so the loss must leave no line in
    // the file.
    GameControl::unloadMap(GameControl::currentLevel);
    decide(false, 0);
    EXPECT_EQ(battleFails("battle_fail"), 0);
}

TEST_F(GameOverUITest, AWinsStarsAreRecordedWhenTheResultIsShownAndTheBestIsKept) {
    decide(true, 3);
    EXPECT_EQ(data::GameGlobalData::getLevelStar(2), 3) << "before any button is tapped";
    EXPECT_EQ(starChanges(), 1);
    // Restarting leaves the first result and loads the level again, so the second result comes
    // from a new battle. Its 2 stars must not replace the 3 already saved.
    library::UIManager::getUI("gameoverui")->getComponent<GameOverUI>()->restartFun();
    step();
    decide(true, 2);
    EXPECT_EQ(data::GameGlobalData::getLevelStar(2), 3);
    EXPECT_EQ(battleFails("battle_fail"), 0);
}

TEST_F(GameOverUITest, AgainRecordsNothingMoreAndPlaysTheLevelAgain) {
    const auto view = decide(true, 2);
    const auto before = GameControl::currentLevel;
    // Taken after the win has been recorded, so that a difference later can only come from the
    // restart.
    const int changes = starChanges();
    view->restartBtn->onClick.invoke();
    step();
    EXPECT_EQ(starChanges(), changes);
    EXPECT_EQ(data::GameGlobalData::getLevelStar(2), 2);
    // The old level is held here to show that it was destroyed and replaced, not reset: the new
    // one has the same id but is another object.
    EXPECT_FALSE(before->alive());
    EXPECT_TRUE(GameControl::currentLevel->alive());
    EXPECT_EQ(GameControl::currentLevel->id(), 2);
    EXPECT_FALSE(library::UIManager::getUI("gameoverui"));
    EXPECT_TRUE(library::UIManager::getUI("battlemainui"));
}

TEST_F(GameOverUITest, MenuLeavesForTheHub) {
    const auto view = decide(true, 1);
    // Copied before the tap, because leaving for the hub empties currentLevel and the old level
    // could not be checked through it.
    const auto level = GameControl::currentLevel;
    view->menuBtn->onClick.invoke();
    step();
    EXPECT_EQ(data::GameGlobalData::getLevelStar(2), 1);
    EXPECT_FALSE(level->alive());
    EXPECT_FALSE(GameControl::currentLevel);
    EXPECT_FALSE(library::UIManager::getUI("gameoverui"));
    EXPECT_FALSE(library::UIManager::getUI("battlemainui"));
    EXPECT_TRUE(library::UIManager::getUI("mainui"));
}

TEST_F(GameOverUITest, LabelsAreInTheCurrentLanguageAtOnceAndTheBannerShowsWhileOpen) {
    // The banner service runs from start-up on; its first banner loads hidden.
    flow::BannerViewController::current();
    step();
    const auto view = decide(false, 0);
    step();
    // The fixture sets the device language to zh_CN, so the Chinese labels are expected without
    // any language switch.
    EXPECT_EQ(view->restartBtnText->text, "重新开始");
    EXPECT_EQ(view->menuBtnText->text, "菜单");
    EXPECT_EQ(view->loseText->text, "失败");
    const auto* banner = flow::BannerViewController::current().bannerView();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    library::UIManager::closeUI("gameoverui");
    step();
    // Fetched again, because the earlier pointer may no longer be valid once the screen has
    // closed. Having no banner is as good as a hidden one.
    banner = flow::BannerViewController::current().bannerView();
    EXPECT_TRUE(banner == nullptr || !banner->isVisible());
}

} // namespace
} // namespace screens
