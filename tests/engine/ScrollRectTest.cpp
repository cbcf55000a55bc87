#include "engine/ui/ScrollRect.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UISystem.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class ScrollRectTest : public tests::UIFixture {
protected:
    // A 200 x 100 view (window 300..500 x 250..350) onto content 200 x 400, pinned at its top.
    void SetUp() override {
        EventSystem::reset();
        auto view = makeRect("view", *canvasObject, {}, {200, 100});
        view->addComponent<Image>();
        view->addComponent<RectMask>();
        auto contentObject = makeRect("content", *view, {}, {200, 400});
        content = contentObject->getComponent<RectTransform>();
        content->setAnchors({0, 1}, {0, 1});
        content->setPivot({0, 1});
        scroll = view->addComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.addListener([this](Vector2 v) { changes.push_back(v); });
        UISystem::updateLayout();
    }
    ~ScrollRectTest() override { EventSystem::reset(); }

    std::shared_ptr<RectTransform> content;
    std::shared_ptr<ScrollRect> scroll;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLengthAndClamps) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 300));
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 150));
    scroll->setVerticalNormalizedPosition(7.0f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(changes.size(), 3u);

    // Moved out of range by code, the next layout pulls it back.
    content->setAnchoredPosition({0, -80});
    UISystem::updateLayout();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    // Content shorter than the view rests at the top, and no event fires without a change.
    changes.clear();
    content->setSizeDelta({200, 60});
    UISystem::updateLayout();
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollRectTest, DragAndWheelMoveTheContentWithinItsBounds) {
    auto item = makeRect("item", content->gameObject(), {100, -25}, {200, 50});
    item->addComponent<Image>();
    int clicks = 0;
    item->addComponent<Button>()->onClick.addListener([&] { ++clicks; });

    // Dragging up by 60 pixels on a button scrolls the list and does not click.
    press({400, 320});
    step();
    move({400, 300});
    step();
    move({400, 260});
    release({400, 260});
    step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 60));
    EXPECT_EQ(clicks, 0);

    // Far past the end stops at the end.
    press({400, 340});
    move({400, 300});
    move({400, -500});
    release({400, -500});
    step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 300));
    EXPECT_TRUE(tests::VectorNear(changes.back(), {0, 0}));

    // Each wheel step towards the player shows the content lower down; away goes back up.
    move({400, 300});
    wheel({0, 2});
    step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 240));
    wheel({0, -1});
    step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 270));
}

} // namespace
} // namespace engine
