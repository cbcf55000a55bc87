/*
 * Checks how the camera is held inside its map limits, how large a ground rectangle it sees, and
 * what returning to the world map resets. A test applies a preset, moves the camera, lets
 * ClampCameraPos correct it and reads the position back.
 */
#include "flow/CameraControl.h"

#include "flow/CameraPreset.h"
#include "flow/GameControl.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

class CameraControlTest : public GameFixture {};

// The limits bound the visible footprint, not the camera point. At 16:9 half the footprint is
// about 4.764 wide, so xMin -26.236 puts the left edge at -31; the 4:3 screen has another
// half-width but the same edge.
TEST_F(CameraControlTest, BattlePresetKeepsTheFootprintInsideTheLimits) {
    struct Case {
        const char* name;
        int width;
        int height;
        float fov;
        float xMin, xMax, zMin, zMax;
    };
    for (const Case& c : {Case{"16:9", 1280, 720, 30, -26.236f, 36.236f, -18.321f, 21.321f},
                          Case{"4:3", 1024, 768, 40, -26.147f, 36.147f, -17.360f, 20.360f}}) {
        SCOPED_TRACE(c.name);
        camera->setScreenSize(c.width, c.height);
        CameraPreset::battle().apply();
        EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-4f);
        for (const engine::Vector3 drag : {engine::Vector3{-100, 10, -100}, engine::Vector3{100, 10, 100}}) {
            camera->transform().setPosition(drag);
            control->ClampCameraPos();
            const engine::Vector3 p = camera->transform().position();
            EXPECT_NEAR(p.x, drag.x < 0 ? c.xMin : c.xMax, 2e-3f);
            EXPECT_NEAR(p.z, drag.z < 0 ? c.zMin : c.zMax, 2e-3f);
            EXPECT_FLOAT_EQ(p.y, 10);
        }
    }
}

TEST_F(CameraControlTest, FootprintOfTheBattleViewAtSixteenByNine) {
    CameraPreset::battle().apply();
    const engine::Rect r = control->getCameraProXZRect();
    EXPECT_NEAR(r.width, 9.527f, 2e-3f);
    EXPECT_NEAR(r.height, 5.359f, 2e-3f);
    EXPECT_NEAR(r.center().x, 0, 1e-3f);
    EXPECT_NEAR(r.center().y, 0, 1e-3f);
}

TEST_F(CameraControlTest, LimitsNarrowerThanTheFootprintPutTheCameraOnOneBound) {
    CameraPreset::worldMap().apply();
    camera->fieldOfView = 30;
    // x limits (0, 0): lower bound 4.76 above upper -4.76.
    for (const float x : {-1.0f, 0.0f, 20.0f}) {
        SCOPED_TRACE(x);
        camera->transform().setPosition({x, 10, 110});
        control->ClampCameraPos();
        // A position under the lower bound goes to the lower bound, here -1 and 0. The 20 is not
        // under it but exceeds the upper bound, so it goes there.
        EXPECT_NEAR(camera->transform().position().x, x < 4.7635f ? 4.7635f : -4.7635f, 1e-3f);
    }
}

TEST_F(CameraControlTest, BackToTheWorldMapSetsItsPoseAndLimits) {
    startGame();
    GameControl::SwitchMap(1);
    // Pose and size are set to odd values, so the expected ones can only come from the way back.
    camera->transform().setPosition({3, 4, 5});
    camera->orthographicSize = 2;
    GameControl::BackMainScenen();
    EXPECT_EQ(camera->transform().position(), (engine::Vector3{0, 10, 0}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_EQ(control->moveHorizontal, (engine::Vector2{0, 0}));
    // Equal ends pin the movement range to one value.
    EXPECT_EQ(control->moveVertical, (engine::Vector2{110, 110}));
    EXPECT_EQ(control->zoom, (engine::Vector2{30, 60}));
}

} // namespace
} // namespace flow
