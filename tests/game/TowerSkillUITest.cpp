/*
 * Drives the menu that opens when a fully upgraded tower is tapped, where its skills are raised,
 * its flag is moved or it is sold. Tests build a level-3 tower, swap its skills for known ones,
 * tap it and press the menu's buttons. A purchase goes through the level's gold and changes the
 * skill object in the tower's slot, so tests check both beside the button's price and pips. The
 * order is fixed: skill rows are added before the battle opens, and skills before the tap that
 * fills the buttons.
 */
#include "screens/battle/TowerSkillUI.h"

#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "data/GameLogicEventConst.h"
#include "screens/battle/SellTower.h"
#include "screens/battle/TowerSkillItem.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using data::GameLogicEventConst;

// Gives the tests a battle whose skill rows are known, and towers that hold just the skills a test
// names.
class TowerSkillUITest : public BattleScreenFixture {
protected:
    // Plain skills priced 100, 111 and 122 for levels 1 to 3; 1018, 1022 and 1027 keep soldiers.
    static constexpr int kBolt = 1014;
    static constexpr int kShield = 1016;
    static constexpr int kPuppet = 1018;
    static constexpr int kTreeGuard = 1022;
    static constexpr int kFrost = 1025;
    static constexpr int kIceman = 1027;

    void SetUp() override {
        BattleScreenFixture::SetUp();
        for (const int id : {kBolt, kShield, kPuppet, kTreeGuard, kFrost, kIceman}) {
            // The maximum level of 3 is what later turns the price label into MAX.
            addSkill(id, 90, 3, 10, 20).set_maxlv(3);
        }
        openBattle();
    }
    std::shared_ptr<TowerSkillUI> menu() const { return view->towerSkill; }
    std::shared_ptr<TowerSkillItem> item(std::size_t i) const { return menu()->child.at(i); }

    // A level-3 tower built through the trade holding plain skills of `ids` at level 0, released
    // only when bought, in place of whatever skills its kind gave it.
    std::shared_ptr<battle::Tower> topTower(int id, const std::vector<int>& ids, engine::Vector3 at = {}) {
        auto t = builtTower(id, at);
        // This reports without leaving the helper, since the fatal form cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(t && t->skills);
        // Removing a skill shortens the list being read, so the first one is taken until none is
        // left instead of looping over it.
        while (!t->skills->skills().empty()) {
            t->skills->RemoveSkill(t->skills->skills().at(0));
        }
        for (const int skillId : ids) {
            auto s = std::make_shared<battle::Skill>(skillId, 0, t);
            // Starts off, so that a purchase can be seen to switch it on.
            s->isAutoRelease = false;
            t->skills->AddSkill(s);
        }
        return t;
    }
    // Returns positions and not a count, so that a gap between visible buttons would show up.
    std::vector<std::size_t> shownButtons() const {
        std::vector<std::size_t> shownOnes;
        for (std::size_t i = 0; i < menu()->child.size(); ++i) {
            if (shown(*item(i))) {
                shownOnes.push_back(i);
            }
        }
        return shownOnes;
    }
    static int pips(const TowerSkillItem& button) {
        int count = 0;
        for (const auto& pip : button.lvImage) {
            count += shown(pip);
        }
        return count;
    }
};

TEST_F(TowerSkillUITest, ATapOnATopTowerOpensTheSkillMenuWithItsSkillsInOrder) {
    // Frost (1025) stands before bolt (1014), so the buttons must follow the order of the slot and
    // not that of the ids.
    const auto t = topTower(10033, {kFrost, kBolt});
    tapTower(*t);
    EXPECT_FALSE(shown(*view->towerUpgrader));
    ASSERT_TRUE(shown(*menu()));
    EXPECT_EQ(shownButtons(), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(item(0)->skill(), t->skills->GetSkillById(kFrost));
    EXPECT_EQ(item(1)->skill(), t->skills->GetSkillById(kBolt));
    ASSERT_TRUE(item(0)->icon->sprite) << "the skill's picture from the skill atlas";
    EXPECT_EQ(item(0)->icon->sprite->name(), std::to_string(kFrost));
    // The float nearest to 0.6 is slightly larger than 0.6, so 170 times it lands just above 102,
    // and rounding up gives 103.
    EXPECT_EQ(menu()->sellTower->sellText->text, "103")
        << "six tenths of 170 in single precision, rounded up";
}

TEST_F(TowerSkillUITest, EachPurchaseAddsAPipUntilTheLabelReadsMax) {
    const auto t = topTower(10034, {kBolt});
    const auto bolt = t->skills->GetSkillById(kBolt);
    tests::setGold(*level, 1000);
    tapTower(*t);
    struct Case {
        int level;
        const char* price;
        int gold;
    };
    // The first entry is the state before any press, and each later one follows one press. Gold
    // falls by 100, 111 and 122, from 1000 to 667. The fourth press meets the top level, changes
    // nothing and leaves the single log line counted at the end.
    const Case cases[] = {
        {0, "100", 1000}, {1, "111", 900}, {2, "122", 789}, {3, "MAX", 667}, {3, "MAX", 667},
    };
    tests::LogCapture log;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        if (n > 0) {
            press(item(0)->btn);
        }
        EXPECT_EQ(bolt->level, c.level);
        EXPECT_EQ(pips(*item(0)), c.level);
        EXPECT_EQ(item(0)->priceText->text, c.price);
        EXPECT_EQ(level->economy().gold(), c.gold);
        EXPECT_EQ(bolt->isAutoRelease, n > 0) << "the tower releases a skill by itself once bought";
        EXPECT_TRUE(shown(*menu())) << "the menu stays open for the next level";
    }
    EXPECT_EQ(log.count("技能等级最高了！"), 1u);
}

TEST_F(TowerSkillUITest, GoldOneBelowThePriceBuysNothing) {
    const auto t = topTower(10035, {kShield, kBolt});
    const auto bolt = t->skills->GetSkillById(kBolt);
    // The level is set before the tap, so the menu opens with the price of the second purchase,
    // 111. Using the second button also shows that a press reaches its own skill.
    bolt->level = 1;
    tapTower(*t);
    ASSERT_EQ(item(1)->priceText->text, "111");
    tests::setGold(*level, 110);
    tests::LogCapture log;
    press(item(1)->btn);
    EXPECT_EQ(bolt->level, 1);
    EXPECT_FALSE(bolt->isAutoRelease);
    EXPECT_EQ(level->economy().gold(), 110);
    EXPECT_EQ(pips(*item(1)), 1);
    EXPECT_TRUE(log.contains("金币不足无法升级！"));
    frame();
    EXPECT_EQ(toasts(), (std::vector<std::string>{"金币不足"}));
    // One more coin makes the same press succeed, so the refusal came from the price and left the
    // button usable.
    tests::setGold(*level, 111);
    press(item(1)->btn);
    EXPECT_EQ(bolt->level, 2);
    EXPECT_EQ(level->economy().gold(), 0);
}

TEST_F(TowerSkillUITest, TheFlagButtonShowsForBarracksAndForSkillsThatKeepSoldiers) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<std::size_t> buttons;
        bool flag;
    };
    // Barracks get the flag even without skills. For other towers one soldier-keeping skill is
    // enough, wherever it stands: the last case has it second.
    const Case cases[] = {
        {10033, {kFrost}, {0}, false},
        {10053, {}, {}, true},
        {10055, {kBolt}, {}, true}, // a barracks shows no skill buttons whatever it holds
        {10033, {kTreeGuard}, {0}, true},
        {10035, {kIceman, kFrost}, {0, 1}, true},
        {10034, {kBolt, kPuppet}, {0, 1}, true},
    };
    // Declared outside the loop because the flag button is pressed for the last case's tower
    // afterwards.
    std::shared_ptr<battle::Tower> t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        t = topTower(c.id, c.skills);
        tapTower(*t);
        ASSERT_TRUE(shown(*menu()));
        EXPECT_EQ(shownButtons(), c.buttons);
        EXPECT_EQ(shown(*menu()->flagBtn), c.flag);
        EXPECT_TRUE(shown(*menu()->sellTower));
    }
    // The tap went through the upgrade menu, which kept the tower: it is forgotten here.
    view->towerUpgrader->tower.reset();
    // With its tower forgotten, the upgrade menu can get one back only from this press.
    press(menu()->flagBtn);
    EXPECT_EQ(view->towerUpgrader->tower.get(), t) << "the upgrade menu's flag steps, for this tower";
    EXPECT_FALSE(shown(*menu()));
}

TEST_F(TowerSkillUITest, SkillsBeyondTheButtonsAreLoggedAndLeftOut) {
    // Four skills meet three buttons: the first three are shown in slot order, and the fourth goes
    // to the log.
    const auto t = topTower(10034, {kBolt, kShield, kPuppet, kFrost});
    tests::LogCapture log;
    tapTower(*t);
    ASSERT_EQ(menu()->child.size(), 3u);
    EXPECT_EQ(shownButtons(), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(item(2)->skill(), t->skills->GetSkillById(kPuppet));
    EXPECT_TRUE(log.contains("tower 10034 has 4 skills; the menu shows 3"));
}

TEST_F(TowerSkillUITest, SellingFromTheMenuPaysTheRefundAndClosesIt) {
    const auto t = topTower(10033, {kFrost}, {2, 0, -1});
    tapTower(*t);
    // Emptied after the tower was paid for and tapped, so the balance afterwards is the refund
    // alone.
    tests::setGold(*level, 0);
    press(menu()->sellTower->btn);
    EXPECT_EQ(level->economy().gold(), 103);
    EXPECT_TRUE(t->isDead);
    // Selling turns the place back into a building site at the tower's old position.
    ASSERT_EQ(level->map().towerHolders().size(), 1u);
    EXPECT_EQ(level->map().towerHolders()[0]->transform().position(), (engine::Vector3{2, 0, -1}));
    EXPECT_FALSE(shown(*menu()));
}

TEST_F(TowerSkillUITest, TheMenuClosesWhenItsTowerGoesAndItsButtonsBuyNothing) {
    const auto t = topTower(10033, {kFrost});
    // The test's own share keeps the skill object alive, so its level can be read after the tower
    // is gone. The button still has to report the skill as gone.
    const auto frost = t->skills->GetSkillById(kFrost);
    tapTower(*t);
    ASSERT_TRUE(shown(*menu()));
    // Gone without the menus hearing of it, as a tower replaced or removed by the battle.
    t->SetDead();
    // The menu notices the loss in its own frame, since no event announces it.
    frame();
    EXPECT_FALSE(shown(*menu()));
    tests::setGold(*level, 1000);
    tests::LogCapture log;
    // The handler is called directly because the button is already hidden.
    item(0)->clickFun();
    EXPECT_EQ(frost->level, 0);
    EXPECT_EQ(level->economy().gold(), 1000);
    EXPECT_TRUE(log.contains("the skill shown is gone"));
}

} // namespace
} // namespace screens
