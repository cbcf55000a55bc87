/*
 * Opens the monster book over a small table of its own and checks the list, the detail panel and
 * the taps. The fixture replaces the configured monsters with three rows whose Hp gives away their
 * id, so the Hp text tells which monster the panel shows. Rows have to be in place before the book
 * is opened. The remaining cases cover a change of language, an element out of range and an empty
 * table.
 */
#include "screens/books/MonsterUI.h"

#include "data/GameGlobalData.h"
#include "data/StoreTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/books/MonsterItem.h"
#include "tests/game/BookFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens::book {
namespace {

using data::GameGlobalData;

// The monster book over three monsters out of id order; the lowest id is an earth monster.
class MonsterUITest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        // Drops the rows already in the table, so list positions and the lowest id depend on the
        // three below alone.
        configs.clear_monsterconfigs();
        addMonster(1003, 2);
        addMonster(1001, 5);
        addMonster(1002, 1);
        addLabel("monsterName_1001", "小鬼", "Imp");
        addLabel("monsterUI_speedValue", "{0}/秒", "{0}/s");
    }

    // Hp is id - 880, so 1001, 1002 and 1003 show 121, 122 and 123. The other figures are the same
    // for each monster, and the map key must match the row's id.
    void addMonster(int id, int wuXing) {
        auto* entry = configs.add_monsterconfigs();
        entry->set_key(id);
        auto* row = entry->mutable_value();
        row->set_id(id);
        row->set_wuxing(wuXing);
        row->set_hp(id - 880);
        row->set_armor(10);
        row->set_magicarmor(30);
        row->set_speed(1.5f);
        row->set_gold(7);
        row->set_costlife(2);
        row->set_minattack(4);
        row->set_maxattack(9);
    }

    // Tests that change the table do so before calling this.
    std::shared_ptr<MonsterUI> openBook() {
        startGame();
        return open<MonsterUI>("monsterui");
    }
};

TEST_F(MonsterUITest, ShowsTheLowestIdOnOpeningThoughNotMet) {
    const auto view = openBook();
    ASSERT_TRUE(view && view->list);
    std::vector<int> ids;
    for (const auto& row : *view->monsterList) {
        ids.push_back(row.id());
    }
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(view->titleText->text, "按钮3");
    EXPECT_EQ(view->nameText->text, "小鬼");
    EXPECT_EQ(view->hpText->text, "121");
    EXPECT_EQ(view->attackText->text, "4-9");
    EXPECT_EQ(view->defendText->text, "10-30");
    // The 2 is the row's costlife; no other field set for this monster has that value.
    EXPECT_EQ(view->rangeText->text, "2");
    EXPECT_EQ(view->goldText->text, "7");
    // The rows hold units per second, and the label says so.
    EXPECT_EQ(view->speedText->text, "1.5/秒");
    EXPECT_EQ(spriteName(view->wuxingIcon), "wuxing_5");
    // Nothing has been unlocked, so the cell shows its lock even though the panel already gives
    // this monster's figures.
    const auto first = cellAt<MonsterItem>(*view->list, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->iconLock->gameObject().activeSelf());
    EXPECT_FALSE(first->icon->gameObject().activeSelf());

    // The key holder is installed before the language changes. The open panel then takes the new
    // texts without being reopened.
    library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
    library::UIManager::changeLangauge("en");
    EXPECT_EQ(view->speedText->text, "1.5/s");
    EXPECT_EQ(view->nameText->text, "Imp");

    view->closeFun();
    // The book is looked up after a step, once the close has been carried through.
    step();
    EXPECT_FALSE(library::UIManager::getUI("monsterui"));
}

// `row` is a position in the list sorted by id, not in the order the rows were added.
struct Tap {
    const char* what;
    std::vector<int> met;
    int row;
    int hpAfter; // the shown monster's Hp: its id - 880
};

TEST_F(MonsterUITest, OnlyAMonsterMetIsPickedByATap) {
    // Row 1 is 1002, which is not among the met, so 1001 with Hp 121 stays. Row 2 is 1003: met, it
    // shows 1003 - 880 = 123; in the last case it is not met and 121 stays.
    const std::vector<Tap> cases{
        {"NotMetChangesNothing", {1001, 1003}, 1, 121},
        {"MetIsShown", {1003}, 2, 123},
        {"NoneMetNotEvenTheShownOne", {}, 2, 121},
    };
    startGame();
    for (const Tap& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the earlier unlocks instead of adding to them: the last case needs 1003 locked
        // again after two cases had it met.
        GameGlobalData::updateMonsterUnlock(GameGlobalData::IdList(c.met.begin(), c.met.end()));
        const auto view = open<MonsterUI>("monsterui");
        ASSERT_TRUE(view && view->list);
        tap<MonsterItem>(*view->list, c.row);
        EXPECT_EQ(view->hpText->text, std::to_string(c.hpAfter));
        for (int row = 0; row < 3; ++row) {
            const auto cell = cellAt<MonsterItem>(*view->list, row);
            ASSERT_TRUE(cell && cell->mc);
            const bool met = GameGlobalData::checkMonsterUnlock(cell->mc->id());
            EXPECT_EQ(cell->icon->gameObject().activeSelf(), met) << row;
            EXPECT_EQ(cell->iconLock->gameObject().activeSelf(), !met) << row;
        }
        // Closed so that the next case opens on the lowest id again.
        view->closeFun();
        step();
    }
}

TEST_F(MonsterUITest, AnElementOutsideTheFiveShowsNoPictureAndLogsOnce) {
    configs.clear_monsterconfigs();
    addMonster(1001, 9);
    addMonster(1002, 0);
    // Set up before the book opens, so a line logged while opening counts too.
    tests::LogCapture log;
    const auto view = openBook();
    ASSERT_TRUE(view);
    // Goes to element 0 and back to element 9, one value on each side of the range. With the
    // opening, a bad element is shown three times, yet one line is logged.
    view->monsterInfoChange(1);
    view->monsterInfoChange(0);
    EXPECT_FALSE(view->wuxingIcon->gameObject().activeSelf());
    EXPECT_EQ(spriteName(view->wuxingIcon), "");
    EXPECT_EQ(log.count("outside 1..5"), 1u);
    // The figures are still shown.
    EXPECT_EQ(view->hpText->text, "121");
}

TEST_F(MonsterUITest, AnEmptyTableLeavesThePanelAsTheTemplateHasIt) {
    configs.clear_monsterconfigs();
    const auto view = openBook();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->monsterList->empty());
    EXPECT_EQ(view->hpText->text, "");
    // Index 0 is past the end of an empty list; the call must leave the texts alone.
    view->monsterInfoChange(0);
    EXPECT_EQ(view->nameText->text, "");
}

} // namespace
} // namespace screens::book
