/*
 * Checks what selling a tower pays, what it leaves on the map and that a stale sell button is
 * harmless. Towers are tapped to open the upgrade menu, whose sell button is then pressed; step()
 * afterwards lets the level drop the dead tower.
 */
#include "screens/battle/SellTower.h"

#include "data/BuffType.h"
#include "data/GameLogicEventConst.h"
#include "screens/battle/TowerListItem.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerUpgraderUI.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/game/LevelAccess.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class SellTowerTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        openBattle();
        // Earlier than the 5000 given to the boost in doubleGold(), so the boost is still running
        // during the tests.
        flow::GameControl::ServerTime(1000);
    }
    std::shared_ptr<SellTower> sell() const { return view->towerUpgrader->sellTower; }
    static void doubleGold() {
        data::GameGlobalData::SetStatusTime(data::BuffType::DoubleGoldDuration, 5000);
    }
};

TEST_F(SellTowerTest, TheButtonShowsAndPaysTheRefundUndoubledAndASitesStandsInThePlace) {
    doubleGold();
    struct Case {
        int id;
        int cost;
        const char* refund;
        int paid;
    };
    // Six tenths in single precision, rounded up: 100 gives 61.
    for (const Case& c :
         {Case{kMetal, 100, "61", 61}, Case{kWood, 50, "31", 31}, Case{kMetal2, 150, "90", 90}}) {
        SCOPED_TRACE(c.id);
        const auto t = builtTower(c.id, {3, 0, -2});
        ASSERT_EQ(t->paidGold, c.cost);
        tapTower(*t);
        // The float 0.6f lies slightly above 0.6, so costs of 100 and 50 come out just over 60 and
        // 30 and round up to 61 and 31. For 150 the excess is lost in float rounding, which leaves
        // exactly 90.
        EXPECT_EQ(sell()->sellText->text, c.refund);
        // Starting from zero, the gold after the press is the payment itself.
        tests::setGold(*level, 0);
        press(sell()->btn);
        EXPECT_EQ(level->economy().gold(), c.paid) << "not doubled by the boost";
        EXPECT_TRUE(t->isDead);
        ASSERT_EQ(level->map().towerHolders().size(), 1u);
        EXPECT_EQ(level->map().towerHolders()[0]->transform().position(), (engine::Vector3{3, 0, -2}));
        EXPECT_FALSE(shown(*view->towerUpgrader));
        step();
        // The sale leaves a site behind; clearing it lets the next row expect exactly one again.
        tests::clearTowerHolders(*level);
    }
}

TEST_F(SellTowerTest, BuildingAndSellingUnderTheDoubleGoldBoostLosesGold) {
    doubleGold();
    tests::setGold(*level, 500);
    tapSite({1, 0, 1});
    int before = level->economy().gold();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // After the first round this is the site left by the previous sale, so one place is built
        // on and sold again and again.
        level->map().selectTowerHolderNow(level->map().towerHolders().back());
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::showTowerMenu, true);
        press(view->towerMenu->towers[0]->btn);
        ASSERT_EQ(level->GetTowers().size(), 1u);
        frame();
        tapTower(*level->GetTowers().at(0));
        press(sell()->btn);
        step();
        EXPECT_LT(level->economy().gold(), before);
        before = level->economy().gold();
    }
    // Each round costs 100 and returns 61, a loss of 39, so five rounds leave 305.
    EXPECT_EQ(level->economy().gold(), 500 - 5 * (100 - 61));
}

TEST_F(SellTowerTest, AButtonWhoseTowerIsGoneDoesNothing) {
    const auto t = builtTower(kMetal);
    tapTower(*t);
    press(sell()->btn);
    const int gold = level->economy().gold();
    // Called twice on purpose: here the tower is dead but the level has not stepped yet, and below
    // it has. Neither call may pay again or add a second site.
    sell()->sellFun();
    EXPECT_EQ(level->economy().gold(), gold);
    EXPECT_EQ(level->map().towerHolders().size(), 1u);
    step();
    sell()->sellFun();
    EXPECT_EQ(level->economy().gold(), gold);
}

} // namespace
} // namespace screens
