#include "screens/battle/SellTower.h"

#include "data/BuffType.h"
#include "data/GameLogicEventConst.h"
#include "screens/battle/TowerListItem.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerUpgraderUI.h"
#include "tests/game/BattleScreenFixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class SellTowerTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        openBattle();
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
        EXPECT_EQ(sell()->sellText->text, c.refund);
        level->gold = 0;
        press(sell()->btn);
        EXPECT_EQ(level->gold, c.paid) << "not doubled by the boost";
        EXPECT_TRUE(t->isDead);
        ASSERT_EQ(level->TowerHolders.size(), 1u);
        EXPECT_EQ(level->TowerHolders[0]->transform().position(), (engine::Vector3{3, 0, -2}));
        EXPECT_FALSE(shown(*view->towerUpgrader));
        step();
        level->TowerHolders.clear();
    }
}

TEST_F(SellTowerTest, BuildingAndSellingUnderTheDoubleGoldBoostLosesGold) {
    doubleGold();
    level->gold = 500;
    tapSite({1, 0, 1});
    int before = level->gold;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        level->selectTowerHolder = level->TowerHolders.back();
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::showTowerMenu, true);
        press(view->towerMenu->towers[0]->btn);
        ASSERT_EQ(level->Towers.size(), 1u);
        frame();
        tapTower(*level->Towers[0]);
        press(sell()->btn);
        step();
        EXPECT_LT(level->gold, before);
        before = level->gold;
    }
    EXPECT_EQ(level->gold, 500 - 5 * (100 - 61));
}

TEST_F(SellTowerTest, AButtonWhoseTowerIsGoneDoesNothing) {
    const auto t = builtTower(kMetal);
    tapTower(*t);
    press(sell()->btn);
    const int gold = level->gold;
    sell()->sellFun();
    EXPECT_EQ(level->gold, gold);
    EXPECT_EQ(level->TowerHolders.size(), 1u);
    step();
    sell()->sellFun();
    EXPECT_EQ(level->gold, gold);
}

} // namespace
} // namespace screens
