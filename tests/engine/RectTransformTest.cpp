/*
 * Checks how anchors, pivot, position and size become a local rectangle and window corners, and
 * how window points are mapped back. Layout coordinates have y pointing up, whereas window pixels
 * count down from the top left, so expected bottom corners have the larger y. The fixture supplies
 * the canvas and the helpers that create rectangles and convert canvas points to window points.
 * The tests cover a single rectangle, a canvas scaled to the window, and a child under a scaled
 * parent.
 */
#include "engine/ui/RectTransform.h"

#include "tests/support/MathAssertions.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

class RectTransformTest : public tests::UIFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        std::optional<std::pair<Vector2, Vector2>> offsets; // min and max, applied after the rest
        Rect rect;
        Vector2 bottomLeft, topRight; // window pixels
    };
    // The expected corners assume an 800 by 600 window. Centred: the pivot lands at (400 + 10, 300
    // - 20) = (410, 280), and half of 100 by 50 on either side gives (360, 305) and (460, 255).
    // Stretched: offsets take 10 + 30 off the width and 20 + 40 off the height, leaving 760 by
    // 540. The last case reaches above the window, hence y = -40.
    const std::vector<Case> cases = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         std::nullopt,
         Rect(-50, -25, 100, 50),
         {360, 305},
         {460, 255}},
        {"stretched with offsets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {},
         {},
         std::pair{Vector2(10, 20), Vector2(-30, -40)},
         Rect(-380, -270, 760, 540),
         {10, 580},
         {770, 40}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {100, 40},
         std::nullopt,
         Rect(0, -40, 100, 40),
         {5, 45},
         {105, 5}},
        {"bottom bar stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {-20, 30},
         std::nullopt,
         Rect(-390, 0, 780, 30),
         {10, 590},
         {790, 560}},
        {"pivot at the bottom right",
         {1, 1},
         {1, 1},
         {1, 0},
         {-10, -10},
         {50, 50},
         std::nullopt,
         Rect(-50, 0, 50, 50),
         {740, 10},
         {790, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = makeRect("rect", *canvasObject, {}, {});
        auto& rt = *object->getComponent<RectTransform>();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.position);
        rt.setSizeDelta(c.sizeDelta);
        if (c.offsets) {
            rt.setOffsetMin(c.offsets->first);
            rt.setOffsetMax(c.offsets->second);
            // Both offsets are read back after both were set, which shows that setting the maximum
            // leaves the minimum in place.
            EXPECT_TRUE(tests::VectorNear(rt.offsetMin(), c.offsets->first));
            EXPECT_TRUE(tests::VectorNear(rt.offsetMax(), c.offsets->second));
        }
        // The local rectangle is measured from the pivot, so its origin is minus the pivot times
        // the size: -0.5 * 100 = -50 when centred.
        EXPECT_EQ(rt.rect(), c.rect);
        const auto corners = rt.getWorldCorners();
        EXPECT_TRUE(tests::VectorNear(corners[0], c.bottomLeft));
        EXPECT_TRUE(tests::VectorNear(corners[2], c.topRight));
    }
}

TEST_F(RectTransformTest, CanvasScalesItsReferenceResolutionToTheWindow) {
    struct Case {
        const char* name;
        Vector2 window;
        float match;
        float scale;
    };
    // Match 0 follows the width, 1280 / 1280 = 1, and match 1 the height, 1440 / 720 = 2. Halfway
    // the blend is geometric, the root of 1 * 2, and not the average 1.5.
    const std::vector<Case> cases = {
        {"twice the reference", {2560, 1440}, 0.0f, 2.0f},
        {"taller window, width rules", {1280, 1440}, 0.0f, 1.0f},
        {"taller window, height rules", {1280, 1440}, 1.0f, 2.0f},
        {"taller window, blended", {1280, 1440}, 0.5f, std::sqrt(2.0f)},
        {"narrow window", {640, 720}, 0.0f, 0.5f},
    };
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280, 720};
    // The rectangle is made once, before the loop, so its corners have to follow later changes of
    // window size and match.
    auto corner = makeRect("corner", *canvasObject, {}, {100, 100});
    auto& rt = *corner->getComponent<RectTransform>();
    rt.setAnchors({1, 1}, {1, 1});
    rt.setPivot({1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas::setScreenSize(c.window);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // The canvas size is in layout units: a 1280 by 1440 window at scale 2 is 640 by 720
        // units.
        EXPECT_TRUE(tests::VectorNear(canvas->size(), c.window / c.scale, 1e-3f));
        // The top-right corner stays in the window's corner; the size follows the scale.
        const auto corners = rt.getWorldCorners();
        EXPECT_TRUE(tests::VectorNear(corners[2], {c.window.x, 0}, 1e-3f));
        // Anchor and pivot both sit at the top right, so the rectangle grows left and down: at
        // scale 2 its 100 units reach 200 pixels each way.
        EXPECT_TRUE(tests::VectorNear(corners[0], {c.window.x - 100 * c.scale, 100 * c.scale}, 1e-3f));
    }
}

TEST_F(RectTransformTest, ScaleAndRotationCarryDownAndScreenPointsMapBack) {
    auto parent = makeRect("parent", *canvasObject, {}, {200, 200});
    parent->transform().setLocalScale({2, 2, 1});
    auto child = makeRect("child", *parent, {10, 0}, {20, 10});
    child->transform().setLocalEulerAngles({0, 0, 90});
    const auto& rt = *child->getComponent<RectTransform>();

    // Local (-10, -5) turns a quarter counter-clockwise to (5, -10), moves to (15, -10), doubles.
    EXPECT_TRUE(tests::VectorNear(rt.getWorldCorners()[0], screenOf({30, -20}), 1e-4f));
    Vector2 local;
    // The way back undoes the steps in reverse: (30, -20) halves to (15, -10), loses the child's
    // position to become (5, -10), and turns a quarter clockwise to (-10, -5).
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(rt, screenOf({30, -20}), local));
    EXPECT_TRUE(tests::VectorNear(local, {-10, -5}, 1e-4f));
    // Along the long side (local x), now vertical on screen: 9 units is inside, 11 outside.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(rt, screenOf({20, 18})));
    // Halved by the parent's scale, 22 is 11 units from the child's centre, beyond half its length
    // of 20.
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(rt, screenOf({20, 22})));

    // A zero scale flattens the rectangle to a point and cannot be inverted, so the conversion
    // must report failure instead of dividing by zero.
    parent->transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(rt, screenOf({}), local));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsCountsTheParentsShare) {
    auto parent = makeRect("parent", *canvasObject, {}, {300, 100});
    auto child = makeRect("child", *parent, {}, {});
    auto& rt = *child->getComponent<RectTransform>();
    // Anchors come first because the size setters work from the anchors in force when they are
    // called.
    rt.setAnchors({0, 0}, {0.5f, 1});
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    // The anchors already give the child half of 300 and the whole of 100. The size delta holds
    // only the difference: 200 - 150 = 50 and 40 - 100 = -60.
    EXPECT_EQ(rt.sizeDelta(), Vector2(50, -60));
    EXPECT_EQ(rt.rect().size(), Vector2(200, 40));
}

} // namespace
} // namespace engine
