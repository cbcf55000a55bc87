/*
 * Opens the message box through the UI manager and presses its buttons by invoking their click
 * events directly. Whether the dialog is open is asked of the manager, which must still find it
 * while a callback runs and no longer once the click is done. The message comes from the caller
 * and stays as given, while the title and the button label follow the current language.
 */
#include "screens/MessageBoxUI.h"

#include "data/StoreTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens {
namespace {

class MessageBoxUITest : public flow::GameFixture {
protected:
    // While the dialog is open, a further call returns that same one, as the last test relies on.
    std::shared_ptr<MessageBoxUI> open() {
        return library::UIManager::openUI("messagebox")->getComponent<MessageBoxUI>();
    }
};

TEST_F(MessageBoxUITest, ButtonsRunTheirCallbackThenClose) {
    start();
    struct Case {
        const char* name;
        bool ok;
        bool withCallbacks;
        std::vector<std::string> calls;
    };
    for (const Case& c :
         {Case{"ok", true, true, {"ok"}}, Case{"close", false, true, {"close"}},
          Case{"ok without callback", true, false, {}}, Case{"close without", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        // Fresh for each case and captured by reference in both callbacks, which run before the
        // case ends.
        std::vector<std::string> calls;
        const auto box = open();
        std::function<void()> ok;
        std::function<void()> close;
        if (c.withCallbacks) {
            // The dialog is still open while its callback runs.
            ok = [&calls] {
                // The entry depends on whether the manager still finds the dialog: closing before
                // the callback would record "ok after close" and fail against {"ok"}.
                calls.push_back(library::UIManager::getUI("messagebox") ? "ok" : "ok after close");
            };
            close = [&calls] {
                calls.push_back(library::UIManager::getUI("messagebox") ? "close" : "late");
            };
        }
        box->setText("Buy?", ok, close);
        c.ok ? box->okBtn->onClick.invoke() : box->closeBtn->onClick.invoke();
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(library::UIManager::getUI("messagebox"));
        step();
    }
}

TEST_F(MessageBoxUITest, ALanguageSwitchRelabelsTitleAndButtonButKeepsTheMessage) {
    start();
    const auto box = open();
    box->setText("十个钻石？", {}, {});
    step();
    EXPECT_EQ(box->titleText->text, "提示");
    library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
    // The dialog is already open here, so the switch has to rewrite its labels in place.
    library::UIManager::changeLangauge("en");
    EXPECT_EQ(box->titleText->text, "Notice");
    EXPECT_EQ(box->okBtnText->text, "OK");
    EXPECT_EQ(box->showText->text, "十个钻石？");
}

TEST_F(MessageBoxUITest, OpeningAgainReturnsTheSameDialogWithTheNewText) {
    start();
    const auto first = open();
    first->setText("one", {}, {});
    const auto second = open();
    second->setText("two", {}, {});
    // Both names stand for one dialog, so text set through `second` is read back through `first`.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->showText->text, "two");
}

} // namespace
} // namespace screens
