/*
 * Checks a signed distance field built from small painted masks. TestSDF::measure gives each pixel
 * its distance to the nearest pixel of the other kind, positive inside and negative outside, and
 * GenerateSDF rescales those distances into the alpha of a destination texture. DoIt runs the same
 * work on a component's own textures. The masks are tiny, so the expected distances can be worked
 * out by hand.
 */
#include "library/sdf/TestSDF.h"

#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace library {
namespace {

// Only this exact value counts as inside; black and the slightly transparent white used below are
// both outside.
const engine::Color32 kWhite{255, 255, 255, 255};
const engine::Color32 kBlack{0, 0, 0, 255};

// A mask of the `ground` colour with the listed pixels in the `mark` colour.
std::shared_ptr<engine::Texture2D> paint(int width, int height, engine::Color32 ground, engine::Color32 mark,
                                         const std::vector<std::pair<int, int>>& marks) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    // The whole ground is filled first, so the marks painted afterwards are not overwritten.
    texture->setPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(width * height), ground));
    for (const auto& [x, y] : marks) {
        texture->setPixel32(x, y, mark);
    }
    return texture;
}

// Black and white: the listed pixels are the other colour.
std::shared_ptr<engine::Texture2D> mask(int width, int height, bool whiteGround,
                                        const std::vector<std::pair<int, int>>& flipped) {
    return whiteGround ? paint(width, height, kWhite, kBlack, flipped)
                       : paint(width, height, kBlack, kWhite, flipped);
}

float distanceAt(const TestSDF::Field& field, int height, int x, int y) {
    // The field is stored column by column: with height 16 the pixel (2, 3) is at 2 * 16 + 3 = 35.
    // Swapping x and y would go unnoticed on the diagonal.
    return field.pixels[static_cast<std::size_t>(x * height + y)].distance;
}

class TestSDFTest : public tests::EngineFixture {};

TEST_F(TestSDFTest, MeasuresWholePixelsToTheNearestPixelAcross) {
    const engine::Color32 almostWhite{255, 255, 255, 254};
    struct Case {
        const char* name;
        engine::Color32 ground;
        engine::Color32 mark;
        std::vector<std::pair<int, int>> marks;
        int searchDistance;
        int x, y;
        float expected;
    };
    // From (2, 2) to (5, 6) is 3 across and 4 up or down, so the distance is 5. Fractions are cut
    // off: 2.83 gives 2, and the 1.41 from the corner gives 1. Of several marks the nearest
    // counts, so (2, 5) at 3 beats (6, 6) at 5.66 and (9, 2) at 7. If nothing lies within reach,
    // the search distance itself is the result, here 4. The sign tells the side, which is why the
    // last row gives -1.
    const Case cases[] = {
        {"inside, nearest outside 3 right and 4 down", kWhite, kBlack, {{5, 6}, {12, 12}}, 8, 2, 2, 5},
        {"outside, nearest inside 3 left and 4 up", kBlack, kWhite, {{1, 1}, {0, 0}}, 8, 4, 5, -5},
        {"2.83 pixels away is 2", kWhite, kBlack, {{4, 4}}, 8, 2, 2, 2},
        {"the nearest of several", kWhite, kBlack, {{9, 2}, {2, 5}, {6, 6}}, 8, 2, 2, 3},
        {"nothing across within reach", kWhite, kBlack, {{12, 12}}, 4, 2, 2, 4},
        {"at the corner, where the window is clipped", kWhite, kBlack, {{1, 1}}, 8, 0, 0, 1},
        {"white that is not opaque is outside", kWhite, almostWhite, {{3, 2}}, 8, 3, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = paint(16, 16, c.ground, c.mark, c.marks);
        const TestSDF::Field field = TestSDF::measure(*source, 16, 16, c.searchDistance);
        EXPECT_EQ(distanceAt(field, 16, c.x, c.y), c.expected);
    }
}

TEST_F(TestSDFTest, RescalesTheDistancesIntoAlpha) {
    // Inside is the left half: distances 4, 3, 2, 1 | -1, -2, -3, -4 across a row.
    std::vector<std::pair<int, int>> rightHalf;
    // Columns 4 to 7 become black in both rows, so the edge runs between x = 3 and x = 4.
    for (int x = 4; x < 8; ++x) {
        for (int y = 0; y < 2; ++y) {
            rightHalf.emplace_back(x, y);
        }
    }
    const auto source = mask(8, 2, true, rightHalf);
    engine::Texture2D destination(8, 2);
    TestSDF::GenerateSDF(*source, destination, 8);
    // The distance 3 gives 7 / 8 * 255 = 223.1, stored as 223, and -1 gives 3 / 8 * 255 = 95.6,
    // stored as 96, so the result is rounded and not cut off.
    const std::uint8_t expected[] = {255, 223, 191, 159, 96, 64, 32, 0}; // (d + 4) / 8
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        const engine::Color32 pixel = destination.getPixel32(x, 1);
        EXPECT_EQ(pixel.a, expected[x]);
        EXPECT_EQ(pixel.r, 255);
    }
}

TEST_F(TestSDFTest, AFieldWithoutAnEdgeIsAllOneSide) {
    struct Case {
        const char* name;
        bool whiteGround;
        std::uint8_t alpha;
    };
    // All pixels have the same distance here, so the range is 0 and there is nothing to rescale
    // by. Alpha then depends on the side alone: 0 outside, 255 inside.
    const Case cases[] = {{"no white pixel", false, 0}, {"all white", true, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        const auto source = mask(4, 4, c.whiteGround, {});
        engine::Texture2D destination(4, 4);
        // The value 9 is neither of the expected alphas, so a pixel that GenerateSDF did not write
        // would fail the check.
        destination.setPixels32(std::vector<engine::Color32>(16, engine::Color32{9, 9, 9, 9}));
        TestSDF::GenerateSDF(*source, destination, 3);
        EXPECT_TRUE(log.contains("max--->minDistance:0"));
        for (const engine::Color32& pixel : destination.pixels()) {
            EXPECT_EQ(pixel.a, c.alpha);
        }
    }
}

TEST_F(TestSDFTest, ADestinationLargerThanTheSourceSamplesTheFirstPixel) {
    tests::LogCapture log;
    // The only white pixel is (0, 0), with black right beside it. A field pixel that samples it is
    // therefore inside at distance 1.
    const auto source = mask(2, 2, false, {{0, 0}});
    const TestSDF::Field field = TestSDF::measure(*source, 4, 3, 5);
    for (const Pixel& pixel : field.pixels) {
        EXPECT_EQ(pixel.distance, 1);
    }
    // The 4 by 3 field has 12 pixels, and each one logs that it sampled source pixel (0, 0).
    EXPECT_EQ(log.count("sourceXY: 0  ----  0"), 12u);
    EXPECT_TRUE(log.contains("sourceWidth2"));
    EXPECT_TRUE(log.contains("x: 0  ---  2"));
    EXPECT_TRUE(log.contains("isIn:True"));
}

TEST_F(TestSDFTest, DoItFillsTheDestinationAndSaysSo) {
    tests::LogCapture log;
    auto sdf = engine::GameObject::create("sdf")->addComponent<TestSDF>();
    // Neither texture is set yet, so DoIt has to return early, without its closing message.
    sdf->DoIt();
    EXPECT_FALSE(log.contains("结束"));
    sdf->s = mask(4, 4, true, {{3, 3}});
    sdf->d = std::make_shared<engine::Texture2D>(2, 2);
    sdf->serchDistance = 4;
    sdf->DoIt();
    EXPECT_TRUE(log.contains("结束"));
    // This corner is the farthest from the one black pixel at (3, 3), so it has the largest
    // distance and gets full alpha.
    EXPECT_EQ(sdf->d->getPixel32(0, 0).a, 255);
}

} // namespace
} // namespace library
