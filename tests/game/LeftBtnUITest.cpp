/*
 * Drives the battle screen's boost and advert buttons and checks the diamonds, gold, status times,
 * labels and pauses that follow. A boost goes from the button through a message box to its okFun,
 * and the diamonds are checked at both ends; an advert goes from the button through the offer
 * screen to the advert panel, whose end raises the reward or just lifts the pause. The state lives
 * in GameControl and GameGlobalData, which the cases of one test share, so each case sets its own
 * diamonds, boosts or gold before pressing.
 */
#include "screens/battle/LeftBtnUI.h"

#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/platform/AdvertPanel.h"
#include "flow/platform/RewardedAdsControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/AdsUI.h"
#include "tests/game/BattleLeftSideFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace screens {
namespace {

using data::BuffType;
using data::GameGlobalData;
using flow::GameControl;
using flow::PauseReason;

class LeftBtnUITest : public BattleLeftSideFixture {
protected:
    void SetUp() override {
        BattleLeftSideFixture::SetUp();
        // Adverts of 0.1 s end within the few frames the tests run.
        writeDefaultConfig("gameProVersion=1\nadvertSeconds=0.1\n");
        // The damage boost's technology gives 0.135 a level, the gold boost's 0.125.
        for (auto& entry : *configs.mutable_technologyconfigs()) {
            // The fixture's own gold row is changed in place; the damage row is added below. Both
            // must be set before openBattle.
            if (entry.key() == kGoldTechnology) {
                entry.mutable_value()->set_bufftypesvaule(0, 0.125f);
            }
        }
        auto* damage = configs.add_technologyconfigs();
        damage->set_key(1002);
        damage->mutable_value()->set_id(1002);
        damage->mutable_value()->add_bufftypes(1002);
        damage->mutable_value()->add_bufftypesvaule(0.135f);
        damage->mutable_value()->set_maxlv(3);
        openBattle();
        // Looked up after openBattle, because the widget is part of the screen that call makes.
        bar = widget<LeftBtnUI>();
        ASSERT_TRUE(bar);
    }
    // Rendered frames for a little over a third of a second: one countdown refresh.
    void refresh() {
        for (int i = 0; i < 11; ++i) {
            frame();
        }
    }
    static void confirm() {
        const auto box = messageBox();
        // A missing box fails here and leaves only this helper; the calling test carries on to its
        // own checks.
        ASSERT_TRUE(box);
        box->okFun();
    }
    // The advert panel is searched for under the scene's live root objects; null means none is
    // showing.
    std::shared_ptr<flow::AdvertPanel> advert() const {
        for (const auto& root : scene.rootObjects()) {
            if (auto found = root->alive() ? root->getComponentInChildren<flow::AdvertPanel>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    // The toasts saying the diamonds are too few; the element indicator greets the battle too.
    static int noDiamondToasts() {
        const auto shown = toasts();
        // Counts exact matches, so other toasts on screen do not disturb the number.
        return static_cast<int>(std::count(shown.begin(), shown.end(), "钻石不足"));
    }

    std::shared_ptr<LeftBtnUI> bar;
};

TEST_F(LeftBtnUITest, ABoostCostsTenDiamondsAndNeedsMoreThanTen) {
    struct Case {
        const char* name;
        bool damage;
        int diamonds;
        bool bought;
    };
    for (const Case& c : {Case{"damage with 11", true, 11, true}, Case{"damage with 10", true, 10, false},
                          Case{"gold with 11", false, 11, true}, Case{"gold with 10", false, 10, false}}) {
        SCOPED_TRACE(c.name);
        // Both boosts are cleared so that a time above 0 afterwards can only come from this case's
        // purchase.
        GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 0);
        GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, 0);
        GameControl::diamond = c.diamonds;
        press(c.damage ? bar->dpsBtn : bar->goldBtn);
        // The box opens only when the price can be paid; with 10 diamonds the press ends in a
        // toast instead.
        EXPECT_EQ(messageBox() != nullptr, c.bought);
        if (c.bought) {
            confirm();
            frame();
        }
        const BuffType status = c.damage ? BuffType::DoubleDamageDuration : BuffType::DoubleGoldDuration;
        // 11 - 10 leaves 1, while a refused purchase leaves the count as it was.
        EXPECT_EQ(GameControl::diamond, c.bought ? 1 : c.diamonds);
        EXPECT_EQ(GameGlobalData::GetStatusTime(status) > 0, c.bought);
        EXPECT_EQ(noDiamondToasts(), c.bought ? 0 : 1);
        // The toast goes.
        for (int i = 0; i < 60; ++i) {
            frame();
        }
    }
}

// The message box stands open while the game runs on: the diamonds may be gone by the time the
// player confirms.
TEST_F(LeftBtnUITest, AConfirmAfterTheDiamondsWentSpendsNothing) {
    GameControl::diamond = 11;
    press(bar->goldBtn);
    // 11 - 5 = 6 no longer covers the price, though it did when the box opened, so the confirm has
    // to check again.
    GameControl::MinusDiamond(5);
    confirm();
    EXPECT_EQ(GameControl::diamond, 6);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 0);
    EXPECT_EQ(noDiamondToasts(), 1);
}

// 300 s plus the technology's value x 100, halves to even; a purchase restarts the boost from
// now, and the label counts down to "00:00".
TEST_F(LeftBtnUITest, TheBoostsRunOnTheServerClockAndARepurchaseRestarts) {
    GameControl::diamond = 100;
    press(bar->goldBtn);
    confirm();
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), kNow + 300);
    EXPECT_EQ(bar->goldTimeText->text, "05:00");
    EXPECT_EQ(bar->dpsTimeText->text, "00:00");
    // Raised after the purchase: the boost already running keeps its 300 s, as the label of 02:00
    // after 180 s shows.
    GameGlobalData::addTechnologyLv(kGoldTechnology, 1);
    GameGlobalData::addTechnologyLv(1002, 1);
    later(180);
    refresh();
    EXPECT_EQ(bar->goldTimeText->text, "02:00");
    tests::LogCapture log;
    press(bar->goldBtn);
    confirm();
    press(bar->dpsBtn);
    confirm();
    // The new end is counted from now, not added to the 120 s still left. The two values tell the
    // rounding apart: halves rounded up would give 313 for gold, and cutting the fraction off
    // would give 313 for damage.
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), kNow + 180 + 312) << "12.5 to 12";
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration), kNow + 180 + 314)
        << "13.5 to 14";
    EXPECT_TRUE(log.contains("goldTime:" + std::to_string(kNow + 180 + 312)));
    EXPECT_TRUE(log.contains("dpsTime:" + std::to_string(kNow + 180 + 314)));
    // Three purchases of 10 from 100.
    EXPECT_EQ(GameControl::diamond, 70);

    tests::setGold(*level, 0);
    level->AddGold(5);
    EXPECT_EQ(level->economy().gold(), 10) << "doubled while it runs";
    // The gold boost's 312 s are over while the damage boost has 314 - 312 = 2 s left, so the next
    // 5 gold count once: 10 + 5 = 15.
    later(312);
    refresh();
    EXPECT_EQ(bar->goldTimeText->text, "00:00");
    EXPECT_EQ(bar->dpsTimeText->text, "00:02");
    level->AddGold(5);
    EXPECT_EQ(level->economy().gold(), 15);
}

// The button opens the offer, which pauses the battle; its OK starts the advert. However the
// advert ends, or the offer is closed, the battle runs again; only a watched advert pays, double
// under the gold boost. The advert's end lifts only its own pause.
TEST_F(LeftBtnUITest, TheAdvertsPauseEndsHoweverItEnds) {
    enum class Outcome { Watched, Skipped, NotLoaded, OfferClosed };
    struct Case {
        const char* name;
        Outcome outcome;
        bool goldBoost;
        bool pauseMenu;
        int gold;
        bool paused;
    };
    for (const Case& c : {Case{"watched", Outcome::Watched, false, false, 100, false},
                          Case{"watched under double gold", Outcome::Watched, true, false, 200, false},
                          Case{"watched behind the pause menu", Outcome::Watched, false, true, 100, true},
                          Case{"closed early", Outcome::Skipped, false, false, 0, false},
                          Case{"none loaded", Outcome::NotLoaded, false, false, 0, false},
                          Case{"offer closed", Outcome::OfferClosed, false, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        flow::RewardedAdsControl& ads = flow::RewardedAdsControl::current();
        if (c.outcome == Outcome::NotLoaded) {
            // No frame runs between this and the press, so no new advert gets the chance to load.
            ads.DestroyAd();
        } else {
            // The case before may have used up its advert; two frames let the next one load.
            frame();
            frame();
            ASSERT_TRUE(ads.rewardAdIsLoaded());
        }
        // Clears the battle's own pause reason, so that IsPause() below speaks for the advert and
        // the pause menu alone.
        GameControl::UnPause(PauseReason::Game);
        GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, c.goldBoost ? kNow + 1000 : 0);
        if (c.pauseMenu) {
            GameControl::Pause(PauseReason::PauseMenu);
        }
        tests::setGold(*level, 0);
        press(bar->adsRewardGoldBtn);
        const auto screen = library::UIManager::getUI(library::UIName::adsui);
        const auto offer = screen ? screen->getComponent<screens::AdsUI>() : nullptr;
        ASSERT_TRUE(offer) << "the offer stands between the tap and the advert";
        EXPECT_TRUE(GameControl::IsPause(PauseReason::Advert));
        // The offer names the plain amount even under the gold boost; the doubling to 200 comes
        // when the gold is paid.
        EXPECT_EQ(offer->gold, LeftBtnUI::kAdvertGold);
        if (c.outcome == Outcome::OfferClosed) {
            offer->closeFun();
        } else {
            offer->okFun();
        }
        if (c.outcome != Outcome::NotLoaded && c.outcome != Outcome::OfferClosed) {
            EXPECT_TRUE(GameControl::IsPause()) << "the advert covers the battle";
            ASSERT_TRUE(advert());
        }
        if (c.outcome == Outcome::Skipped) {
            advert()->skip();
        }
        // Six frames outlast the 0.1 s advert, so a watched one ends by itself here.
        for (int i = 0; i < 6; ++i) {
            frame();
        }
        EXPECT_FALSE(advert());
        // Pauses are kept by reason: behind the pause menu the battle stays paused although the
        // advert's reason is gone.
        EXPECT_EQ(GameControl::IsPause(), c.paused);
        EXPECT_EQ(level->economy().gold(), c.gold);
        EXPECT_EQ(log.contains("广告没有加载完成!"), c.outcome == Outcome::NotLoaded);
        // Lifted so that the pause menu's reason does not reach the next case; it does nothing for
        // cases that never set it.
        GameControl::UnPause(PauseReason::PauseMenu);
    }
}

TEST_F(LeftBtnUITest, AnotherAdvertsRewardPaysNoGoldButEndsThePause) {
    tests::setGold(*level, 0);
    GameControl::UnPause(PauseReason::Game);
    GameControl::Pause(PauseReason::Advert);
    // The event's key says which reward was earned; this one belongs to diamonds, so the bar must
    // not pay gold for it.
    std::any key = std::string(GameControl::adsRewardDiamond);
    bar->adsFun("googleAdsRewardEvent", key);
    std::any nothing;
    // An event without a key must be survived as well: a std::any_cast by value would throw on an
    // empty any.
    bar->adsFun("googleAdsRewardEvent", nothing);
    EXPECT_FALSE(GameControl::IsPause());
    EXPECT_EQ(level->economy().gold(), 0);
}

} // namespace
} // namespace screens
