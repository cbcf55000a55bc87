/*
 * Drives the build menu of the battle screen from a tap on a building site to the tower that is
 * bought. Tests prepare table rows and map limits, open the battle, tap a site, and then read the
 * offers or press them. An offer takes its row and lock when the menu is first shown, so limits
 * have to be set before the first tap. Prices change later through events, and closing the menu is
 * an event too. The results are read from the level's gold, towers and sites as well as from the
 * widgets.
 */
#include "screens/battle/TowerListUI.h"

#include "data/BuffType.h"
#include "data/GameLogicEventConst.h"
#include "data/OrderedMap.h"
#include "screens/battle/TowerListItem.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using data::GameLogicEventConst;
using library::EventCenter;

// Reaches into the menu of the current battle screen. The menu is looked up through `view` on each
// call, so these helpers work once a test has opened the battle.
class TowerListUITest : public BattleScreenFixture {
protected:
    std::shared_ptr<TowerListUI> menu() const { return view->towerMenu; }
    // The checked access makes a missing button fail the test with an exception instead of reading
    // past the list.
    std::shared_ptr<TowerListItem> offer(std::size_t i) const { return menu()->towers.at(i); }
    static std::string price(const TowerListItem& item) { return item.priceText->text; }
};

TEST_F(TowerListUITest, OffersTheFirstTowerOfEachLineWithItsPriceOrItsLock) {
    // The metal row is written at level 2 before the battle opens, which puts it above the limit
    // of 1 set below.
    addTowerRow(kMetal, 2, 10, 20, 1.0f, 3.0f, 100, 1);
    openBattle();
    // Each call changes one limit and passes the other back unchanged. Both come before the first
    // tap, because the offers settle their locks when they are first filled.
    tests::setTowerLimits(*level, 1, level->map().limitTowerIDs());
    tests::setTowerLimits(*level, level->map().limitTowerLv(), {kFire});
    ASSERT_TRUE(menu());
    EXPECT_FALSE(shown(*menu())) << "hidden when the battle opens";
    tapSite({0, 0, 0});
    ASSERT_TRUE(shown(*menu()));
    ASSERT_EQ(menu()->towers.size(), 5u);
    struct Case {
        int id;
        bool locked;
        const char* price;
    };
    const Case cases[] = {{kMetal, true, ""}, // level 2 above the map's limit
                          {kWood, false, "50"},
                          {kWater, false, "80"},
                          {kFire, true, ""}, // forbidden by the map
                          {kEarth, false, "80"}};
    for (std::size_t i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        const auto& item = *offer(i);
        ASSERT_TRUE(item.tc);
        EXPECT_EQ(item.tc->id(), c.id);
        EXPECT_EQ(item._showLock, c.locked);
        EXPECT_EQ(shown(*item.lockImage), c.locked);
        EXPECT_EQ(shown(*item.icon), !c.locked);
        EXPECT_EQ(item.btn->IsInteractable(), !c.locked);
        EXPECT_EQ(price(item), c.price);
        EXPECT_EQ(item.priceText->transform().parent()->gameObject().activeSelf(), !c.locked)
            << "the price's background goes with it";
        ASSERT_TRUE(item.icon->sprite) << "the tower's picture from the atlas";
        EXPECT_EQ(item.icon->sprite->name(), std::to_string(c.id));
    }
    // With 1000 gold no price can be the reason that nothing is built, so the lock alone has to
    // stop both attempts.
    tests::setGold(*level, 1000);
    press(offer(0)->btn);
    // Calling the handler directly goes round the disabled button and shows that the handler
    // checks the lock itself.
    offer(3)->clickFun();
    EXPECT_TRUE(level->GetTowers().empty()) << "a locked offer ignores taps";
    EXPECT_EQ(level->economy().gold(), 1000);
}

TEST_F(TowerListUITest, ALineWithoutItsFirstTowerLeavesTheLastButtonHidden) {
    // Without the fire row the later lines close up: earth moves from the fifth button to the
    // fourth, and the fifth has nothing to show.
    data::OrderedMap(*configs.mutable_towerconfigs()).remove(kFire);
    openBattle();
    tapSite({0, 0, 0});
    ASSERT_TRUE(offer(3)->tc);
    EXPECT_EQ(offer(3)->tc->id(), kEarth);
    EXPECT_FALSE(offer(4)->gameObject().activeSelf());
}

TEST_F(TowerListUITest, ABuildWithGoldEqualToThePriceAndOneBelow) {
    openBattle();
    struct Case {
        const char* name;
        int gold;
        bool built;
    };
    for (const Case& c : {Case{"exactly the price", 100, true}, Case{"one below", 99, false}}) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        const auto site = tapSite({1, 0, 1});
        tests::setGold(*level, c.gold);
        // Counts are taken anew in each round because the first round leaves a tower standing in
        // the same battle.
        const std::size_t towers = level->GetTowers().size();
        const int waves = level->waves().currentWaveNum();
        press(offer(0)->btn);
        EXPECT_EQ(level->GetTowers().size(), towers + (c.built ? 1 : 0));
        EXPECT_EQ(level->economy().gold(), c.built ? 0 : c.gold);
        // Building must not move the wave counter.
        EXPECT_EQ(level->waves().currentWaveNum(), waves);
        if (c.built) {
            EXPECT_FALSE(site->alive());
            EXPECT_TRUE(level->map().towerHolders().empty());
            EXPECT_TRUE(!level->map().selectedTowerHolder());
            EXPECT_FALSE(shown(*menu()));
            EXPECT_FALSE(shown(*view->towerUpgrader));
            EXPECT_TRUE(toasts().empty());
            EXPECT_EQ(tests::listed(level->GetTowers()).back()->transform().position(),
                      (engine::Vector3{1, 0, 1}));
        } else {
            EXPECT_TRUE(site->alive());
            EXPECT_EQ(level->map().selectedTowerHolder(), site);
            EXPECT_TRUE(shown(*menu())) << "the menu stays for another choice";
            // The toast goes through the language table, while the log line is fixed text, so they
            // are checked separately.
            EXPECT_EQ(toasts(), (std::vector<std::string>{flow::GameControl::getLang("map_lable1")}));
            EXPECT_TRUE(log.contains("金币不足无法建造！"));
        }
    }
}

// Setting the status does not redraw a price by itself; an event does. Technology 1003 redraws the
// offers, 1001 leaves them, and a tower's own change redraws that tower's offer.
TEST_F(TowerListUITest, TheBuildBoostLowersThePriceShownAndChargedAndOnlyItsTechnologyRedraws) {
    addTowerRow(kWood, 1, 6, 10, 0.8f, 3.2f, 150, 2);
    openBattle();
    tapSite({0, 0, 0});
    EXPECT_EQ(price(*offer(0)), "100");
    EXPECT_EQ(price(*offer(1)), "150");
    data::GameGlobalData::SetStatus(data::BuffType::TowerBuildCostGoldDecrease, 0.1f);
    EventCenter::dispatchEvent(GameLogicEventConst::technology_change, 1001);
    EXPECT_EQ(price(*offer(0)), "100") << "another technology leaves the prices";
    EventCenter::dispatchEvent(GameLogicEventConst::technology_change, 1003);
    EXPECT_EQ(price(*offer(0)), "90");
    // The new status replaces the old one instead of adding to it: metal goes from 90 to 95, which
    // is 100 less 5%, not less 15%.
    data::GameGlobalData::SetStatus(data::BuffType::TowerBuildCostGoldDecrease, 0.05f);
    EventCenter::dispatchEvent(GameLogicEventConst::towerMaxLevel_change, kMetal);
    EXPECT_EQ(price(*offer(0)), "95") << "its own tower's change redraws it";
    EXPECT_EQ(price(*offer(1)), "135") << "but no other";
    EventCenter::dispatchEvent(GameLogicEventConst::technology_change, 1003);
    // 150 less 5% is 142.5, and the fraction is dropped.
    EXPECT_EQ(price(*offer(1)), "142") << "150 less 5% rounds down";
    // Exactly 142 gold tells the two roundings apart: a charge of 143 would be refused, and one of
    // 141 would leave a coin.
    tests::setGold(*level, 142);
    press(offer(1)->btn);
    ASSERT_EQ(level->GetTowers().size(), 1u);
    EXPECT_EQ(level->economy().gold(), 0) << "the price shown is the price charged";
}

TEST_F(TowerListUITest, TheMenuOpensAtTheSelectedSiteInsideTheScreenAndClosesWhereItIs) {
    openBattle();
    const auto rect = menu()->getComponent<engine::RectTransform>();
    struct Case {
        const char* name;
        engine::Vector3 site;
        engine::Vector2 at;
    };
    // 720 pixels show 10.8 units; the offers reach 141 sideways and 144 down from the menu's
    // centre, which so keeps 499 and 216 from the middle.
    const Case cases[] = {{"under the centre", {0, 0, 0}, {0, 0}},
                          {"right and up of it", {1.5f, 0, 1.5f}, {100, 100}},
                          {"near the left edge", {-9, 0, -4}, {-499, -216}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapSite(c.site);
        EXPECT_TRUE(shown(*menu()));
        EXPECT_TRUE(tests::VectorNear(rect->anchoredPosition(), c.at, 0.01f));
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, false);
        EXPECT_FALSE(shown(*menu()));
        EXPECT_TRUE(tests::VectorNear(rect->anchoredPosition(), c.at, 0.01f)) << "hidden in place";
    }
}

TEST_F(TowerListUITest, TheMenuGrowsInEachTimeItIsShown) {
    openBattle();
    // The second showing proves that the scale goes back to 0, since the first one left it at 1.
    // The closing event at the end of the round makes the next tap a fresh showing.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        tapSite({0, 0, 0});
        EXPECT_FLOAT_EQ(menu()->transform().localScale().x, 0);
        frame();
        const float early = menu()->transform().localScale().x;
        EXPECT_GT(early, 0);
        EXPECT_LT(early, 1);
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        EXPECT_FLOAT_EQ(menu()->transform().localScale().x, 1) << "in 0.3 s";
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, false);
    }
}

TEST_F(TowerListUITest, AnOfferKeepsTheLocksOfItsFirstShowingUntilTheBattleScreenGoes) {
    openBattle();
    tapSite({0, 0, 0});
    EXPECT_FALSE(offer(0)->_showLock);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, false);
    // A level limit of 0 would lock a level-1 tower if the menu worked out its locks again, so the
    // unchanged offer shows that it does not.
    tests::setTowerLimits(*level, 0, level->map().limitTowerIDs());
    tapSite({0, 0, 0});
    EXPECT_FALSE(offer(0)->_showLock) << "filled once per battle screen";
}

} // namespace
} // namespace screens
