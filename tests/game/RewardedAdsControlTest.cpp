/*
 * Checks rewarded adverts from loading to payment, with a real battle running on map 1. An advert
 * loads over a few frames, openAd() shows it on an AdvertPanel, and its end lifts the advert's
 * pause, pays by the key it was opened with, and loads the next one. The tests drive the ways this
 * can go, watched, skipped, not loaded and failed to load, and check that other pause reasons are
 * left alone.
 */
#include "flow/platform/RewardedAdsControl.h"

#include "flow/GameControl.h"
#include "flow/platform/AdvertPanel.h"
#include "library/framework/Loom.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

class RewardedAdsControlTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        library::Loom::reset();
        // The settings are written before startGame() so that the game starts with them. The
        // advert is short enough for step(6) to see it through to its end.
        writeDefaultConfig("gameProVersion=1\nadvertSeconds=0.1\n");
        startGame();
        GameControl::SwitchMap(1);
    }
    void TearDown() override {
        library::Loom::reset();
        GameFixture::TearDown();
    }

    // Destroyed roots can still be listed, so they are passed over. Null means that no advert is
    // on screen, which the tests use to see that it has closed.
    std::shared_ptr<AdvertPanel> panel() const {
        for (const auto& root : scene.rootObjects()) {
            if (auto found = root->alive() ? root->getComponentInChildren<AdvertPanel>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(RewardedAdsControlTest, EveryOutcomeEndsThePauseAndPaysOnlyAWatchedAdvertsKey) {
    enum class Outcome { Watched, Skipped, NotLoaded };
    struct Case {
        const char* name;
        const char* key;
        Outcome outcome;
        int diamonds;
        int gold;
    };
    // The key picks the reward: one pays 10 diamonds, one 10 gold, and battleFail neither, even
    // when watched. Skipping pays nothing for a key that would otherwise pay diamonds.
    for (const Case& c : {Case{"watched for diamonds", "adsRewardDiamond", Outcome::Watched, 10, 0},
                          Case{"watched for gold", "OpenGame", Outcome::Watched, 0, 10},
                          Case{"watched after a lost battle", "battleFail", Outcome::Watched, 0, 0},
                          Case{"skipped", "adsRewardDiamond", Outcome::Skipped, 0, 0},
                          Case{"not loaded", "adsRewardDiamond", Outcome::NotLoaded, 0, 0}}) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        RewardedAdsControl& ads = RewardedAdsControl::current();
        // Dropping the advert and opening at once, with no frame between, gives the load no time
        // to finish. The other cases get two frames for it.
        if (c.outcome == Outcome::NotLoaded) {
            ads.DestroyAd();
        } else {
            step(2);
            ASSERT_TRUE(ads.rewardAdIsLoaded());
        }
        GameControl::diamond = 0;
        tests::setGold(*GameControl::currentLevel, 0);
        // The caller pauses before opening, as it would in play; openAd() has to end this pause
        // even when there is nothing to show.
        GameControl::Pause(PauseReason::Advert);
        ads.openAd(c.key);
        // Only the skipped case acts on the panel. A watched advert is left to run out in the
        // steps below.
        if (c.outcome == Outcome::Skipped) {
            ASSERT_TRUE(panel());
            panel()->skip();
        }
        step(6);
        EXPECT_FALSE(GameControl::IsPause());
        EXPECT_FALSE(panel());
        EXPECT_EQ(GameControl::diamond, c.diamonds);
        EXPECT_EQ(GameControl::currentLevel->economy().gold(), c.gold);
        EXPECT_EQ(log.contains("广告没有加载完成!"), c.outcome == Outcome::NotLoaded);
        EXPECT_TRUE(ads.rewardAdIsLoaded()) << "the next advert loads after each one";
    }
}

TEST_F(RewardedAdsControlTest, AnAdvertPausesForItsOwnReasonOnly) {
    RewardedAdsControl& ads = RewardedAdsControl::current();
    step(2);
    ASSERT_TRUE(ads.rewardAdIsLoaded());
    // Only the menu's pause is set here, so the pause that outlasts both UnPause() calls below was
    // set by openAd() itself.
    GameControl::Pause(PauseReason::PauseMenu);
    ads.openAd("adsRewardDiamond");
    ASSERT_TRUE(panel());
    GameControl::UnPause(PauseReason::PauseMenu);
    GameControl::UnPause();
    EXPECT_TRUE(GameControl::IsPause()) << "the advert covers the battle until it reports";
    step(6);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(GameControl::IsPause());
    ASSERT_TRUE(ads.rewardAdIsLoaded());
    // This time the menu's pause is not lifted while the advert runs, so it must still hold after
    // the advert has closed.
    GameControl::Pause(PauseReason::PauseMenu);
    ads.openAd("adsRewardDiamond");
    ASSERT_TRUE(panel());
    step(6);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(GameControl::IsPause()) << "the advert's end leaves the menu's pause";
}

TEST_F(RewardedAdsControlTest, AFailedLoadLeavesNoAdvertAndOpeningItEndsThePause) {
    writeDefaultConfig("gameProVersion=1\nadvertFails=true\n");
    // SetUp() has already started the game with the working settings, so a restart is needed for
    // the failing ones to take effect.
    restartWith(configs);
    tests::LogCapture log;
    RewardedAdsControl& ads = RewardedAdsControl::current();
    step(2);
    EXPECT_TRUE(log.contains("Rewarded ad failed to load an ad with error : "));
    EXPECT_FALSE(ads.rewardAdIsLoaded());
    // With no advert loaded, opening one must still lift the pause, or the battle would stay
    // stopped with no panel to close.
    GameControl::Pause(PauseReason::Advert);
    ads.openAd("adsRewardDiamond");
    step(2);
    EXPECT_FALSE(GameControl::IsPause());
    EXPECT_EQ(GameControl::diamond, 0);
}

} // namespace
} // namespace flow
