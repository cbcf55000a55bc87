/*
 * Checks the short messages that GameControl shows through the promptui screen. A label is shown,
 * waits at its starting height, rises, and goes back to the pool q, from which the next message
 * takes it. Time moves only through step(), so the step counts in the tests mark the phases of a
 * label's life.
 */
#include "screens/PromptUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "screens/TooltipItem.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class PromptUITest : public flow::GameFixture {
protected:
    // Null until the screen is open; shown() dereferences the result, so a message must have been
    // shown before it is called.
    std::shared_ptr<PromptUI> prompt() {
        const auto screen = library::UIManager::getUI("promptui");
        return screen ? screen->getComponent<PromptUI>() : nullptr;
    }
    // The shown labels, in sibling order.
    std::vector<std::shared_ptr<TooltipItem>> shown() {
        std::vector<std::shared_ptr<TooltipItem>> items;
        for (const auto& item : prompt()->gameObject().getComponentsInChildren<TooltipItem>()) {
            // The prompt's own item is not a message, so it is left out of the counts.
            if (item != prompt()->item) {
                items.push_back(item);
            }
        }
        return items;
    }
    static float y(const std::shared_ptr<TooltipItem>& item) {
        return item->gameObject().getComponent<engine::RectTransform>()->anchoredPosition().y;
    }
};

TEST_F(PromptUITest, AToastWaitsRisesAndReturnsToThePool) {
    start();
    flow::GameControl::showTooltipByKey("adsui_lable7", 0.5f, 0.5f);
    ASSERT_TRUE(prompt());
    auto items = shown();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->label->text, "广告未加载");
    step(14);
    EXPECT_FLOAT_EQ(y(items[0]), -300) << "still waiting";
    step(10);
    EXPECT_GT(y(items[0]), -300);
    step(10);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(prompt()->q.size(), 1u);
    // The label went back to its starting height on its return, so its next use does not begin
    // where the last rise ended.
    EXPECT_FLOAT_EQ(y(items[0]), -300);
}

TEST_F(PromptUITest, ToastsTogetherTakeTheirOwnLabelsAndThePoolIsReused) {
    start();
    for (int i = 0; i < 3; ++i) {
        flow::GameControl::showTooltip("refused " + std::to_string(i), 0.5f, 0.5f);
        step(3);
    }
    // The oldest label is 9 steps old here, still inside the wait of at least 14 steps, so none
    // has gone back yet.
    EXPECT_EQ(shown().size(), 3u);
    step(60);
    EXPECT_EQ(prompt()->q.size(), 3u);
    flow::GameControl::showTooltip("again", 0.5f, 0.5f);
    EXPECT_EQ(prompt()->q.size(), 2u);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->label->text, "again");
}

TEST_F(PromptUITest, ToastsAreDrawnInFrontOfOtherScreens) {
    start();
    flow::GameControl::showTooltip("first", 0, 0.5f);
    // This screen opens after the prompt, so the second message has to move the prompt back to the
    // last child, which is drawn on top.
    library::UIManager::openUI("messagebox");
    flow::GameControl::showTooltip("second", 0, 0.5f);
    const auto& root = library::UIManager::root()->transform();
    EXPECT_EQ(&root.getChild(root.childCount() - 1)->gameObject(), &prompt()->gameObject());
}

} // namespace
} // namespace screens
