/*
 * Checks the menu that opens on a tapped tower: the offers it shows, the purchase behind an offer,
 * the sell and flag buttons, and where the menu stands. A tap fills the slots from the upgrade
 * table, and pressing a slot replaces the tower through the level. A tower at the end of its line
 * goes out as a showTowerSkill event instead, which is why the fixture records events once the
 * battle is open.
 */
#include "screens/battle/TowerUpgraderUI.h"

#include "battle/soldiers/ArmyFlag.h"
#include "data/GameLogicEventConst.h"
#include "flow/level/BattleResult.h"
#include "screens/battle/SellTower.h"
#include "screens/battle/TowerListItem.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using data::GameLogicEventConst;

class TowerUpgraderUITest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        openBattle();
        record(GameLogicEventConst::showTowerSkill);
        record(GameLogicEventConst::showTowerUpgrader);
    }
    std::shared_ptr<TowerUpgraderUI> menu() const { return view->towerUpgrader; }
    // For the offer slots 0 to 2; child 3 is the sell button. at() throws on an index past the
    // children.
    std::shared_ptr<TowerListItem> slot(std::size_t i) const {
        return menu()->childs.at(i)->getComponent<TowerListItem>();
    }
    std::vector<std::size_t> shownSlots() const {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < menu()->childs.size(); ++i) {
            if (shown(menu()->childs[i])) {
                slots.push_back(i);
            }
        }
        return slots;
    }
};

// One offer goes to slot 1, two to slots 0 and 1, three to slots 0 to 2, and slot 3 sells in each
// case. So kMetal2 with two offers shows {0, 1, 3}, and offers[k] is looked up in slots[k].
TEST_F(TowerUpgraderUITest, TheUpgradeTableGivesTheModeTheSlotsAndTheFlag) {
    struct Case {
        int id;
        std::vector<std::size_t> slots;
        std::vector<int> offers; // in the shown slots, before the sell button
        bool flag;
    };
    const Case cases[] = {
        {kWater, {1, 3}, {kWater2}, false},
        {kWater2, {0, 1, 2, 3}, {10033, 10034, 10035}, false},
        {kMetal, {1, 3}, {kMetal2}, false},
        {kMetal2, {0, 1, 3}, {kMetal3, kSteady}, false}, // a line with two level-3 towers
        {kEarth, {1, 3}, {kEarth2}, true},
        {kEarth2, {0, 1, 2, 3}, {10053, 10054, 10055}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto t = builtTower(c.id);
        ASSERT_TRUE(t);
        tapTower(*t);
        ASSERT_TRUE(shown(*menu()));
        EXPECT_EQ(shownSlots(), c.slots);
        for (std::size_t k = 0; k < c.offers.size(); ++k) {
            const auto& item = *slot(c.slots[k]);
            ASSERT_TRUE(item.tc);
            EXPECT_EQ(item.tc->id(), c.offers[k]);
        }
        EXPECT_EQ(menu()->childs[3], menu()->sellTower->gameObjectPtr()) << "slot 3 sells";
        EXPECT_EQ(shown(*menu()->flagBtn), c.flag);
        EXPECT_TRUE(payloads(GameLogicEventConst::showTowerSkill).empty());
    }
}

// The old tower earns no credit: 160 gold less the full 150 leaves 10. The new tower takes over
// the position, and the old rally point arrives as its presetRallyPoint.
TEST_F(TowerUpgraderUITest, AChoiceReplacesTheTowerInPlaceForTheFullPriceOfTheNewRow) {
    tests::editGraph(*level, [](ConfigProtobuf::WaypointGraph& graph) {
        auto* node = graph.add_nodes()->mutable_point();
        node->set_x(4);
        node->set_y(4);
    });
    const auto old = builtTower(kMetal, {2, 0, 1});
    old->rallyPoint = {5, 0, 5};
    tests::setGold(*level, 160);
    tapTower(*old);
    EXPECT_EQ(slot(1)->priceText->text, "150");
    press(slot(1)->btn);
    EXPECT_EQ(level->economy().gold(), 10);
    // The dead tower stays listed until the next step, so two are counted here and the new one is
    // the last.
    ASSERT_EQ(level->GetTowers().size(), 2u);
    const auto made = tests::listed(level->GetTowers()).back();
    EXPECT_EQ(made->id, kMetal2);
    EXPECT_EQ(made->transform().position(), old->transform().position());
    EXPECT_EQ(made->presetRallyPoint, (engine::Vector3{5, 0, 5}));
    EXPECT_TRUE(old->isDead);
    EXPECT_FALSE(shown(*menu()));
    EXPECT_FALSE(shown(*view->towerMenu));
    step();
    EXPECT_EQ(tests::listed(level->GetTowers()), (std::vector<std::shared_ptr<battle::Tower>>{made}))
        << "gone at the next step";
}

TEST_F(TowerUpgraderUITest, TheEndOfALineHandsTheTowerToTheSkillMenu) {
    const auto top = builtTower(10033);
    // Drops what was recorded while building, so the single payload below can come from the tap
    // alone.
    events.clear();
    tapTower(*top);
    EXPECT_FALSE(shown(*menu()));
    const auto handed = payloads(GameLogicEventConst::showTowerSkill);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<battle::Tower>>(handed[0]), top);
    EXPECT_EQ(menu()->sellTower->_tower.get(), top) << "the sell button still knows the tower";
}

// The two limits are tested side by side. kWater2, offered by kWater, is named in the id list;
// 10033 and 10035, offered by kWater2 in slots 0 and 2, are not, and rest on the level limit of 2.
// Each setter call passes the other limit's current value back so that neither undoes the other.
TEST_F(TowerUpgraderUITest, LockedChoicesShowTheLockAndIgnoreTaps) {
    tests::setTowerLimits(*level, 2, level->map().limitTowerIDs());
    tests::setTowerLimits(*level, level->map().limitTowerLv(), {kWater2});
    struct Case {
        int id;
        std::size_t slot;
    };
    for (const Case& c : {Case{kWater, 1}, Case{kWater2, 0}, Case{kWater2, 2}}) {
        SCOPED_TRACE(c.id);
        const auto t = builtTower(c.id);
        tapTower(*t);
        const auto& item = *slot(c.slot);
        EXPECT_TRUE(item._showLock);
        EXPECT_TRUE(shown(*item.lockImage));
        EXPECT_FALSE(shown(*item.priceText));
        // Enough gold for a purchase, so a refused tap cannot be put down to the price.
        tests::setGold(*level, 1000);
        const std::size_t towers = level->GetTowers().size();
        press(item.btn);
        EXPECT_EQ(level->GetTowers().size(), towers);
        EXPECT_EQ(level->economy().gold(), 1000);
    }
}

// The slot is kept from before the sale and clicked after another site has been selected. It must
// notice that its own tower is dead and neither spend gold nor fall back on the new selection.
TEST_F(TowerUpgraderUITest, AChoiceForATowerThatIsGoneBuildsNothingOnTheSelectedSite) {
    const auto t = builtTower(kMetal, {2, 0, 1});
    tapTower(*t);
    const auto stale = slot(1);
    press(menu()->sellTower->btn);
    ASSERT_TRUE(t->isDead);
    const auto site = tapSite({-3, 0, 0});
    tests::setGold(*level, 1000);
    tests::LogCapture log;
    stale->clickFun();
    EXPECT_EQ(level->economy().gold(), 1000);
    EXPECT_TRUE(site->alive()) << "the site the player picked since is left alone";
    EXPECT_TRUE(log.contains("the tower to upgrade is gone"));
}

TEST_F(TowerUpgraderUITest, TheMenuStandsOnItsTowerAndIsShiftedInwardsNearTheEdge) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        // Expected offset from the screen centre. Near the corner it is (598, 122): 598 + 42
        // reaches the right edge at 640, and 122 + 146 = 268 reaches the underside of the top bar
        // at 360 - 92.
        engine::Vector2 menu;
    };
    // One offer over the sell button: 42 units each side, 146 up to the offer's top and 164 down to
    // the refund. Pushed only as far as they need, and kept under the top bar of 92.
    for (const Case& c : {Case{"under the centre", {0, 0, 0}, {0, 0}},
                          Case{"near the top-right corner", {9, 0, 5}, {640 - 42, 360 - 92 - 146}}}) {
        SCOPED_TRACE(c.name);
        const auto t = builtTower(kMetal, c.at);
        tapTower(*t);
        EXPECT_TRUE(tests::VectorNear(menu()->getComponent<engine::RectTransform>()->anchoredPosition(),
                                      c.menu, 0.01f));
    }
}

TEST_F(TowerUpgraderUITest, AnOpenMenuAndTheUnitPanelCloseWhenTheBattleIsDecided) {
    const auto t = builtTower(kMetal);
    tapTower(*t);
    // Both must be open first, or the checks after the battle end would pass without anything
    // having closed.
    ASSERT_TRUE(shown(*menu()));
    ASSERT_TRUE(shown(*view->sei));
    library::EventCenter::dispatchEvent(GameLogicEventConst::battleEnd, flow::BattleResult{true, 3});
    EXPECT_FALSE(shown(*menu())) << "nothing of the battle stands over the result";
    EXPECT_FALSE(shown(*view->sei));
}

TEST_F(TowerUpgraderUITest, TheFlagButtonPutsOneFlagAtTheRallyPointWithTheRangeShown) {
    const auto t = builtTower(kEarth);
    t->rallyPoint = {1.5f, 0, -0.5f};
    tapTower(*t);
    ASSERT_TRUE(shown(*menu()->flagBtn));
    press(menu()->flagBtn);
    const auto flag = t->armyFlag.lock();
    ASSERT_TRUE(flag && flag->alive());
    EXPECT_EQ(flag->gameObject().name(), "armyFlag");
    EXPECT_TRUE(flag->tower.refersTo(t));
    EXPECT_FLOAT_EQ(flag->transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(flag->transform().position().z, -0.5f);
    EXPECT_TRUE(t->FieldOfViewTransform.lock()->activeSelf());
    EXPECT_FALSE(shown(*menu())) << "the menu gives way to the flag";

    // Pressed again for a tower that has its flag: that flag comes back to the rally point.
    flag->transform().setPosition({3, 0, 3});
    // Called directly because the menu is hidden by now; it still remembers the tower. The flag
    // was moved away first so that its return can be seen, and the same object must come back, not
    // a second flag.
    menu()->showFlagFun();
    EXPECT_EQ(t->armyFlag.lock(), flag);
    EXPECT_FLOAT_EQ(flag->transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(flag->transform().position().z, -0.5f);
}

} // namespace
} // namespace screens
