/*
 * Checks a recycling list inside a scroll view: how many cells it makes, which rows they show and
 * where, and how selection follows edits. build() creates the view and gives the list a template
 * that makes RowCells, which record what they were bound to. A test then binds rows with SetData,
 * lets step() run the layout, and reads the result back through shown(), activeCells() and
 * cellObjects(). Rows are shared with the test, so an edit through the list can also be checked in
 * the test's own vector.
 */
#include "library/widgets/UIList.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/library/WidgetScenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace library {
namespace {

struct Row {
    int id = 0;
};
using Rows = std::vector<std::shared_ptr<Row>>;

// A cell that remembers what it was bound to and whether it is highlighted.
class RowCell final : public UIListItem {
public:
    int boundId = -1;
    int binds = 0;
    bool highlighted = false;

    // Counts a bind even when the entry holds neither known type, in which case boundId keeps its
    // old value. Tests compare binds before and after a layout to tell a rebound cell from one
    // left alone.
    void SetData(const ListEntry& entry) override {
        ++binds;
        if (const auto* row = entry.get<std::shared_ptr<Row>>()) {
            boundId = (*row)->id;
        } else if (const auto* value = entry.get<int>()) {
            boundId = *value;
        }
    }
    void selected(bool isSelected) override { highlighted = isSelected; }
};

// A row's id equals its starting position, so after an edit the id still tells which original row
// is being looked at.
std::shared_ptr<Rows> makeRows(int count) {
    auto rows = std::make_shared<Rows>();
    for (int i = 0; i < count; ++i) {
        rows->push_back(std::make_shared<Row>(Row{i}));
    }
    return rows;
}

// build() may run several times in one test. The members then point to the newest list, while
// `made` goes on counting template calls over the whole test.
class UIListTest : public tests::UIFixture {
protected:
    // A scroll view of `view` units centred in the canvas, its content holding the list.
    void build(engine::Vector2 view, bool horizontal = false) {
        const tests::ListView v = tests::makeListView(*canvasObject, {}, view, horizontal);
        content = v.content;
        scroll = v.scroll;
        list = v.list;
        list->itemTemplate = [this] {
            ++made;
            auto cell = engine::GameObject::create("cell");
            engine::requireRectTransform(*cell);
            cell->addComponent<engine::Image>();
            cell->addComponent<RowCell>();
            return cell;
        };
    }

    // Active cells by the row position they show.
    std::map<int, std::shared_ptr<RowCell>> shown() const {
        // Free cells have index -1, so several active ones collapse into one entry here. Use
        // activeCells() where their number matters.
        std::map<int, std::shared_ptr<RowCell>> cells;
        for (const auto& cell : content->getComponentsInChildren<RowCell>()) {
            cells[cell->index] = cell;
        }
        return cells;
    }
    std::size_t activeCells() const { return content->getComponentsInChildren<RowCell>().size(); }
    // Passing true takes in inactive cells too, so the set covers the whole pool and an unchanged
    // set means that no cell was made or dropped.
    std::set<engine::GameObject*> cellObjects() const {
        std::set<engine::GameObject*> objects;
        for (const auto& cell : content->getComponentsInChildren<RowCell>(true)) {
            objects.insert(&cell->gameObject());
        }
        return objects;
    }
    // The cell's top-left corner from the list's top-left, in UI units (y down).
    engine::Vector2 topLeftOf(const RowCell& cell) const {
        const auto& rect = *cell.gameObject().getComponent<engine::RectTransform>();
        const engine::Vector2 size = rect.sizeDelta();
        // The anchored position is that of the pivot with y up, so the top edge is y plus the part
        // of the height above the pivot, then negated. A 100-unit cell with a centred pivot at
        // (150, -250) gives (100, 200).
        return {rect.anchoredPosition().x - size.x * rect.pivot().x,
                -(rect.anchoredPosition().y + size.y * (1 - rect.pivot().y))};
    }
    void wheelOverView(float steps) {
        // The view is centred in the canvas, so its centre is (0, 0). The pointer has to be there
        // before the wheel turns for the scroll to go to this view.
        move(screenOf({0, 0}));
        wheel({0, steps});
        step();
    }

    std::shared_ptr<engine::GameObject> content;
    std::shared_ptr<engine::ScrollRect> scroll;
    std::shared_ptr<UIList> list;
    int made = 0;
};

TEST_F(UIListTest, NeedCellNumCountsVisibleCellsPlusOneLine) {
    struct Case {
        const char* name;
        engine::Vector2 view;
        engine::Vector2 cell;
        engine::Vector2 gap;
        float padding;
        int expected;
    };
    // With gaps, three cells need 3 * 100 + 2 * 10 = 320 units, while a fourth line would need 430
    // of the 420 available. Padding of 10 on each side leaves 280 by 380, so 2 by 3. Sizes that
    // give no usable count fall back to one by one, plus one. In the last case 1.0e9 cells fit
    // each way, and the product is held at INT_MAX instead of overflowing.
    const Case cases[] = {
        {"exact grid", {300, 400}, {100, 100}, {0, 0}, 0, 3 * 4 + 4},
        {"gaps", {320, 420}, {100, 100}, {10, 10}, 0, 3 * 3 + 3},
        {"padding", {300, 400}, {100, 100}, {0, 0}, 10, 2 * 3 + 3},
        {"narrower than a cell", {50, 400}, {100, 100}, {0, 0}, 0, 1 * 4 + 4},
        {"smaller than a cell", {50, 50}, {100, 100}, {0, 0}, 0, 1 * 1 + 1},
        {"no viewport size", {0, 0}, {100, 100}, {0, 0}, 0, 2},
        {"padding wider than the view", {100, 100}, {10, 10}, {0, 0}, 80, 1 * 1 + 1},
        {"cells of no size", {300, 400}, {0, 0}, {0, 0}, 0, 2},
        {"negative stride", {300, 400}, {10, 10}, {-20, -20}, 0, 2},
        {"count past int", {1.0e6f, 1.0e6f}, {0.001f, 0.001f}, {0, 0}, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.view);
        list->setCellSize(c.cell);
        list->setSpacing(c.gap);
        list->padding = {c.padding, c.padding, c.padding, c.padding};
        EXPECT_EQ(list->needCellNum(), c.expected);
    }
}

TEST_F(UIListTest, ScrollingRecyclesCellsOntoTheRowsComingIn) {
    build({300, 400});
    const auto rows = makeRows(50);
    list->SetData(rows);
    step();
    // Fifty rows in three columns take 17 lines of 100 units, the last one holding two rows.
    EXPECT_EQ(content->getComponent<engine::RectTransform>()->rect().height, 1700.0f);
    auto cells = shown();
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells.begin()->first, 0);
    EXPECT_EQ(cells.rbegin()->first, 15);
    const auto before = cellObjects();
    std::set<engine::GameObject*> firstSix;
    for (int i = 0; i < 6; ++i) {
        firstSix.insert(&cells[i]->gameObject());
    }

    // One wheel step now scrolls 250 units, which takes two whole lines out of view. The first
    // cell shown is therefore row 2 * 3 = 6, and 16 cells reach row 21.
    scroll->scrollSensitivity = 250;
    wheelOverView(-1);
    cells = shown();
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells.begin()->first, 6);
    EXPECT_EQ(cells.rbegin()->first, 21);
    // The count and the set of objects are unchanged, so rows 16 to 21 had to reuse the cells that
    // held rows 0 to 5.
    EXPECT_EQ(made, 16);
    EXPECT_EQ(cellObjects(), before);
    for (int i = 16; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->boundId, i);
        EXPECT_TRUE(firstSix.contains(&cells[i]->gameObject()));
    }
    // Row 7 sits in the third line, second column.
    EXPECT_EQ(topLeftOf(*cells[7]), engine::Vector2(100, 200));
}

TEST_F(UIListTest, HorizontalListFillsColumnsAndGrowsRight) {
    build({400, 300}, true);
    list->setCellSize({100, 100});
    list->SetData(makeRows(10));
    step();
    // Three cells fit down the 300 units, so ten rows take four columns, 400 units wide.
    EXPECT_EQ(content->getComponent<engine::RectTransform>()->rect().size(), engine::Vector2(400, 300));
    const auto cells = shown();
    ASSERT_EQ(cells.size(), 10u);
    // Row 4 is 4 / 3 = 1 column across with 1 left over, so second from the top; row 9 starts the
    // fourth column.
    EXPECT_EQ(topLeftOf(*cells.at(4)), engine::Vector2(100, 100));
    EXPECT_EQ(topLeftOf(*cells.at(9)), engine::Vector2(300, 0));
}

TEST_F(UIListTest, ViewportNarrowerThanACellShowsOneColumn) {
    build({50, 250});
    list->SetData(makeRows(5));
    step();
    // A view 50 wide still gets one column, so five rows stack to 5 * 100 units.
    EXPECT_EQ(content->getComponent<engine::RectTransform>()->rect().height, 500.0f);
    // Two and a half lines visible, plus one.
    const auto cells = shown();
    ASSERT_EQ(cells.size(), 4u);
    for (const auto& [index, cell] : cells) {
        SCOPED_TRACE(index);
        EXPECT_EQ(topLeftOf(*cell), engine::Vector2(0, 100.0f * static_cast<float>(index)));
    }
}

TEST_F(UIListTest, RecycledCellsHideAtTheNextLateUpdate) {
    build({300, 400});
    list->SetData(makeRows(5));
    step();
    EXPECT_EQ(shown().size(), 5u);
    // A cell taken past the rows is recycled at once and taken again: one spare.
    EXPECT_EQ(made, 6);

    list->SetData(std::make_shared<Rows>());
    EXPECT_EQ(activeCells(), 6u) << "recycled, still active until the late update";
    // All six cells have index -1 and share one key, hence a count of 1 beside activeCells() of 6.
    EXPECT_EQ(shown().count(-1), 1u);
    step();
    EXPECT_EQ(activeCells(), 0u);
    EXPECT_EQ(made, 6);

    list->SetData(makeRows(3));
    step();
    // Removing a row frees its cell at once but leaves it active, so the count drops from 3 to 2
    // only after the step.
    list->removeDataByIndex(0);
    EXPECT_EQ(activeCells(), 3u);
    step();
    EXPECT_EQ(activeCells(), 2u);
}

TEST_F(UIListTest, RowsAreTheOwnersListItself) {
    build({300, 400});
    const auto rows = makeRows(2);
    list->SetData(rows);
    list->addData(std::make_shared<Row>(Row{7}));
    ASSERT_EQ(rows->size(), 3u);
    step();
    EXPECT_EQ(shown().at(2)->boundId, 7);

    // Keeps its own reference to the row. The entry is found by shared_ptr equality, that is by
    // being the same object, not by an equal id.
    const auto first = rows->front();
    list->removeData(first);
    EXPECT_EQ(rows->size(), 2u);
    step();
    EXPECT_EQ(shown().at(0)->boundId, 1);

    tests::LogCapture log;
    // An int does not fit a list of Row pointers: it is logged and the vector keeps its two rows.
    list->addData(42);
    EXPECT_TRUE(log.contains("entry of another type"));
    EXPECT_EQ(rows->size(), 2u);
}

TEST_F(UIListTest, RowsWithoutEqualityBindButAreNeverFound) {
    // Has no operator==, so removal by value can match nothing, while access by index still works.
    struct Plain {
        int id;
    };
    build({300, 400});
    const auto rows = std::make_shared<std::vector<Plain>>(std::vector<Plain>{{1}, {2}});
    list->SetData(rows);
    list->removeData(Plain{1});
    EXPECT_EQ(rows->size(), 2u);
    list->setSelectIndex(1);
    EXPECT_EQ(list->getData<Plain>()->id, 2);
}

TEST_F(UIListTest, SelectionRaisesOnlyForAcceptedChanges) {
    build({300, 400});
    list->SetData(makeRows(4));
    std::vector<int> raised;
    list->SelectedIndexChange = [&](int index) {
        raised.push_back(index);
    };
    step();
    // Only the first of these four calls is accepted: the second repeats the selection, and 4 and
    // -1 lie outside rows 0 to 3.
    list->setSelectIndex(1);
    list->setSelectIndex(1);
    list->setSelectIndex(4);
    list->setSelectIndex(-1);
    EXPECT_EQ(raised, std::vector<int>{1});
    const auto cells = shown();
    EXPECT_TRUE(cells.at(1)->highlighted);
    list->setSelectIndex(2);
    EXPECT_FALSE(cells.at(1)->highlighted);
    EXPECT_TRUE(cells.at(2)->highlighted);
    EXPECT_EQ(list->getData<std::shared_ptr<Row>>().value()->id, 2);

    // Clearing drops the selection without raising the event, so `raised` still ends with 2.
    list->clearSelectIndex();
    EXPECT_EQ(list->getSelectIndex(), -1);
    EXPECT_FALSE(list->getData<std::shared_ptr<Row>>().has_value());
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
}

TEST_F(UIListTest, SelectionFollowsItsRowThroughEdits) {
    struct Case {
        const char* name;
        int selected;
        void (*edit)(UIList&);
        int expectedIndex;
        int expectedRow; // -1: nothing selected
    };
    // Index and row id are checked apart, since an edit can change one and not the other. Removing
    // row 1 with row 3 selected moves the index to 2 while the id stays 3. The edits capture
    // nothing, which is what lets the lambdas convert to plain function pointers.
    const Case cases[] = {
        {"remove the selected row", 2, [](UIList& l) { l.removeDataByIndex(2); }, -1, -1},
        {"remove a row before it", 3, [](UIList& l) { l.removeDataByIndex(1); }, 2, 3},
        {"remove a row after it", 1, [](UIList& l) { l.removeDataByIndex(3); }, 1, 1},
        {"remove outside the rows", 1, [](UIList& l) { l.removeDataByIndex(5); }, 1, 1},
        {"add a row", 4, [](UIList& l) { l.addData(std::make_shared<Row>(Row{9})); }, 4, 4},
        {"up the first row", 0, [](UIList& l) { l.upData(0); }, 0, 0},
        {"down the last row", 4, [](UIList& l) { l.downData(4); }, 4, 4},
        {"up a row", 3, [](UIList& l) { l.upData(3); }, 2, 3},
        {"down a row", 1, [](UIList& l) { l.downData(1); }, 2, 1},
        {"up outside the rows", 1, [](UIList& l) { l.upData(7); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build({300, 400});
        list->SetData(makeRows(5));
        step();
        list->setSelectIndex(c.selected);
        c.edit(*list);
        step();
        EXPECT_EQ(list->getSelectIndex(), c.expectedIndex);
        const auto row = list->getData<std::shared_ptr<Row>>();
        EXPECT_EQ(row ? (*row)->id : -1, c.expectedRow);
        // The step above has hidden freed cells by now. An active one would have index -1 and
        // wrongly count as the selected cell in the case that expects -1.
        for (const auto& [index, cell] : shown()) {
            SCOPED_TRACE(index);
            EXPECT_EQ(cell->highlighted, index == c.expectedIndex);
        }
    }
}

TEST_F(UIListTest, MovedRowsShowInTheirNewPlaces) {
    build({300, 400});
    const auto rows = makeRows(5);
    list->SetData(rows);
    step();
    // Swaps rows 3 and 2 in the owner's vector. The cells are checked once before the step, for
    // the immediate rebind, and again after the layout.
    list->upData(3);
    EXPECT_EQ((*rows)[2]->id, 3);
    EXPECT_EQ((*rows)[3]->id, 2);
    EXPECT_EQ(shown().at(2)->boundId, 3) << "rebound at once";
    step();
    const auto cells = shown();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells.at(i)->boundId, (*rows)[static_cast<std::size_t>(i)]->id);
    }
}

TEST_F(UIListTest, TappingACellSelectsItsRow) {
    build({300, 400});
    list->SetData(makeRows(6));
    int raised = -1;
    list->SelectedIndexChange = [&](int index) {
        raised = index;
    };
    step();
    // Row 4 is in the second line, second column: its centre is 150 units down, 0 across.
    press(screenOf({0, 50}));
    step();
    release(screenOf({0, 50}));
    step();
    EXPECT_EQ(raised, 4);
    EXPECT_TRUE(shown().at(4)->highlighted);

    list->SetData(std::make_shared<Rows>());
    step();
    // The emptied list has hidden its cells, so the search must include inactive ones. Binding an
    // empty list did not clear the selection, which is why 4 is still expected below.
    const auto freeCell = content->getComponentInChildren<RowCell>(true);
    ASSERT_NE(freeCell, nullptr);
    EXPECT_EQ(freeCell->index, -1);
    engine::PointerEventData data;
    freeCell->OnPointerClick(data);
    EXPECT_EQ(list->getSelectIndex(), 4) << "a free cell selects nothing";
}

TEST_F(UIListTest, RefreshedRowAndValueRowsRebindAtEveryLayout) {
    build({300, 400});
    list->SetData(makeRows(3));
    step();
    auto cells = shown();
    const int first = cells.at(0)->binds;
    const int second = cells.at(1)->binds;
    list->refreshData(0);
    // Rows held by pointer are rebound only when refreshed: row 0 gains one bind and row 1, whose
    // pointer is the same as before, gains none.
    step();
    EXPECT_EQ(cells.at(0)->binds, first + 1) << "row 0 is the initial refresh row";
    EXPECT_EQ(cells.at(1)->binds, second);
    list->refreshData(1);
    step();
    EXPECT_EQ(cells.at(0)->binds, first + 1);
    EXPECT_EQ(cells.at(1)->binds, second + 1);

    list->SetData(std::make_shared<std::vector<int>>(std::vector<int>{10, 20}));
    step();
    cells = shown();
    const int valueBinds = cells.at(1)->binds;
    EXPECT_EQ(cells.at(1)->boundId, 20);
    list->refreshData(0);
    step();
    EXPECT_EQ(cells.at(1)->binds, valueBinds + 1) << "a value row is never the same row";
    EXPECT_EQ(list->getItemNum(), 2);
}

TEST_F(UIListTest, EditsBeforeABoundListAreLoggedAndIgnored) {
    build({300, 400});
    // Capturing starts before the first call so that its message is counted too.
    tests::LogCapture log;
    list->setSelectIndex(0);
    list->upData(1);
    list->removeDataByIndex(0);
    list->addData(3);
    EXPECT_EQ(list->getItemNum(), 0);
    EXPECT_FALSE(list->getData<int>().has_value());
    EXPECT_EQ(log.count("before SetData"), 5u);
    step();
    EXPECT_TRUE(shown().empty());
}

TEST_F(UIListTest, WrongRowTypeReadsAsNothing) {
    build({300, 400});
    list->SetData(makeRows(2));
    // A valid selection is needed first, so that the empty result comes from the type and not from
    // a missing row.
    list->setSelectIndex(1);
    tests::LogCapture log;
    EXPECT_FALSE(list->getData<int>().has_value());
    EXPECT_TRUE(log.contains("another type"));
}

TEST_F(UIListTest, TemplateWithoutACellIsLogged) {
    build({300, 400});
    list->itemTemplate = [] {
        // A bare object without a UIListItem, which the list cannot bind; the failure is logged
        // rather than thrown.
        return engine::GameObject::create("plain");
    };
    tests::LogCapture log;
    list->SetData(makeRows(3));
    step();
    EXPECT_TRUE(log.contains("makes no UIListItem"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(UIListTest, ListDataOfTheOwnersOwnIsBoundAsItIs) {
    build({300, 400});
    const auto rows = makeRows(3);
    const std::shared_ptr<ListData> own = std::make_shared<BoundList<Rows>>(rows);
    // A ListData is taken directly rather than wrapped as a row container, so the BoundList made
    // here is the one the list edits.
    list->SetData(own);
    step();
    EXPECT_EQ(shown().at(2)->boundId, 2);
    list->upData(2);
    EXPECT_EQ((*rows)[1]->id, 2) << "edits reach the owner's rows through its own list";
    // The rows are emptied behind the list's back. Refreshing an index that no longer exists must
    // be harmless, and the item count is read from the owner's vector.
    rows->clear();
    list->refreshData(0);
    step();
    EXPECT_EQ(list->getItemNum(), 0);
}

} // namespace
} // namespace library
