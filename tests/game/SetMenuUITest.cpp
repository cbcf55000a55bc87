/*
 * Checks that the pause menu stops the battle and that its pause stays separate from the other
 * reasons to stand still. The level used here counts its steps, so the tests measure whether play
 * really advances instead of trusting IsPause() alone. Closing the menu, an advert ending and
 * focus coming back each lift just their own hold, and play resumes once none is left.
 */
#include "screens/battle/SetMenuUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using flow::GameControl;
using flow::PauseReason;

class SetMenuUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        GameControl::SwitchMap(3);
        step();
        // The cast gives null if the map was built with another level class; the assertion then
        // stops the test before the counter is read.
        level = std::dynamic_pointer_cast<flow::CountingLevel>(GameControl::currentLevel);
        ASSERT_TRUE(level);
    }
    std::shared_ptr<SetMenuUI> openMenu() {
        const auto screen = GameControl::openScreen("setmenuui");
        return screen ? screen->getComponent<SetMenuUI>() : nullptr;
    }
    // A second of play as the start-up object pumps it.
    int stepsInASecond() {
        const int before = level->steps;
        for (int i = 0; i < 30; ++i) {
            pump(kFrame);
        }
        return level->steps - before;
    }

    std::shared_ptr<flow::CountingLevel> level;
};

TEST_F(SetMenuUITest, TheBattleStandsStillWhileTheMenuIsOpenHoweverItCloses) {
    struct Way {
        const char* name;
        void (SetMenuUI::*close)();
        const char* screenAfter;
    };
    for (const Way& way : {Way{"resume", &SetMenuUI::closeFun, "battlemainui"},
                           Way{"restart", &SetMenuUI::restartFun, "battlemainui"},
                           Way{"back", &SetMenuUI::backFun, "mainui"}}) {
        SCOPED_TRACE(way.name);
        // A way out that leaves no level behind needs a fresh map before the next row can open the
        // menu.
        if (!GameControl::currentLevel) {
            GameControl::SwitchMap(3);
        }
        level = std::dynamic_pointer_cast<flow::CountingLevel>(GameControl::currentLevel);
        step();
        const auto menu = openMenu();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(GameControl::IsPause());
        EXPECT_EQ(stepsInASecond(), 0);
        ((*menu).*way.close)();
        // The screens are looked up after a step, which gives the close time to take effect.
        step();
        EXPECT_FALSE(library::UIManager::getUI("setmenuui"));
        EXPECT_FALSE(GameControl::IsPause());
        EXPECT_TRUE(library::UIManager::getUI(way.screenAfter));
        if (GameControl::currentLevel) {
            // Restarting may put a new level in place, and counting on the old one would read 0
            // steps. Without a level, as after going back to the main screen, there is nothing to
            // count.
            level = std::dynamic_pointer_cast<flow::CountingLevel>(GameControl::currentLevel);
            EXPECT_EQ(stepsInASecond(), 30);
        }
    }
}

TEST_F(SetMenuUITest, ButtonsAreBoundAndLabelled) {
    const auto menu = openMenu();
    step();
    EXPECT_EQ(menu->titleText->text, "设置");
    EXPECT_EQ(menu->closeBtnText->text, "继续");
    EXPECT_EQ(menu->backBtnText->text, "菜单");
    EXPECT_EQ(menu->restartBtnText->text, "重新开始");
    menu->closeBtn->onClick.invoke();
    step();
    EXPECT_FALSE(library::UIManager::getUI("setmenuui"));
}

TEST_F(SetMenuUITest, AnAdvertsPauseOutlivesThePauseMenu) {
    GameControl::Pause(PauseReason::Advert);
    // The advert's pause comes first, so closing the menu must remove its own reason and not clear
    // the whole pause.
    openMenu()->closeFun();
    step();
    EXPECT_TRUE(GameControl::IsPause()) << "the advert still covers the battle";
    EXPECT_EQ(stepsInASecond(), 0);
    GameControl::UnPause(PauseReason::Advert);
    EXPECT_EQ(stepsInASecond(), 30);
}

TEST_F(SetMenuUITest, FocusAndTheMenuPauseApart) {
    // Focus is a flag of its own beside the pause reasons. The test lifts the two holds in both
    // orders: first focus returns under an open menu, then the menu closes while focus is away.
    GameControl::isLoseFocus = true;
    const auto menu = openMenu();
    GameControl::isLoseFocus = false;
    EXPECT_EQ(stepsInASecond(), 0) << "focus back, the menu still open";
    GameControl::isLoseFocus = true;
    menu->closeFun();
    step();
    EXPECT_EQ(stepsInASecond(), 0) << "the menu closed, focus still away";
    GameControl::isLoseFocus = false;
    EXPECT_EQ(stepsInASecond(), 30);
}

TEST_F(SetMenuUITest, TheMenuOutlivesAnAdvertsPauseAndTheGeneralOne) {
    const auto menu = openMenu();
    GameControl::Pause(PauseReason::Advert);
    GameControl::UnPause(PauseReason::Advert);
    // Without an argument this lifts the general pause, which must leave the menu's own reason
    // standing.
    GameControl::UnPause();
    EXPECT_TRUE(GameControl::IsPause()) << "only the menu's own close lifts its pause";
    menu->closeFun();
    step();
    EXPECT_FALSE(GameControl::IsPause());
}

} // namespace
} // namespace screens
