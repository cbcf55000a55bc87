#include "screens/battle/PanelPlacement.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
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
    const Vector2 canvas{1280, 720};
    struct Case {
        const char* name;
        Vector2 position;
        Vector2 panel;
        Vector2 expected;
    };
    for (const Case& c : {
             Case{"inside stays", {100, -50}, {300, 200}, {100, -50}},
             Case{"past the right and top edges", {600, 350}, {300, 200}, {490, 260}},
             Case{"past the left and bottom edges", {-900, -400}, {300, 200}, {-490, -260}},
             Case{"a panel as large as the canvas is centred", {200, 100}, {1280, 720}, {0, 0}},
             Case{"a panel larger than the canvas is centred", {200, 100}, {2000, 900}, {0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            tests::VectorNear(PanelPlacement::clampInCanvas(c.position, canvas, c.panel), c.expected, 1e-3f));
    }
}

TEST_F(PanelPlacementTest, PlacesThroughTheMainCamera) {
    auto cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().setPosition({0, 10, 0});
    cameraObject->transform().setEulerAngles({90, 0, 0});
    cameraObject->addComponent<engine::Camera>()->orthographicSize = 5.4f;
    engine::Canvas::setScreenSize({1280, 720});
    auto canvasObject = engine::GameObject::create("Canvas");
    const auto canvas = canvasObject->addComponent<engine::Canvas>();
    auto panelObject = engine::GameObject::create("panel");
    panelObject->transform().setParent(&canvasObject->transform(), false);
    auto& panel = engine::requireRectTransform(*panelObject);
    panel.setSizeDelta({200, 100});

    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {0, 0, 0}));
    EXPECT_TRUE(tests::VectorNear(panel.anchoredPosition(), {0, 0}, 1e-3f)) << "under the camera's centre";
    // 1.5 world units right and up of the centre: 100 pixels each way at 720 / 10.8 per unit.
    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {1.5f, 0, 1.5f}));
    EXPECT_TRUE(tests::VectorNear(panel.anchoredPosition(), {100, 100}, 1e-2f));
    ASSERT_TRUE(PanelPlacement::place(panel, *canvas, {30, 0, -30}));
    EXPECT_TRUE(tests::VectorNear(panel.anchoredPosition(), {540, -310}, 1e-3f)) << "off the screen, clamped";
}

} // namespace
} // namespace screens
