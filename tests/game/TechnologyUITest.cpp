/*
 * Opens the technology screen on a handful of known rows and checks which cells show, what a
 * selection displays and what buying a level changes. Rows and labels go into the configs before
 * the game starts, stars and levels are put into GameGlobalData after that, and open() then hands
 * back the view. Selecting a cell sets the view's current row, which upgradeFun() sells from, so a
 * test selects before it buys. Results are read from the view's texts, the stored levels and
 * boosts, and the shown toasts.
 */
#include "screens/TechnologyUI.h"

#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/screens/UIManager.h"
#include "screens/TechnologyItem.h"
#include "screens/YinYangItem.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ShownToasts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens {
namespace {

using data::BuffType;
using data::GameGlobalData;

// Filled by position in the tests, so the field order matters. `boosts` and `values` are matched
// by index, and a row with fewer values than boosts counts as bad. A `preNeedId` of 0 means no
// prerequisite.
struct Row {
    int id;
    std::vector<int> boosts;
    std::vector<float> values;
    int maxLv;
    std::vector<int> prices;
    int preNeedId = 0;
    int preNeedLv = 0;
};

// Rows of the technology screen's real template (cells 1001-1011) put in place of the small
// store's, with labels for the toasts and descriptions.
class TechnologyUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        bundles.add("technology", tests::screenTemplates({"technologyui"}));
        bundles.install();
        addLabel("technologyUI_lable1", "已满级", "Maximum level");
        addLabel("technologyUI_lable2", "星星不足", "Not enough stars");
        addLabel("technologyDesc_1003", "建造便宜{0}%", "Towers cost {0}% less");
        // The numbers are indexes into the row's boosts, so they may come out of order or skip
        // one: {3} is the fourth boost of row 1006 and {2} is not shown.
        addLabel("technologyDesc_1006", "暴击{0}% 秒杀{3}% 时长{1}", "Crit {0}% fatal {3}% time {1}");
        addLabel("technologyName_1003", "节俭", "Thrifty");
        // Row 1003 has a maximum of 3 but two prices, which makes its third level test what
        // happens past the list. Row 1004 needs 1003 at level 2.
        setRows({{1001, {1001}, {0.1f}, 5, {1, 1, 2}},
                 {1003, {1003}, {0.05f}, 3, {2, 3}},
                 {1004, {1004}, {0.05f}, 5, {1}, 1003, 2},
                 {1006, {1006, 1001, 1002, 1011}, {0.1f, 0.1f, 0.1f, 0.02f}, 5, {1}}});
    }

    void setRows(const std::vector<Row>& rows) {
        // Without the clear, the store's own rows would stay beside these and more cells would
        // show than the tests expect.
        configs.clear_technologyconfigs();
        for (const Row& r : rows) {
            auto* entry = configs.add_technologyconfigs();
            entry->set_key(r.id);
            auto& row = *entry->mutable_value();
            row.set_id(r.id);
            row.set_maxlv(r.maxLv);
            row.set_preneedid(r.preNeedId);
            row.set_preneedlv(r.preNeedLv);
            row.mutable_bufftypes()->Add(r.boosts.begin(), r.boosts.end());
            row.mutable_bufftypesvaule()->Add(r.values.begin(), r.values.end());
            row.mutable_upgradecoststar()->Add(r.prices.begin(), r.prices.end());
        }
    }
    // Stars earned on one level each, as many as `stars`.
    static void earnStars(int stars) {
        // Three stars go to a level and the rest to the last one: 8 stars become 3, 3 and 2.
        // Numbering starts at level 1 on every call, so a test calls this once. Zero stars add
        // nothing.
        for (int level = 1; stars > 0; ++level, stars -= 3) {
            GameGlobalData::addLevelStar(level, std::min(stars, 3));
        }
    }
    // Gives null when the screen did not open, so callers assert on the result before using it.
    std::shared_ptr<TechnologyUI> open() {
        library::UIManager::openUI("technologyui");
        step();
        const auto screen = library::UIManager::getUI("technologyui");
        return screen ? screen->getComponent<TechnologyUI>() : nullptr;
    }
    // Looks up without inserting, and a missing id gives null.
    static std::shared_ptr<TechnologyItem> cell(const TechnologyUI& view, int id) {
        const auto it = view.dic.find(id);
        return it == view.dic.end() ? nullptr : it->second;
    }
    // A null part counts as hidden. The check reads the part's own active flag, not those of its
    // parents.
    static bool shown(const std::shared_ptr<engine::Component>& part) {
        return part && part->gameObject().activeSelf();
    }
};

// One try at buying a level of row 1003, with the state before it and the state expected after it.
struct Purchase {
    const char* what;
    int level;
    int usableStars;   // beside the stars the bought levels cost
    const char* toast; // "" for a sale
    bool buttonShown;
    int levelAfter;
    int usableAfter;
};

class TechnologyPurchaseTest : public TechnologyUITest, public testing::WithParamInterface<Purchase> {};

TEST_P(TechnologyPurchaseTest, ALevelSellsForEnoughStarsBelowTheMaximumAndSetsItsBoost) {
    const Purchase& c = GetParam();
    startGame();
    // Sums of the prices paid so far, indexed by level: 2, then 2+3=5, then 5+3=8 because the last
    // price repeats. Earning this on top leaves exactly `usableStars` to spend.
    const int spent = std::vector<int>{0, 2, 5, 8}[c.level];
    earnStars(spent + c.usableStars);
    GameGlobalData::addTechnologyLv(1003, c.level);
    const auto view = open();
    ASSERT_TRUE(view);
    const auto item = cell(*view, 1003);
    ASSERT_TRUE(item);
    item->btn->onClick.invoke();
    EXPECT_EQ(view->_tc->id(), 1003);
    // Button, price and the cell's marker go together: they show only if the next level can be
    // bought at this moment.
    EXPECT_EQ(shown(view->upgradeBtn), c.buttonShown);
    EXPECT_EQ(shown(view->upgradeGoldText), c.buttonShown);
    EXPECT_EQ(shown(item->addImage), c.buttonShown);

    // Called directly because a refused case has its button hidden, and the refusal itself must
    // still hold and give its toast.
    view->upgradeFun();
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1003), c.levelAfter);
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), c.usableAfter);
    EXPECT_EQ(view->starNumText->text, std::to_string(c.usableAfter));
    EXPECT_EQ(view->lvText->text, "Lv" + std::to_string(c.levelAfter));
    if (std::string(c.toast).empty()) {
        EXPECT_TRUE(tests::shownToasts().empty());
        // The boost is the total for the new level, not a step added to the old: going from 2 to 3
        // sets 0.05 * 3 = 0.15.
        EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::TowerBuildCostGoldDecrease),
                        0.05f * c.levelAfter);
    } else {
        EXPECT_EQ(tests::shownToasts(), std::vector<std::string>{c.toast});
        // Zero even where the level is already 2, since the level was put in directly and it is
        // the purchase that sets the boost.
        EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::TowerBuildCostGoldDecrease), 0.0f)
            << "a refusal sets nothing";
    }
}

// Prices 2 then 3 for every later level; the maximum is 3.
INSTANTIATE_TEST_SUITE_P(Cases, TechnologyPurchaseTest,
                         testing::Values(Purchase{"stars exactly enough", 0, 2, "", true, 1, 0},
                                         Purchase{"one star short", 0, 1, "星星不足", false, 0, 1},
                                         Purchase{"past the price list", 2, 3, "", true, 3, 0},
                                         Purchase{"one short past the list", 2, 2, "星星不足", false, 2, 2},
                                         Purchase{"at the maximum", 3, 50, "已满级", false, 3, 50}),
                         [](const testing::TestParamInfo<Purchase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the words in `what` would not do.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(TechnologyUITest, APurchaseKeepsTheButtonUntilReselectedAndThenTheMaximumAnswers) {
    startGame();
    // Level 2 has used 5 of the 20 stars and the purchase takes 3 more, so 12 remain and the
    // second refusal can only come from the maximum.
    earnStars(20);
    GameGlobalData::addTechnologyLv(1003, 2);
    const auto view = open();
    ASSERT_TRUE(view);
    view->selectedConfig(*cell(*view, 1003)->data);
    view->upgradeFun();
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1003), 3);
    EXPECT_TRUE(shown(view->upgradeBtn)) << "the purchase does not reselect";
    view->upgradeFun();
    EXPECT_EQ(tests::shownToasts(), std::vector<std::string>{"已满级"});
    view->selectedConfig(*cell(*view, 1003)->data);
    EXPECT_FALSE(shown(view->upgradeBtn));
}

TEST_F(TechnologyUITest, APrerequisiteBelowItsLevelLocksTheCellAndHidesItsMarker) {
    struct Case {
        int prerequisiteLv;
        bool tappable;
    };
    startGame();
    // Even with 1003 at level 3, which costs 8, there is plenty left for the price of 1, so the
    // marker depends on the lock alone.
    earnStars(30);
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.prerequisiteLv);
        GameGlobalData::addTechnologyLv(1003, c.prerequisiteLv);
        const auto view = open();
        ASSERT_TRUE(view);
        const auto item = cell(*view, 1004);
        EXPECT_EQ(item->btn->interactable(), c.tappable);
        EXPECT_EQ(shown(item->addImage), c.tappable);
        library::UIManager::closeUI("technologyui");
        step();
    }
}

// The number shown is the value per level times the level. 0.05 * 3 = 0.15 becomes 15, while 1.5 *
// 2 stays 3. Halves go to the even neighbour: 12.5 gives 12 and 37.5 gives 38.
TEST_F(TechnologyUITest, TheDescriptionShowsSharesBelowOneAsWholePerCentsAndOthersAsTheyAre) {
    struct Case {
        float perLevel;
        int lv;
        const char* shown;
    };
    for (const Case c : {Case{0.05f, 3, "15"}, Case{1.5f, 2, "3"}, Case{0.125f, 1, "12"},
                         Case{0.125f, 3, "38"}, Case{10.0f, 1, "10"}, Case{0.05f, 0, "0"}}) {
        SCOPED_TRACE(std::to_string(c.perLevel) + " at " + std::to_string(c.lv));
        // A copy, so that each case changes the fixture's own row and not the one left by the case
        // before.
        auto changed = configs;
        for (auto& entry : *changed.mutable_technologyconfigs()) {
            if (entry.key() == 1003) {
                entry.mutable_value()->set_bufftypesvaule(0, c.perLevel);
            }
        }
        restartWith(changed);
        flow::GameControl::Start();
        GameGlobalData::addTechnologyLv(1003, c.lv);
        const auto view = open();
        ASSERT_TRUE(view);
        cell(*view, 1003)->clickFun();
        EXPECT_EQ(view->descText->text, "建造便宜" + std::string(c.shown) + "%");
        EXPECT_EQ(view->nameText->text, "节俭");
        library::UIManager::closeUI("technologyui");
        step();
    }
}

TEST_F(TechnologyUITest, ABoughtLevelSetsEveryBoostButTheTwoDurations) {
    startGame();
    earnStars(3);
    // A value other than zero tells "left alone" from "set to zero". The row's 0.1 must not
    // replace it.
    GameGlobalData::SetStatus(BuffType::DoubleGoldDuration, 7.0f);
    const auto view = open();
    ASSERT_TRUE(view);
    cell(*view, 1006)->clickFun();
    EXPECT_EQ(view->descText->text, "暴击0% 秒杀0% 时长0");
    view->upgradeFun();
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1006), 1);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::CritDamage), 0.1f);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::FatalBlowPercentage), 0.02f);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::DoubleGoldDuration), 7.0f);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::DoubleDamageDuration), 0.0f);
    // The description still counts the duration that was not stored: {0} is 0.1 as 10, {3} is 0.02
    // as 2 and {1} is 0.1 as 10.
    EXPECT_EQ(view->descText->text, "暴击10% 秒杀2% 时长10");
}

// A bad row hides its cell but does not keep the screen from opening. The rows are listed out of
// order to show that the template's order decides, both for the active cells and for the fallback
// selection.
TEST_F(TechnologyUITest, BadRowsAndCellsWithoutRowsAreLeftOutAndTheFirstGoodCellIsShown) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int selected;
        std::vector<int> cells;
    };
    const std::vector<Case> cases{
        {"1001 is chosen first",
         {{1003, {1003}, {0.05f}, 3, {2}}, {1001, {1001}, {0.1f}, 5, {1}}},
         1001,
         {1001, 1003}},
        {"without 1001 the first cell in the template",
         {{1005, {1005}, {0.05f}, 3, {2}}, {1003, {1003}, {0.05f}, 3, {2}}},
         1003,
         {1003, 1005}},
        {"fewer values than boosts, and no prices",
         {{1001, {1001, 1006}, {0.1f}, 5, {1}},
          {1002, {1002}, {0.1f}, 5, {}},
          {1004, {1004}, {0.05f}, 5, {1}}},
         1004,
         {1004}},
        {"no good row", {{1001, {1001}, {}, 5, {1}}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRows(c.rows);
        restartWith(configs);
        flow::GameControl::Start();
        const auto view = open();
        ASSERT_TRUE(view);
        // With no good row nothing is selected, and the null is read as 0 to compare it with the
        // case.
        EXPECT_EQ(view->_tc ? view->_tc->id() : 0, c.selected);
        std::vector<int> active;
        for (const auto& item : view->items) {
            if (item->gameObject().activeSelf()) {
                active.push_back(item->ID);
            }
        }
        EXPECT_EQ(active, c.cells);
        library::UIManager::closeUI("technologyui");
        step();
    }
}

TEST_F(TechnologyUITest, TheCampShowsYangWithYinFaded) {
    addLabel("yang", "阳", "Yang");
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    const auto screen = library::UIManager::getUI("technologyui");
    // The camp is a component below the screen's root, so it is searched for among the children.
    const auto camps = screen->getComponentsInChildren<YinYangItem>();
    ASSERT_EQ(camps.size(), 1u);
    EXPECT_FLOAT_EQ(camps[0]->yin->color.a, 0.3f);
    EXPECT_FLOAT_EQ(camps[0]->yang->color.a, 1.0f);
    EXPECT_EQ(camps[0]->showText->text, "阳");
}

TEST_F(TechnologyUITest, TheCloseButtonClosesTheScreen) {
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    view->closeBtn->onClick.invoke();
    // The screen is looked up after a step, once the closing has had time to take effect.
    step();
    EXPECT_FALSE(library::UIManager::getUI("technologyui"));
}

} // namespace
} // namespace screens
