/*
 * Drives a three-slot page widget with string lists and checks what a player would see. The
 * fixture builds the slots, both buttons and the page label, counts page-change callbacks and runs
 * one step before the test body. A test hands over a list with SetData, turns pages through the
 * buttons or setCurrentPage, then reads slot visibility, slot text and the label. After
 * setCurrentPage the tests call refresh before they read the slots.
 */
#include "library/widgets/UIPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

class SlotCell final : public UIPageItem {
public:
    std::string shown;
    void SetData(const ListEntry& entry) override {
        // An entry that is not a string leaves the last shown text in place.
        if (const auto* text = entry.get<std::string>()) {
            shown = *text;
        }
    }
};

std::shared_ptr<std::vector<std::string>> entries(int count) {
    auto list = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < count; ++i) {
        // Names count from zero, so with three slots page p starts at "pack 3(p-1)": page 2 at
        // "pack 3", page 3 at "pack 6".
        list->push_back("pack " + std::to_string(i));
    }
    return list;
}

class UIPageTest : public tests::UIFixture {
protected:
    UIPageTest() {
        auto root = makeRect("shop", *canvasObject, {}, {600, 200});
        page = root->addComponent<UIPage>();
        for (int i = 0; i < 3; ++i) {
            // Centres fall at x = -200, 0 and 200; slots 180 wide leave a gap of 20 between them.
            auto slot = makeRect("slot", *root, {-200.0f + 200.0f * static_cast<float>(i), 0}, {180, 150});
            slots.push_back(slot->addComponent<SlotCell>());
            page->itemList.push_back(slots.back());
        }
        page->leftBtn = button(*root, {-330, 0});
        page->rightBtn = button(*root, {330, 0});
        page->pageNumText = makeRect("label", *root, {0, -90}, {100, 20})->addComponent<engine::Text>();
        page->currentPageChange = [this] {
            ++changes;
        };
        step();
    }
    std::shared_ptr<engine::Button> button(engine::GameObject& parent, engine::Vector2 at) {
        auto object = makeRect("button", parent, at, {40, 40});
        object->addComponent<engine::Image>();
        return object->addComponent<engine::Button>();
    }
    void click(const std::shared_ptr<engine::Button>& b) {
        const auto corners = b->gameObject().getComponent<engine::RectTransform>()->getWorldCorners();
        // Corners 0 and 2 are opposite each other, so their mean is the middle of the button.
        const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        press(centre);
        // A step after the press and another after the release put the two in separate frames.
        step();
        release(centre);
        step();
    }
    std::vector<bool> visible() const {
        std::vector<bool> v;
        for (const auto& s : slots) {
            v.push_back(s->gameObject().activeSelf());
        }
        return v;
    }

    std::shared_ptr<UIPage> page;
    std::vector<std::shared_ptr<SlotCell>> slots;
    int changes = 0;
};

TEST_F(UIPageTest, PageCountRoundsUpAndEmptyListsKeepOnePage) {
    struct Case {
        const char* name;
        int count;
        int pages;
        const char* logged;
    };
    // The logged figure is the count divided by three slots before rounding: 7 / 3 logs 2.3333333
    // and gives 3 pages, while 0 / 3 logs 0 and still gives 1 page.
    const Case cases[] = {
        {"seven in three", 7, 3, "page:2.3333333"},
        {"six in three", 6, 2, "page:2"},
        {"one", 1, 1, "page:0.33333334"},
        {"empty", 0, 1, "page:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        tests::LogCapture log;
        page->SetData(entries(c.count));
        EXPECT_EQ(page->totalPage(), c.pages);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(UIPageTest, LastPageShowsTheRestAndHidesEmptySlots) {
    page->SetData(entries(7));
    page->setCurrentPage(3);
    page->refresh();
    // Two full pages use entries 0 to 5, so page 3 has only entry 6 for its first slot.
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(slots[0]->shown, "pack 6");
    EXPECT_EQ(page->pageNumText->text, "3/3");
    EXPECT_FALSE(page->rightBtn->enabled());
    EXPECT_TRUE(page->leftBtn->enabled());
    // Stops the test here on a wrong size, before the next line indexes the first element.
    ASSERT_EQ(page->GetCurrentData().size(), 1u);
    EXPECT_EQ(*page->GetCurrentData()[0].get<std::string>(), "pack 6");
}

TEST_F(UIPageTest, ButtonsTurnPagesWithinTheList) {
    page->SetData(entries(7));
    EXPECT_EQ(page->pageNumText->text, "1/3");
    EXPECT_FALSE(page->leftBtn->enabled());
    // SetData may already have raised the callback, so the count is compared with its value just
    // before the click.
    const int before = changes;
    // Invoking the event directly goes round the disabled state of the button: the page has to
    // hold at 1 by itself, yet the callback is still expected.
    page->leftBtn->onClick.invoke();
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(changes, before + 1) << "shown again on page 1";

    // This turn goes through a real press and release at the button's place on screen.
    click(page->rightBtn);
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(slots[0]->shown, "pack 3");
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));
    // From page 2 the first turn reaches page 3 and the second has to stay there.
    page->rightBtn->onClick.invoke();
    page->rightBtn->onClick.invoke();
    EXPECT_EQ(page->currentPage(), 3);
}

TEST_F(UIPageTest, ShorterListKeepsThePageUntilTurned) {
    page->SetData(entries(7));
    page->setCurrentPage(3);
    page->refresh();
    // Five entries make two pages, but the page stays at 3, whose first entry would be number 6,
    // past the end. No slot has data, and since 3 is neither the first page nor the last, both
    // buttons are expected to be enabled.
    page->SetData(entries(5));
    EXPECT_EQ(page->currentPage(), 3);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(page->GetCurrentData().empty());
    EXPECT_TRUE(page->leftBtn->enabled());
    EXPECT_TRUE(page->rightBtn->enabled());
    page->leftBtn->onClick.invoke();
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(page->pageNumText->text, "2/2");
}

TEST_F(UIPageTest, EmptyListShowsOneEmptyPage) {
    page->SetData(entries(0));
    page->rightBtn->onClick.invoke();
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(page->pageNumText->text, "1/1");
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(page->leftBtn->enabled());
    EXPECT_FALSE(page->rightBtn->enabled());
}

TEST_F(UIPageTest, WithoutAListThePageStaysOneAndTurnsAreLogged) {
    // With no list there is no page 4 to go to, so the page is expected to stay at 1.
    page->setCurrentPage(4);
    EXPECT_EQ(page->currentPage(), 1);
    tests::LogCapture log;
    page->rightBtn->onClick.invoke();
    EXPECT_TRUE(log.contains("before SetData"));
    // A turn without a list is logged but must not reach the page-change callback.
    EXPECT_EQ(changes, 0);

    // Nine entries make exactly three pages, so 0 is pulled up to 1 and 8 down to 3.
    page->SetData(entries(9));
    page->setCurrentPage(0);
    EXPECT_EQ(page->currentPage(), 1);
    page->setCurrentPage(8);
    EXPECT_EQ(page->currentPage(), 3);
}

} // namespace
} // namespace library
