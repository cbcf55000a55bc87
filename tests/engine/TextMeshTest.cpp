/*
 * Draws text labels in the world and judges them by lit pixels and by the renderer's count of
 * rasterised texts. Labels sit at the origin, the middle of the frame, so the quarters that light
 * up show on which side of the anchor the text lies. The zoom tests change the camera's
 * orthographicSize and draw again.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Renderer.h"
#include "tests/engine/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TextMeshTest : public tests::WorldFixture {
protected:
    // Lit pixels in each quarter of the frame around the origin: left-top, right-top, left-bottom,
    // right-bottom.
    std::array<int, 4> litQuarters() {
        std::array<int, 4> lit{};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (pixel(x, y) != kBackground) {
                    // The row adds 0 or 2 and the column 0 or 1, so a pixel at the lower right
                    // goes to 2 + 1 = 3.
                    ++lit[(y < kSize / 2 ? 0 : 2) + (x < kSize / 2 ? 0 : 1)];
                }
            }
        }
        return lit;
    }
};

TEST_F(TextMeshTest, TheAnchorPlacesTheTextAroundTheOrigin) {
    auto label = flatObject("label", Vector3::zero())->addComponent<TextMesh>();
    label->text = "Wave 12";
    label->pixelSize = 20;
    label->pixelsPerUnit = 10; // two world units tall: 20 screen pixels
    struct Case {
        const char* name;
        TextAnchor anchor;
        std::array<bool, 4> expectLit;
    };
    // The anchor names the point of the text that sits on the origin: with the upper left corner
    // there, the whole text falls in quarter 3.
    const Case cases[] = {
        {"upper left: right and below", TextAnchor::UpperLeft, {false, false, false, true}},
        {"lower right: left and above", TextAnchor::LowerRight, {true, false, false, false}},
        {"middle centre: all round", TextAnchor::MiddleCenter, {true, true, true, true}},
        {"upper centre: below", TextAnchor::UpperCenter, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->anchor = c.anchor;
        draw();
        const auto lit = litQuarters();
        for (int q = 0; q < 4; ++q) {
            // A few pixels of anti-aliasing may spill over the box edge.
            EXPECT_EQ(lit[q] > 10, c.expectLit[q]) << "quarter " << q << " has " << lit[q];
        }
    }
}

TEST_F(TextMeshTest, TextScalesWithTheCameraZoom) {
    auto label = flatObject("label", Vector3::zero())->addComponent<TextMesh>();
    label->text = "HOLD";
    label->pixelSize = 20;
    label->pixelsPerUnit = 10;
    label->anchor = TextAnchor::UpperLeft;
    label->color = Color(0, 1, 0);
    draw();
    // Quarter 3 holds the whole label because its upper left corner is at the origin.
    const int near = litQuarters()[3];
    // Doubling the visible height halves the label on screen in both directions.
    camera->orthographicSize *= 2;
    draw();
    const int far = litQuarters()[3];
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
    EXPECT_LT(far * 2, near) << "half the size each way is about a quarter of the pixels";
}

TEST_F(TextMeshTest, ALabelFollowingAZoomIsRasterisedOnlyAtEachSizeStep) {
    auto label = flatObject("label", Vector3::zero())->addComponent<TextMesh>();
    label->text = "-120";
    label->pixelSize = 24;
    label->pixelsPerUnit = 10;
    const std::size_t before = renderer().cacheStats().textsRasterised;
    // Sixty frames zooming out smoothly, from 24 to 12 pixels on screen.
    for (int frame = 0; frame < 60; ++frame) {
        // The factor runs from 1 to 2. At 1 a unit is 10 pixels, so the 2.4 units of text are 24
        // pixels high; at 2 they are 12.
        camera->orthographicSize = (kSize / 20.0f) * (1.0f + static_cast<float>(frame) / 59.0f);
        draw();
    }
    const std::size_t rasters = renderer().cacheStats().textsRasterised - before;
    // At least two, since one raster stretched over the whole zoom would also pass the upper
    // limit. Nine is eight steps plus the one at the start.
    EXPECT_GE(rasters, 2u);
    EXPECT_LE(rasters, 9u) << "eight steps a doubling, not one raster per whole pixel size";
    const std::size_t settled = renderer().cacheStats().textsRasterised;
    draw();
    draw();
    EXPECT_EQ(renderer().cacheStats().textsRasterised, settled) << "a still camera draws from the cache";
}

} // namespace
} // namespace engine
