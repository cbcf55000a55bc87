/*
 * Drives the five-element unlock screen by invoking its buttons' click handlers directly, then
 * reads back the diamond balance, the transport's unlock state, the labels and the toasts. A
 * purchase goes from a panel button to the shared GameControl state and returns as updated texts
 * and button flags. The screen has to be opened, and a step run, before its component can be
 * fetched. The battle's element indicator is tested apart from the screen: it is built from a
 * small template and driven only by monster_create events.
 */
#include "screens/WuXingUI.h"

#include "battle/towers/WuXingTransport.h"
#include "data/GameLogicEventConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIManager.h"
#include "screens/PromptUI.h"
#include "screens/TooltipItem.h"
#include "screens/WuXingMode.h"
#include "screens/WuXingShowInfo.h"
#include "screens/battle/CheckWuXing.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ShownToasts.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace screens {
namespace {

using flow::GameControl;

// The five-element screen from its real template over a started controller and its transport.
class WuXingUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        bundles.add("wuxing", tests::screenTemplates({"wuxingui"}));
        bundles.install();
        addLabel("wuxing_lock", "未解锁", "Locked");
        addLabel("wuxing_unlock", "已解锁", "Unlocked");
        addLabel("wuxing_buy", "解锁", "Unlock");
        addLabel("wuxing_infoA", "同属性", "Same element");
        addLabel("wuxing_infoB", "相生", "Generating pair");
        addLabel("wuxing_infoC", "五行", "All five");
        addLabel("noDiamond", "钻石不足", "Not enough diamonds");
        // A water and an earth monster for the element indicator.
        for (const auto& [id, element] : {std::pair{701, 3}, std::pair{702, 5}}) {
            // The id goes in both as the map key and inside the row. Only 701 and 702 are added
            // here, which leaves 999 free to stand for a monster without a row.
            auto* entry = configs.add_monsterconfigs();
            entry->set_key(id);
            entry->mutable_value()->set_id(id);
            entry->mutable_value()->set_wuxing(element);
        }
        // Bundles, labels and monster rows are all in place before the game starts. A fatal
        // failure in the assertion below also keeps gtest from running the test body.
        startGame();
        ASSERT_TRUE(GameControl::wxT);
    }

    // Opens the screen and runs one step before looking it up. The result is null when no screen
    // came up, so callers assert on it before using it.
    std::shared_ptr<WuXingUI> open() {
        library::UIManager::openUI("wuxingui");
        step();
        const auto screen = library::UIManager::getUI("wuxingui");
        return screen ? screen->getComponent<WuXingUI>() : nullptr;
    }
    // Modes count from 1, so mode 3 reads modes[2]; m has to stay within 1 to 3.
    static std::shared_ptr<WuXingMode> mode(const WuXingUI& view, int m) {
        const std::shared_ptr<WuXingMode> modes[] = {view.A, view.B, view.C};
        return modes[m - 1];
    }
    // Returns every visible panel rather than the first, so a test can tell no panel, one panel
    // and two panels at once apart. A panel under an inactive parent does not count.
    static std::vector<int> shownModes(const WuXingUI& view) {
        std::vector<int> shown;
        for (int m = 1; m <= 3; ++m) {
            if (mode(view, m)->gameObject().activeInHierarchy()) {
                shown.push_back(m);
            }
        }
        return shown;
    }
};

// One tap on an unlock button: the state before it and what must hold after it.
struct Purchase {
    const char* what;
    int mode;
    // Counts from 1 within the mode's panel; in mode 3 it is also the level number.
    int entry;
    int diamonds;
    // Levels unlocked before the tap (mode 3).
    int levelsBefore;
    bool bought;
    int diamondsAfter;
    // Expected only when diamonds fall short. A level tapped out of order is refused without a
    // toast.
    bool toast;
};

// WithParamInterface adds GetParam() without bringing in a second testing::Test base beside the
// fixture's own.
class WuXingUIPurchaseTest : public WuXingUITest, public testing::WithParamInterface<Purchase> {};

TEST_P(WuXingUIPurchaseTest, AnUnlockIsSoldOnlyForMoreDiamondsThanItsPriceAndInItsOrder) {
    const Purchase& c = GetParam();
    const auto& wx = GameControl::wxT;
    // Earlier levels are unlocked straight on the transport, without going through the panel. The
    // balance is set afterwards, so the tap starts from exactly the row's diamonds.
    for (int lv = 1; lv <= c.levelsBefore; ++lv) {
        wx->unlockWuXingLevel(lv);
    }
    GameControl::diamond = c.diamonds;
    int diamondEvents = 0;
    // Registered after the balance is set, so the count covers opening the screen, switching the
    // mode and the tap.
    library::EventCenter::addListener(
        data::GameLogicEventConst::diamond_change,
        library::EventHandler::keyed(this, "d", [&](const std::string&, std::any&) { ++diamondEvents; }));
    const auto view = open();
    ASSERT_TRUE(view);
    view->switchMode(c.mode);
    const auto panel = mode(*view, c.mode);
    const auto k = static_cast<std::size_t>(c.entry - 1);
    ASSERT_LT(k, panel->btns.size());
    // Invoked whether or not it can be tapped: the panel holds its own rules.
    panel->btns[k]->onClick.invoke();
    // The listener is found by its owner and key, so an empty callback is enough to remove it. It
    // has to go before diamondEvents leaves scope, because the callback holds a reference to that
    // local.
    library::EventCenter::removeListener(data::GameLogicEventConst::diamond_change,
                                         library::EventHandler::keyed(this, "d", {}));

    const bool unlocked = c.mode == 1   ? wx->getSameAttrUnlockState(c.entry)
                          : c.mode == 2 ? wx->getAToBAttrUnlockState(c.entry)
                                        : wx->getWuXingLevelUnlockState(c.entry);
    EXPECT_EQ(unlocked, c.bought);
    EXPECT_EQ(GameControl::diamond, c.diamondsAfter);
    EXPECT_EQ(diamondEvents, c.bought ? 1 : 0);
    // Reads the button's own flag, which does not depend on whether the panel around it is
    // visible. A sold entry hides its button, a refused one keeps it.
    EXPECT_EQ(panel->btns[k]->gameObject().activeSelf(), !c.bought);
    EXPECT_EQ(tests::shownToasts(),
              c.toast ? std::vector<std::string>{"钻石不足"} : std::vector<std::string>{});
    if (c.mode == 3) {
        // The label gives the highest level unlocked: buying level 3 after two levels reads Lv:3,
        // a refusal there stays at Lv:2, and level 2 tapped first leaves Lv:0.
        const std::string lv = "Lv:" + std::to_string(c.bought ? c.entry : c.levelsBefore);
        EXPECT_EQ(view->cInfo->lvText->text, lv);
    } else {
        // The casts to the shared base give both arms of the conditional one type.
        const auto& info = c.mode == 1 ? static_cast<WuXingElementInfo&>(*view->aInfo)
                                       : static_cast<WuXingElementInfo&>(*view->bInfo);
        EXPECT_EQ(info.stateTexts.at(k)->text, c.bought ? "已解锁" : "未解锁");
        // Looks at one other line to see that the purchase did not spill over: entry 1 checks the
        // second line, entry 4 the first.
        EXPECT_EQ(info.stateTexts.at(k == 0 ? 1 : 0)->text, "未解锁");
    }
    // Once the panel has run, its buttons ask to unlock; only the state lines say unlocked.
    step();
    EXPECT_EQ(panel->btnTexts.at(k)->text, "解锁");
}

// The balance must exceed the price, so the rows sit on both sides of that edge: 10 fails and 11
// passes for a price of 10, 30 fails and 31 passes for a price of 30. Cases are named by index
// because gtest names cannot hold the spaces in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, WuXingUIPurchaseTest,
    testing::Values(Purchase{"ten diamonds for a ten-diamond unlock", 1, 1, 10, 0, false, 10, true},
                    Purchase{"eleven leave one", 1, 1, 11, 0, true, 1, false},
                    Purchase{"a generating pair", 2, 4, 50, 0, true, 40, false},
                    Purchase{"the second level before the first", 3, 2, 100, 0, false, 100, false},
                    Purchase{"the last level after the second", 3, 3, 31, 2, true, 1, false},
                    Purchase{"the last level short of diamonds", 3, 3, 30, 2, false, 30, true}),
    [](const testing::TestParamInfo<Purchase>& info) { return "case" + std::to_string(info.index); });

TEST_F(WuXingUITest, ALevelOpensToATapOnceTheOneBeforeIsBought) {
    GameControl::diamond = 100;
    const auto view = open();
    ASSERT_TRUE(view);
    view->cInfo->showBtn->onClick.invoke();
    const auto& c = view->C;
    ASSERT_EQ(c->btns.size(), 3u);
    EXPECT_EQ(view->cInfo->lvText->text, "Lv:0");
    EXPECT_TRUE(c->btns[0]->interactable());
    // With 100 diamonds the price of 20 is no obstacle; the level is closed only because the first
    // is not bought yet.
    EXPECT_FALSE(c->btns[1]->interactable());
    EXPECT_FALSE(c->btns[2]->interactable());
    EXPECT_EQ(c->diamondTexts[1]->text, "20");

    // No step runs between the taps, so each click has to refresh the buttons and the level by
    // itself before the next one.
    c->btns[0]->onClick.invoke();
    EXPECT_EQ(GameControl::diamond, 90);
    EXPECT_FALSE(c->btns[0]->gameObject().activeSelf());
    EXPECT_TRUE(c->btns[1]->interactable());
    EXPECT_FALSE(c->btns[2]->interactable());
    c->btns[1]->onClick.invoke();
    c->btns[2]->onClick.invoke();
    // The three levels cost 10, 20 and 30, so 100 falls to 90, then 70, then 40.
    EXPECT_EQ(GameControl::diamond, 40);
    EXPECT_EQ(view->cInfo->lvText->text, "Lv:3");
}

TEST_F(WuXingUITest, TheScreenOpensInTheFirstModeAndEachSummarySwitchesToItsOwn) {
    auto view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleText->text, "按钮6");
    EXPECT_EQ(shownModes(*view), std::vector<int>{1});
    EXPECT_EQ(view->titleLabel->text, "同属性");
    view->bInfo->showBtn->onClick.invoke();
    EXPECT_EQ(shownModes(*view), std::vector<int>{2});
    EXPECT_EQ(view->titleLabel->text, "相生");
    view->cInfo->showBtn->onClick.invoke();
    EXPECT_EQ(shownModes(*view), std::vector<int>{3});
    // A mode without a panel hides all three instead of keeping the last one.
    view->switchMode(4);
    EXPECT_TRUE(shownModes(*view).empty());
    // Leaves the third mode active at closing, so that the reopened screen showing the first
    // proves the mode is not remembered.
    view->switchMode(3);

    view->closeBtn->onClick.invoke();
    step();
    EXPECT_FALSE(library::UIManager::getUI("wuxingui"));
    view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(shownModes(*view), std::vector<int>{1});
    EXPECT_EQ(view->titleLabel->text, "同属性");
}

// The element indicator: only the newest monster's pair of pictures shows.
TEST_F(WuXingUITest, TheIndicatorShowsTheNewestMonstersElementAndIgnoresOtherPayloads) {
    // Builds an object whose component names its pictures L1 to L5 and R1 to R5, then adds
    // children with those names for the references to resolve to.
    std::string json = R"({"name": "check", "components": [{"type": "CheckWuXing", "left": [)";
    for (int side = 0; side < 2; ++side) {
        for (int i = 1; i <= 5; ++i) {
            json +=
                "\"" + std::string(side == 0 ? "L" : "R") + std::to_string(i) + "\"" + (i < 5 ? ", " : "");
        }
        // After the left names this closes their list and opens the right one; after the right
        // names it closes the component and opens the children.
        json += side == 0 ? R"(], "right": [)" : "]}], \"children\": [";
    }
    for (int side = 0; side < 2; ++side) {
        for (int i = 1; i <= 5; ++i) {
            // The sum is 1 only for the very first child, so every later one gets a comma in
            // front.
            json += std::string(side + i > 1 ? ", " : "") + R"({"name": ")" + (side == 0 ? "L" : "R") +
                    std::to_string(i) + "\"}";
        }
    }
    json += "]}";
    const auto made = engine::ObjectTemplate::parse(json, "check")->instantiate(nullptr);
    step();
    const auto check = made->getComponent<CheckWuXing>();
    ASSERT_TRUE(check);
    ASSERT_EQ(check->left.size(), 5u);
    // Collects the lit elements, counted from 1, and checks on the way that left and right agree
    // for each.
    const auto shown = [&] {
        std::vector<int> on;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(check->left[i]->activeSelf(), check->right[i]->activeSelf());
            if (check->left[i]->activeSelf()) {
                on.push_back(static_cast<int>(i) + 1);
            }
        }
        return on;
    };
    EXPECT_TRUE(shown().empty());
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::monster_create, 701);
    EXPECT_EQ(shown(), std::vector<int>{3});
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::monster_create, 702);
    EXPECT_EQ(shown(), std::vector<int>{5});

    tests::LogCapture logs;
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::monster_create, 999);
    // The digits match a real row, but the payload is a string and not an int, so it is logged and
    // the display stays on 5.
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::monster_create, std::string("701"));
    EXPECT_EQ(shown(), std::vector<int>{5});
    EXPECT_TRUE(logs.contains("no monster row 999"));
    EXPECT_TRUE(logs.contains("by something other than its int id"));

    engine::GameObject::destroy(made);
    // The listener count is read after a step, once the destroyed object has let go of its
    // subscription.
    step();
    EXPECT_EQ(library::EventCenter::listenerCount(data::GameLogicEventConst::monster_create), 0u);
}

} // namespace
} // namespace screens
