/*
 * Buys, upgrades, prices and sells towers through TowerTrade's static calls in a started battle,
 * then checks what each trade did to gold, the tower list, the tower tree, the map's sites and the
 * recorded events. A purchase builds on the map's selected site, or in place of an old tower when
 * one is passed; a sale pays the refund and puts a site back. Tests run a frame after a purchase
 * because the tower gets its row only then, and a step after a death because the dead tower stays
 * listed and filed until then.
 */
#include "battle/towers/TowerTrade.h"

#include "data/BuffType.h"
#include "data/GameLogicEventConst.h"
#include "tests/game/LevelAccess.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;
using data::GameLogicEventConst;

class TowerTradeTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        auto entries = tests::shippedEntries({"tower"});
        // A sale has to make a new site at run time, so the bundle carries a holder prefab with
        // nothing but the TowerHolder component.
        entries[TowerHolder::kPrefabPath] =
            tests::BundleFolder::bytes(R"({"name": "towerHolder", "components": [{"type": "TowerHolder"}]})");
        bundles.add("battle", entries);
        bundles.install();
        startBattle();
        // Earlier than the 5000 that doubleGold stores, so the double gold boost counts as running
        // in the tests that turn it on.
        flow::GameControl::ServerTime(1000);
        for (const std::string* name :
             {&GameLogicEventConst::showTowerMenu, &GameLogicEventConst::showTowerUpgrader,
              &GameLogicEventConst::showTowerSkill, &GameLogicEventConst::gold_change}) {
            record(*name);
        }
    }

    // A free site at `position`, selected as a tap would.
    std::shared_ptr<TowerHolder> selectedSite(engine::Vector3 position = {2, 0, 1}) {
        auto object = engine::GameObject::create("towerHolder");
        object->transform().setPosition(position);
        auto site = object->addComponent<TowerHolder>();
        site->currentLevel = level;
        level->map().addTowerHolder(site);
        // buy takes no site argument and builds wherever the map's selection points, so this call
        // is what aims the next purchase.
        level->map().selectTowerHolderNow(site);
        return site;
    }
    static const ConfigProtobuf::TowerConfig& row(int id) {
        return GameGlobalData::pbData()->GetTowerConfig(id);
    }
    static void doubleGold() { GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, 5000); }
    // Builds on the last site and sells the tower again.
    void buildAndSell(int id) {
        // A purchase clears the selection and uses up the site, so each round has to pick the
        // holder that the last sale put back. The list must not be empty here.
        level->map().selectTowerHolderNow(level->map().towerHolders().back());
        const auto built = TowerTrade::buy(level, row(id));
        ASSERT_NE(built, nullptr);
        // Without this frame the tower would have no row and its refund would be 0.
        frame();
        ASSERT_TRUE(TowerTrade::sell(built));
        step();
    }

    tests::BundleFolder bundles;
};

TEST_F(TowerTradeTest, AnOfferIsLockedAboveTheMapsLevelOrWhenTheMapForbidsIt) {
    struct Case {
        const char* name;
        int id;
        int limitLv;
        std::vector<int> limitIds;
        bool locked;
    };
    // Level and id list lock independently: the forbidden case has a level 1 tower under a limit
    // of 3, so only the id match, second in its list, can lock it.
    const Case cases[] = {
        {"level 1 under a limit of 1", kMetal, 1, {}, false},
        {"level 2 under a limit of 1", kMetal2, 1, {}, true},
        {"level 3 under a limit of 3", kMetal3, 3, {}, false},
        {"a forbidden id", kWood, 3, {10031, 10021}, true},
        {"another id forbidden", kMetal, 3, {10021}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TowerTrade::locked(row(c.id), c.limitLv, c.limitIds), c.locked);
    }
}

TEST_F(TowerTradeTest, ThePriceIsTheCostLessTheBuildBoostRoundedDown) {
    struct Case {
        float boost;
        int id;
        int price;
    };
    // The kMetal2 row costs 150: a boost of 0.05 leaves 142.5, which is charged as 142.
    const Case cases[] = {{0, kMetal, 100}, {0.1f, kMetal, 90}, {0.05f, kMetal2, 142}, {0.5f, kWood, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, c.boost);
        EXPECT_EQ(TowerTrade::price(row(c.id)), c.price);
    }
}

TEST_F(TowerTradeTest, ABuildWithExactlyThePricePutsTheTowerOnTheSelectedSite) {
    auto site = selectedSite({2, 0, 1});
    tests::setGold(*level, 100);
    const auto built = TowerTrade::buy(level, row(kMetal));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(level->economy().gold(), 0);
    EXPECT_EQ(built->id, kMetal);
    EXPECT_EQ(built->WuXingID, 1);
    EXPECT_EQ(built->paidGold, 100);
    EXPECT_EQ(built->level(), level);
    EXPECT_EQ(built->transform().position(), (engine::Vector3{2, 0, 1}));
    EXPECT_EQ(tests::listed(level->GetTowers()), (std::vector<std::shared_ptr<Tower>>{built}));
    EXPECT_EQ(level->tTree().getTowers(1, 1), tests::listed(level->GetTowers()));
    EXPECT_TRUE(level->map().towerHolders().empty());
    EXPECT_TRUE(!level->map().selectedTowerHolder());
    EXPECT_FALSE(site->alive());
    const auto menu = payloads(GameLogicEventConst::showTowerMenu);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(menu[0]));
    ASSERT_EQ(payloads(GameLogicEventConst::showTowerUpgrader).size(), 1u);
    EXPECT_FALSE(payloads(GameLogicEventConst::showTowerUpgrader)[0].has_value());
    frame();
    EXPECT_EQ(built->attackInterval, 30) << "its set-up ran from its row";
}

TEST_F(TowerTradeTest, APurchaseThatCannotHappenCostsNothing) {
    struct Case {
        const char* name;
        int id;
        int gold;
        std::function<void(TowerHolder&)> site;
        const char* logged;
    };
    const Case cases[] = {
        {"one gold short", kMetal, 99, [](TowerHolder&) {}, "金币不足无法建造！"},
        {"no site selected", kMetal, 500,
         [this](TowerHolder&) { level->map().selectTowerHolderNow(nullptr); }, "the selected site is gone"},
        {"the site is gone", kMetal, 500,
         [](TowerHolder& h) { engine::Component::destroy(h.shared_from_this()); },
         "the selected site is gone"},
        {"no template for the row", kBlack, 500, [](TowerHolder&) {}, "the tower's template cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        auto site = selectedSite();
        c.site(*site);
        tests::setGold(*level, c.gold);
        EXPECT_EQ(TowerTrade::buy(level, row(c.id)), nullptr);
        // The missing template is met with enough gold and a usable site, so the price must not
        // stay deducted when the tower cannot be made.
        EXPECT_EQ(level->economy().gold(), c.gold);
        EXPECT_TRUE(level->GetTowers().empty());
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(payloads(GameLogicEventConst::showTowerMenu).empty()) << "the menus stay";
        // A failed purchase leaves its site on the map, so it is removed before the next case adds
        // its own.
        tests::clearTowerHolders(*level);
    }
}

TEST_F(TowerTradeTest, AnUpgradeTakesTheOldTowersPlaceAndRallyPointAndTheOldOneLeavesAtTheNextStep) {
    auto site = selectedSite({-1, 0, 2});
    tests::setGold(*level, 1000);
    // The node lies away from the rally point set below, so a tower that took its rally point from
    // the path would not pass for one that inherited it.
    tests::editGraph(*level, [](ConfigProtobuf::WaypointGraph& graph) {
        auto* node = graph.add_nodes()->mutable_point();
        node->set_x(-1);
        node->set_y(4);
    });
    const auto old = TowerTrade::buy(level, row(kMetal));
    frame();
    ASSERT_NE(old, nullptr);
    old->rallyPoint = {5, 0, 5};
    const auto upgraded = TowerTrade::buy(level, row(kMetal2), old);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(level->economy().gold(), 1000 - 100 - 150) << "the full price of the new row";
    EXPECT_EQ(upgraded->transform().position(), old->transform().position());
    // The inherited point waits in presetRallyPoint; rallyPoint itself is checked only after the
    // new tower's frame.
    EXPECT_EQ(upgraded->presetRallyPoint, (engine::Vector3{5, 0, 5}));
    EXPECT_TRUE(old->isDead);
    // Until the step, the dead tower is still filed at level 1 although its successor exists.
    EXPECT_EQ(level->tTree().getTowers(1, 1).size(), 1u);
    step();
    frame();
    EXPECT_EQ(tests::listed(level->GetTowers()), (std::vector<std::shared_ptr<Tower>>{upgraded}));
    EXPECT_TRUE(level->tTree().getTowers(1, 1).empty());
    EXPECT_EQ(level->tTree().getTowers(1, 2).size(), 1u);
    EXPECT_EQ(upgraded->rallyPoint, (engine::Vector3{5, 0, 5}));
    EXPECT_EQ(TowerTrade::buy(level, row(kMetal3), old), nullptr) << "a dead tower cannot be upgraded";
}

TEST_F(TowerTradeTest, TheRefundIsSixTenthsInSinglePrecisionAndNeverMoreThanWasPaid) {
    struct Case {
        int cost;
        int paid;
        int refund;
    };
    // The results match 0.6f times the cost, rounded up and capped at the gold paid. As floats,
    // 100 times 0.6f comes out just above 60 and gives 61, while 150 times 0.6f comes out as
    // exactly 90. A cost of 100 with 50 paid would give 61 but is capped at 50, and a tower that
    // was paid nothing for returns nothing.
    const Case cases[] = {{100, 100, 61},  {50, 50, 31},  {200, 200, 121}, {150, 150, 90},
                          {250, 250, 150}, {100, 50, 50}, {100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        addTowerRow(kWood, 1, 6, 10, 0.8f, 3.2f, c.cost, 2);
        // The row has to be in the configs before the restart, and the restart has to come before
        // the tower, which gets its row on its first frame.
        restartWith(configs);
        auto t = tower(kWood);
        t->paidGold = c.paid;
        frame();
        EXPECT_EQ(TowerTrade::refund(*t), c.refund);
    }
    EXPECT_EQ(TowerTrade::refund(*tower(kWood)), 0) << "before its set-up a tower has no row";
}

TEST_F(TowerTradeTest, ASalePaysTheRefundUndoubledAndPutsASiteWhereTheTowerStood) {
    selectedSite({3, 0, -2});
    tests::setGold(*level, 100);
    const auto built = TowerTrade::buy(level, row(kMetal));
    frame();
    doubleGold();
    // Drops the purchase's own events, so the counts of one below belong to the sale.
    events.clear();
    ASSERT_TRUE(TowerTrade::sell(built));
    EXPECT_EQ(level->economy().gold(), 61) << "61, not 122";
    EXPECT_EQ(payloads(GameLogicEventConst::gold_change).size(), 1u);
    EXPECT_TRUE(built->isDead);
    ASSERT_EQ(level->map().towerHolders().size(), 1u);
    const auto site = level->map().towerHolders()[0];
    EXPECT_EQ(site->currentLevel.lock(), level);
    EXPECT_FLOAT_EQ(site->transform().position().x, 3);
    EXPECT_FLOAT_EQ(site->transform().position().z, -2);
    EXPECT_EQ(payloads(GameLogicEventConst::showTowerUpgrader).size(), 1u);
    EXPECT_EQ(payloads(GameLogicEventConst::showTowerSkill).size(), 1u);
    // No step has run since the sale, so the refusal cannot depend on the tower having left the
    // list.
    EXPECT_FALSE(TowerTrade::sell(built)) << "a sold tower is not sold twice";
    EXPECT_EQ(level->economy().gold(), 61);
}

TEST_F(TowerTradeTest, BuildingAndSellingUnderTheDoubleGoldBoostNeverMakesGold) {
    doubleGold();
    tests::setGold(*level, 500);
    selectedSite();
    // Each round pays 100 and gets 61 back, so gold goes 500, 461, 422, 383.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int before = level->economy().gold();
        buildAndSell(kMetal);
        EXPECT_EQ(level->economy().gold(), before - 100 + 61);
    }
    // At half price the single-precision refund (61) would top the 50 paid.
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.5f);
    // The price is now 50 and the refund is capped at 50, so gold stays at 383 after each round.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int before = level->economy().gold();
        buildAndSell(kMetal);
        EXPECT_EQ(level->economy().gold(), before);
    }
}

TEST_F(TowerTradeTest, TheTreeFilesExactlyTheListedTowersThroughBuildUpgradeSaleAndLeaving) {
    // Every node of every element holds the level's towers of that node, each once.
    const auto filedAsListed = [this] {
        std::size_t filed = 0;
        for (int element = 1; element <= 5; ++element) {
            for (int lv = 1; lv <= 3; ++lv) {
                for (const auto& t : level->tTree().getTowers(element, lv)) {
                    ++filed;
                    EXPECT_TRUE(level->GetTowers().contains(t.get())) << t->id << " filed but not listed";
                }
            }
        }
        // Membership alone would miss a listed tower that was never filed, so the totals must
        // agree too.
        EXPECT_EQ(filed, level->GetTowers().size());
    };
    tests::setGold(*level, 10000);
    selectedSite({-2, 0, 1});
    const auto metal = TowerTrade::buy(level, row(kMetal));
    selectedSite({2, 0, 1});
    const auto wood = TowerTrade::buy(level, row(kWood));
    ASSERT_TRUE(metal && wood);
    filedAsListed();
    EXPECT_EQ(level->tTree().getTowers(2, 1), (std::vector<std::shared_ptr<Tower>>{wood}));
    // The wood purchase cleared the selection, so the place for this tower can only come from the
    // old one passed in.
    const auto upgraded = TowerTrade::buy(level, row(kMetal2), metal);
    ASSERT_TRUE(upgraded);
    step();
    filedAsListed();
    EXPECT_EQ(level->tTree().getTowers(1, 2), (std::vector<std::shared_ptr<Tower>>{upgraded}));
    EXPECT_TRUE(level->tTree().getTowers(1, 1).empty()) << "the old tower left with its list place";
    ASSERT_TRUE(TowerTrade::sell(wood));
    step();
    filedAsListed();
    EXPECT_TRUE(level->tTree().getTowers(2, 1).empty());
    level->Dispose();
    filedAsListed();
    EXPECT_TRUE(level->tTree().getTowers(1, 2).empty());
}

TEST_F(TowerTradeTest, ASaleThatCannotPutASiteBackKeepsTheTower) {
    selectedSite();
    tests::setGold(*level, 100);
    const auto built = TowerTrade::buy(level, row(kMetal));
    frame();
    tests::BundleFolder empty;
    // Installed only after the purchase, which needs the tower's template; from here on the holder
    // prefab can no longer be found.
    empty.install();
    tests::LogCapture log;
    EXPECT_FALSE(TowerTrade::sell(built));
    EXPECT_FALSE(built->isDead);
    // Still the 0 left by the purchase: a sale with no site to put back neither pays nor kills the
    // tower.
    EXPECT_EQ(level->economy().gold(), 0);
    EXPECT_TRUE(log.contains("no site can be put back"));
}

} // namespace
} // namespace battle
