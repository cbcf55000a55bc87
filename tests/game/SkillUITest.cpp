/*
 * Opens the skill book and the skill choice as real screens and works them through their toggles
 * and button handlers. The fixture fixes prices and target counts in the configuration, and a test
 * then starts a game or a battle before it opens a screen. Upgrades spend the gold of the running
 * battle, while skill levels live in the global game data, so the tests compare the screen's texts
 * with both. Toasts tell why an upgrade was refused.
 */
#include "screens/SkillUI.h"

#include "data/GameGlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/screens/UIManager.h"
#include "screens/ChooseSkillIcon.h"
#include "screens/ChooseSkillUI.h"
#include "screens/PromptUI.h"
#include "screens/SkillIcon.h"
#include "screens/TooltipItem.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ShownToasts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens {
namespace {

using data::GameGlobalData;
using flow::GameControl;

// The skill book and the skill choice from their real templates over the three active skills
// (3 levels at most, 300 steps between casts, 100 gold for the first upgrade).
class SkillUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        bundles.add("skills", tests::screenTemplates({"skillui", "chooseskillui"}));
        bundles.install();
        addLabel("skillUI_lable1", "已满级", "Max level");
        addLabel("skillUI_lable2", "金币不足", "Not enough gold");
        addLabel("skillUI_lable3", "战斗中才能升级", "Only in battle");
        addLabel("towerUI_label2", "升级", "Upgrade");
        addLabel("chooseSkillUI_label1", "选择技能", "Choose a skill");
        addLabel("chooseSkillUI_label2", "确定", "OK");
        addLabel("skillName_10000", "流星", "Meteor");
        // The map has to be changed in place before a game starts. Lightning gets a target count
        // different from the others, so the book's figure shows whether it follows the picked
        // cell.
        for (auto& entry : *configs.mutable_skillconfigs()) {
            entry.mutable_value()->set_upgradecostgold(100);
            entry.mutable_value()->set_findtargetcount(entry.key() == kLightning ? 1 : 5);
        }
    }

    // The level is reached through GameControl, so the map is switched and a step run before its
    // economy is given the gold.
    void battle(int gold) {
        startGame();
        GameControl::SwitchMap(2);
        step();
        GameControl::currentLevel->economy().start(gold, 20);
    }
    // Opens a screen, lets one step pass and returns its component. The result is null when no
    // such screen is up, so callers assert on it before use.
    template <class View>
    std::shared_ptr<View> open(const std::string& key) {
        library::UIManager::openUI(key);
        step();
        const auto screen = library::UIManager::getUI(key);
        return screen ? screen->getComponent<View>() : nullptr;
    }
    // Needs a running battle, since it goes straight through the current level.
    static int gold() { return GameControl::currentLevel->economy().gold(); }
};

TEST_F(SkillUITest, TheBookListsEverySkillInTableOrderAndShowsTheFirst) {
    battle(0);
    const auto view = open<SkillUI>("skillui");
    ASSERT_TRUE(view);
    ASSERT_EQ(view->cells.size(), 3u);
    std::vector<int> ids;
    for (const auto& cell : view->cells) {
        ASSERT_TRUE(cell->sc);
        ids.push_back(cell->sc->id());
        EXPECT_TRUE(cell->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(ids, (std::vector<int>{kMeteor, kLightning, kSummonGuard}));
    EXPECT_FALSE(view->tmp->activeSelf());
    // A skill never upgraded: level 1, 300 x 0.9 steps = 9 s, 100 x 1.1 rounded up (in single
    // precision 1.1 is a little above, so 111).
    ASSERT_TRUE(view->selectSC);
    EXPECT_EQ(view->selectSC->id(), kMeteor);
    EXPECT_EQ(view->lvText->text, "Lv1");
    EXPECT_EQ(view->nameText->text, "流星");
    // 270 steps shown as 9 seconds means 30 steps to the second.
    EXPECT_EQ(view->cdText->text, "9");
    EXPECT_EQ(view->upgradeGoldText->text, "111");
    EXPECT_EQ(view->targetNumText->text, "5");
    EXPECT_EQ(view->upgradeBtnText->text, "升级");
    EXPECT_EQ(view->mpText->text, "");

    // Picking another cell shows its skill; only one cell stays on.
    view->cells[1]->t->setIsOn(true);
    EXPECT_EQ(view->selectSC->id(), kLightning);
    EXPECT_EQ(view->targetNumText->text, "1");
    EXPECT_FALSE(view->cells[0]->t->isOn());
}

TEST_F(SkillUITest, TheAttackFigureLeavesTheBattleStreamAlone) {
    battle(0);
    // A copy of the generator, not a reference. It stays where the battle stream stood before the
    // screen was opened.
    auto untouched = GameControl::currentLevel->battle().random();
    const auto view = open<SkillUI>("skillui");
    ASSERT_TRUE(view);
    view->selectSkill(*view->selectSC);
    view->selectSkill(*view->selectSC);
    // Both generators now give their next value. Had the view drawn even one number for its attack
    // figure, the streams would differ and opening the book would alter the battle.
    EXPECT_EQ(GameControl::currentLevel->battle().random().value(), untouched.value());
}

// One attempt to upgrade. Levels are counted as shown, so a skill never upgraded is at 1, and the
// gold afterwards is compared only for cases in a battle.
struct Upgrade {
    const char* what;
    bool inBattle;
    int upgradesBefore;
    int gold;
    const char* toast; // "" when sold
    int lvAfter;
    int goldAfter;
};

class SkillUIUpgradeTest : public SkillUITest, public testing::WithParamInterface<Upgrade> {};

TEST_P(SkillUIUpgradeTest, AnUpgradeIsPaidWithBattleGoldUpToTheRowsMaximum) {
    const Upgrade& c = GetParam();
    if (c.inBattle) {
        battle(c.gold);
    } else {
        startGame();
    }
    for (int i = 0; i < c.upgradesBefore; ++i) {
        // Earlier upgrades go straight into the game data, which costs no gold, and come before
        // the screen opens.
        GameGlobalData::upgradeSkillLvOne(kMeteor);
    }
    const auto view = open<SkillUI>("skillui");
    ASSERT_TRUE(view);
    // Toasts may be left from earlier, so their number is noted and that many are cut from the
    // front of the later list.
    const auto before = tests::shownToasts().size();
    view->upgradeFun();
    step();
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), c.lvAfter);
    EXPECT_EQ(view->lvText->text, "Lv" + std::to_string(c.lvAfter));
    if (c.inBattle) {
        EXPECT_EQ(gold(), c.goldAfter);
    }
    auto shown = tests::shownToasts();
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(before));
    if (std::string(c.toast).empty()) {
        // A sale is silent, so a successful upgrade must add no toast at all.
        EXPECT_TRUE(shown.empty());
    } else {
        EXPECT_EQ(shown, std::vector<std::string>{c.toast});
    }
}

// Gold equal to the price is enough: 111 - 111 leaves 0, while 110 is refused and kept whole. The
// second upgrade leaves 200 - 122 = 78. At level 3 even 1000 gold buys nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SkillUIUpgradeTest,
                         testing::Values(Upgrade{"GoldEqualToTheCost", true, 0, 111, "", 2, 0},
                                         Upgrade{"OneGoldShort", true, 0, 110, "金币不足", 1, 110},
                                         // Level 2 costs 100 x 1.1 x 1.1 rounded up: 122 in single precision.
                                         Upgrade{"SecondLevel", true, 1, 200, "", 3, 78},
                                         Upgrade{"AtTheMaximum", true, 2, 1000, "已满级", 3, 1000},
                                         Upgrade{"NoBattle", false, 0, 0, "战斗中才能升级", 1, 0}),
                         [](const testing::TestParamInfo<Upgrade>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so the case labels have no spaces.
                             return std::string(info.param.what);
                         });

TEST_F(SkillUITest, TheChoiceClosesOnOkOnlyOnceATowerIsSet) {
    startGame();
    const auto view = open<ChooseSkillUI>("chooseskillui");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleText->text, "选择技能");
    EXPECT_EQ(view->okBtnText->text, "确定");
    ASSERT_EQ(view->cells.size(), 3u);
    EXPECT_EQ(view->skillId, kMeteor);
    view->cells[2]->t->setIsOn(true);
    EXPECT_EQ(view->skillId, kSummonGuard);

    // A skill is chosen but no tower, so OK leaves the screen up. Setting a tower is the only
    // change before the second try.
    view->okFun();
    step();
    EXPECT_TRUE(library::UIManager::getUI("chooseskillui"));
    view->setTowerId(1001);
    view->okFun();
    step();
    EXPECT_FALSE(library::UIManager::getUI("chooseskillui"));

    // Reopened, it starts without a choice of tower again; close needs none.
    const auto again = open<ChooseSkillUI>("chooseskillui");
    ASSERT_TRUE(again);
    // -1 stands for no tower; the 1001 set before closing must not come back with the reopened
    // screen.
    EXPECT_EQ(again->towerId, -1);
    again->closeFun();
    step();
    EXPECT_FALSE(library::UIManager::getUI("chooseskillui"));
}

TEST_F(SkillUITest, AnEmptySkillTableShowsNoCellsAndNothingToPick) {
    // Cleared before the game starts, so the screens are built over an empty table.
    configs.clear_skillconfigs();
    battle(1000);
    const auto book = open<SkillUI>("skillui");
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->cells.empty());
    EXPECT_FALSE(book->selectSC);
    EXPECT_EQ(book->lvText->text, "");
    // With no skill selected the upgrade has to do nothing; the 1000 gold would have been enough
    // for a price of 111.
    book->upgradeFun();
    EXPECT_EQ(gold(), 1000);

    const auto choice = open<ChooseSkillUI>("chooseskillui");
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->cells.empty());
    choice->setTowerId(1001);
    // The opposite of the earlier refusal: here the tower is set and the skill is missing, and OK
    // still does not close.
    choice->okFun();
    step();
    EXPECT_TRUE(library::UIManager::getUI("chooseskillui"));
}

} // namespace
} // namespace screens
