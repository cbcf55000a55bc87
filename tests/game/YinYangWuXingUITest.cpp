/*
 * Runs the battle's yin-yang and element widget against a clock the tests set by hand. The time
 * has to be set before the battle opens, because the first display is taken from it; later changes
 * show only at the next periodic refresh, which the tests reach by running frames. The remaining
 * tests cover the opening toast, the bonus text format and the tap that changes the widget's
 * scale.
 */
#include "screens/battle/YinYangWuXingUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/BattleLeftSideFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class YinYangWuXingUITest : public BattleLeftSideFixture {
protected:
    void at(int hour, int minute = 0) {
        clock->local.hour = hour;
        clock->local.minute = minute;
    }
    // Counts 30 frames to the second and drops any fraction, so 9.9 seconds are 297 frames.
    void frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            frame();
        }
    }
    // The marker stands on the element's picture, the badge 40 under it.
    static void expectElement(const YinYangWuXingUI& ui, int e) {
        // Elements count from 1. The picture's position is read from the widget itself, so the
        // check holds for any layout.
        const engine::Vector2 picture = ui.wuxing[static_cast<std::size_t>(e - 1)]->anchoredPosition();
        EXPECT_TRUE(tests::VectorNear(ui.selectWuxing->anchoredPosition(), picture, 1e-4f));
        EXPECT_TRUE(tests::VectorNear(ui.wuxingjiacheng->anchoredPosition(), picture - engine::Vector2{0, 40},
                                      1e-4f));
    }
};

// Noon is all yin by the day's curve, 06:00 a quarter turn; 12:00 is the hour of fire (4), 16:00
// of metal (1).
TEST_F(YinYangWuXingUITest, TheGaugeFollowsTheTimeOfDayAndRefreshesEveryTenSeconds) {
    at(12);
    openBattle();
    const auto ui = widget<YinYangWuXingUI>();
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->wuxing.size(), 5u);
    EXPECT_NEAR(ui->yang->fillAmount(), 0.0f, 1e-6f);
    EXPECT_NEAR(ui->yin->fillAmount(), 1.0f, 1e-6f);
    expectElement(*ui, 4);
    EXPECT_EQ(ui->yinText->text, "<color=#930000>0%</color>");
    EXPECT_EQ(ui->yangText->text, "<color=#930000>0%</color>");

    // The gauge must still show noon after 297 frames. The hour then moves on to 16, and 9 more
    // frames pass the 300 of a full ten seconds, so the refresh shows 16:00 and 06:00 is never
    // displayed.
    at(6);
    frames(9.9f);
    EXPECT_NEAR(ui->yin->fillAmount(), 1.0f, 1e-6f) << "not before ten seconds";
    at(16);
    frames(0.3f);
    // 0.8660254 is the sine of 120 degrees, which is 16/24 of a half turn; noon at 12/24 gives 90
    // degrees and a full 1. Yang takes the rest, about 0.134.
    EXPECT_NEAR(ui->yin->fillAmount(), 0.8660254f, 1e-5f);
    EXPECT_NEAR(ui->yang->fillAmount(), 1 - 0.8660254f, 1e-5f);
    expectElement(*ui, 1);
}

TEST_F(YinYangWuXingUITest, TheBattleOpensWithTheHoursElementInAToast) {
    at(16);
    openBattle();
    frames(3.3f);
    // The literal pins the wording first, so the toast can then be compared with greeting()
    // itself.
    EXPECT_EQ(YinYangWuXingUI::greeting(), "此时元素1当令，阳0%，阴0%");
    EXPECT_EQ(tests::shownToasts(), std::vector<std::string>{YinYangWuXingUI::greeting()});
}

TEST_F(YinYangWuXingUITest, BonusesReadGreenAboveZeroAndDarkRedOtherwise) {
    EXPECT_EQ(YinYangWuXingUI::bonusText(0.15f), "<color=#08FA2B>+15%</color>");
    // Zero takes the dark red and has no plus sign.
    EXPECT_EQ(YinYangWuXingUI::bonusText(0.0f), "<color=#930000>0%</color>");
    EXPECT_EQ(YinYangWuXingUI::bonusText(-0.2f), "<color=#930000>-20%</color>");
}

TEST_F(YinYangWuXingUITest, ATapDoublesTheIndicatorAndTheNextRestoresIt) {
    openBattle();
    const auto ui = widget<YinYangWuXingUI>();
    ASSERT_TRUE(ui);
    engine::PointerEventData tap;
    ui->OnPointerClick(tap);
    // The tolerance is zero, so the scale must be exactly 2 and then exactly 1 again.
    EXPECT_TRUE(tests::VectorNear(ui->transform().localScale(), {2, 2, 2}, 0));
    ui->OnPointerClick(tap);
    EXPECT_TRUE(tests::VectorNear(ui->transform().localScale(), {1, 1, 1}, 0));
}

} // namespace
} // namespace screens
