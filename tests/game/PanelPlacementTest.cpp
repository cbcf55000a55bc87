/*
 * Checks how a panel is placed next to a point in the world without leaving the canvas. The steps
 * are tested apart first: screen pixels to canvas units, then clamping a rectangle into an area.
 * place() is then run through a real camera and canvas, and the last test measures which part of a
 * widget counts for the clamping. Canvas coordinates have their origin in the centre with y up,
 * whereas screen points start at the top left with y down.
 */
#include "screens/battle/PanelPlacement.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using engine::Vector2;

class PanelPlacementTest : public tests::EngineFixture {};

TEST_F(PanelPlacementTest, ScreenPointsBecomeCanvasUnitsFromTheCentreYUp) {
    struct Case {
        const char* name;
        Vector2 screen;
        Vector2 screenSize;
        Vector2 canvas;
        Vector2 expected;
    };
    // The point is taken as a share of the screen: 1440 / 1920 is 0.75, and (0.75 - 0.5) * 1280
    // gives 320; 270 / 1080 is 0.25, and (0.5 - 0.25) * 720 gives 180. A screen of size zero
    // yields the centre instead of a division by zero.
    for (const Case& c : {
             Case{"the centre", {640, 360}, {1280, 720}, {1280, 720}, {0, 0}},
             Case{"top-left corner", {0, 0}, {1280, 720}, {1280, 720}, {-640, 360}},
             Case{"bottom-right corner", {1280, 720}, {1280, 720}, {1280, 720}, {640, -360}},
             Case{"a larger screen keeps canvas units", {1440, 270}, {1920, 1080}, {1280, 720}, {320, 180}},
             Case{"no screen", {10, 10}, {0, 0}, {1280, 720}, {0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(tests::VectorNear(PanelPlacement::screenToCanvas(c.screen, c.screenSize, c.canvas),
                                      c.expected, 1e-3f));
    }
}

TEST_F(PanelPlacementTest, PanelsStayInsideTheCanvasInCanvasUnits) {
    const engine::Rect canvas{-640, -360, 1280, 720};
    struct Case {
        const char* name;
        Vector2 position;
        Vector2 panel;
        Vector2 expected;
    };
    // The limit is half the canvas less half the panel: 640 - 150 = 490 and 360 - 100 = 260. A
    // panel that fills or exceeds the canvas has no room to move and goes to the centre.
    for (const Case& c : {
             Case{"inside stays", {100, -50}, {300, 200}, {100, -50}},
             Case{"past the right and top edges", {600, 350}, {300, 200}, {490, 260}},
             Case{"past the left and bottom edges", {-900, -400}, {300, 200}, {-490, -260}},
             Case{"a panel as large as the canvas is centred", {200, 100}, {1280, 720}, {0, 0}},
             Case{"a panel larger than the canvas is centred", {200, 100}, {2000, 900}, {0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        // Bounds are given relative to the panel's position, here reaching half its size to each
        // side.
        const engine::Rect centred(c.panel * -0.5f, c.panel);
        EXPECT_TRUE(
            tests::VectorNear(PanelPlacement::clampInArea(c.position, canvas, centred), c.expected, 1e-3f));
    }
}

TEST_F(PanelPlacementTest, PlacesThroughTheMainCamera) {
    auto cameraObject = engine::GameObject::create("Main Camera");
    // The tag is what makes this the main camera that place() looks up.
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().setPosition({0, 10, 0});
    // Turned to look straight down, so world x runs right on the screen and world z runs up.
    cameraObject->transform().setEulerAngles({90, 0, 0});
    cameraObject->addComponent<engine::Camera>()->orthographicSize = 5.4f;
    engine::Canvas::setScreenSize({1280, 720});
    auto canvasObject = engine::GameObject::create("Canvas");
    const auto canvas = canvasObject->addComponent<engine::Canvas>();
    auto panelObject = engine::GameObject::create("panel");
    panelObject->transform().setParent(&canvasObject->transform(), false);
    panelObject->addComponent<engine::Image>();
    auto& panel = engine::requireRectTransform(*panelObject);
    panel.setSizeDelta({200, 100});
    const engine::Rect whole{-640, -360, 1280, 720};

    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {0, 0, 0}, whole));
    EXPECT_TRUE(tests::VectorNear(panel.anchoredPosition(), {0, 0}, 1e-3f)) << "under the camera's centre";
    // 1.5 world units right and up of the centre: 100 pixels each way at 720 / 10.8 per unit.
    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {1.5f, 0, 1.5f}, whole));
    EXPECT_TRUE(tests::VectorNear(panel.anchoredPosition(), {100, 100}, 1e-2f));
    // 30 units are 2000 pixels, far outside. The 200 by 100 panel stops at 640 - 100 = 540 and
    // -(360 - 50) = -310.
    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {30, 0, -30}, whole));
    EXPECT_TRUE(tests::VectorNear(panel.anchoredPosition(), {540, -310}, 1e-3f)) << "off the screen, clamped";
    // The area is 720 - 92 = 628 high, so its top lies at -360 + 628 = 268, and half the panel's
    // height below that is 218.
    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {0, 0, 30}, {-640, -360, 1280, 628}));
    EXPECT_NEAR(panel.anchoredPosition().y, 218, 1e-3f) << "kept under a bar of 92";
}

// A menu is a ring of slots in a larger, undrawn rect: pushed in from an edge, it moves only as far
// as its shown slots need, or its ring would slide over the neighbouring site.
TEST_F(PanelPlacementTest, OnlyWhatAWidgetShowsIsKeptInside) {
    engine::Canvas::setScreenSize({1280, 720});
    auto canvasObject = engine::GameObject::create("Canvas");
    canvasObject->addComponent<engine::Canvas>();
    // Makes a drawn part: it has an Image, while the menu object itself has none, so the menu's
    // 300 by 300 rect must not count.
    const auto part = [](engine::GameObject& parent, const char* name, Vector2 at, Vector2 size) {
        auto object = engine::GameObject::create(name);
        object->transform().setParent(&parent.transform(), false);
        object->addComponent<engine::Image>();
        auto& rect = engine::requireRectTransform(*object);
        rect.setAnchoredPosition(at);
        rect.setSizeDelta(size);
        return object;
    };
    auto menuObject = engine::GameObject::create("menu");
    menuObject->transform().setParent(&canvasObject->transform(), false);
    auto& menu = engine::requireRectTransform(*menuObject);
    menu.setSizeDelta({300, 300});
    const auto top = part(*menuObject, "top", {0, 104}, {84, 84});
    part(*top, "price", {0, -46}, {76, 28});
    part(*menuObject, "left", {-90, 52}, {84, 84})->setActive(false);
    // Growing in from nothing: measured as it will stand.
    menuObject->transform().setLocalScale({0, 0, 1});

    // The top slot spans y 62 to 146. The price sits at 104 - 46 = 58 and spans 44 to 72, so
    // together they cover 44 to 146, a height of 102. The width of 84 is the slot's own; the
    // hidden left slot would have stretched it to x = -132.
    const engine::Rect shown = PanelPlacement::shownBounds(menu);
    EXPECT_TRUE(tests::VectorNear(shown.position(), {-42, 44}, 1e-3f)) << "the price reaches under the slot";
    EXPECT_TRUE(tests::VectorNear(shown.size(), {84, 102}, 1e-3f)) << "the hidden slot does not count";
    const engine::Rect canvas{-640, -360, 1280, 720};
    // The shown right edge is 42 from the menu's position, so x stops at 640 - 42 = 598. The full
    // 300 rect would have pushed it back to 490.
    EXPECT_TRUE(tests::VectorNear(PanelPlacement::clampInArea({630, 0}, canvas, shown), {598, 0}, 1e-3f));
}

} // namespace
} // namespace screens
