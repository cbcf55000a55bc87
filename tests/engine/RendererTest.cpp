/*
 * Draws shapes, textures, triangles and text on a test display, then reads the frame back and
 * checks its pixels. The fixture opens a display for each test and clears it to a known
 * background, so a changed pixel comes from that test's drawing. The renderer is reached through
 * the display that holds it, which is why tests that replace or destroy the display must not keep
 * an earlier reference. Other tests cover PNG files, texture lifetime and text measurement.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Display.h"
#include "engine/render/RenderVertex.h"
#include "engine/render/Texture.h"
#include "tests/support/LanguageSamples.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <vector>

namespace engine {
namespace {

const Color32 kBackground(0, 0, 0);

// Holds the display for one test. A fatal failure in SetUp keeps the test body from running, so
// the bodies can use the display without checking it.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = tests::openTestDisplay(96, 64);
        ASSERT_NE(display, nullptr);
        renderer().clear(Color(kBackground));
    }

    // Looked up through the display on each call, so it stays right after a test swaps the
    // display. It must not be called between a reset and the next successful open.
    Renderer& renderer() { return display->renderer(); }

    struct Probe {
        const char* name;
        int x;
        int y;
        Color32 expected;
    };
    // Reads the frame once and checks the probes without stopping, so one run lists every wrong
    // pixel. The assertion on the frame leaves only this helper, not the calling test.
    void expectPixels(const std::vector<Probe>& probes) {
        const SurfaceHandle frame = renderer().readPixels();
        ASSERT_NE(frame, nullptr);
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(tests::pixelAt(*frame, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
        }
    }

    std::unique_ptr<Display> display;
};

TEST_F(RendererTest, OutlineTracesTheEdgeWhileFillCoversTheInside) {
    const Color32 line(250, 200, 0);
    const Color32 fill(0, 120, 255);
    renderer().drawRect(Rect(10, 10, 20, 20), Color(line));
    // A negative size reaches back from the corner, as Rect defines it.
    renderer().fillRect(Rect(70, 30, -20, -20), Color(fill));
    // A rectangle at 10 with size 20 covers pixels 10 to 29, so the right outline is at 29 and 30
    // is still background. The fill spans 50 to 69 across and 10 to 29 down, since its size of -20
    // reaches back from (70, 30).
    expectPixels({
        {"outline left edge", 10, 20, line},
        {"outline right edge", 29, 20, line},
        {"outline top edge", 20, 10, line},
        {"outline bottom edge", 20, 29, line},
        {"outline inside", 20, 20, kBackground},
        {"left of outline", 9, 20, kBackground},
        {"right of outline", 30, 20, kBackground},
        {"fill corner", 50, 10, fill},
        {"fill inside", 60, 20, fill},
        {"fill far corner", 69, 29, fill},
        {"past fill", 70, 20, kBackground},
    });
}

TEST_F(RendererTest, TranslucentColoursBlendOverWhatIsThere) {
    renderer().fillRect(Rect(0, 0, 10, 10), Color(1.0f, 1.0f, 1.0f, 0.5f));
    const SurfaceHandle frame = renderer().readPixels();
    ASSERT_NE(frame, nullptr);
    const Color32 half = tests::pixelAt(*frame, 5, 5);
    // Half of white over black is 127.5, so either rounding is accepted.
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_NEAR(half.g, 128, 1);
}

TEST_F(RendererTest, TextureFromPixelsDrawsThosePixelsScaledCroppedAndTinted) {
    const Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    // Rows run from the top: red and green above, blue and white below.
    const std::array<Color32, 4> pixels{red, green, blue, white};
    const auto texture = Texture::fromPixels(renderer(), 2, 2, pixels.data());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    // Each texture pixel becomes a 10 by 10 block, and the probes at 5 and 15 sit in the middle of
    // the blocks, away from their edges.
    renderer().drawTexture(*texture, Rect(0, 0, 20, 20));
    const Rect topRight(1, 0, 1, 1);
    // The source rectangle counts texture pixels, so (1, 0) with size 1 picks out the green one
    // alone.
    renderer().drawTexture(*texture, Rect(30, 0, 10, 10), &topRight);
    const Rect bottomRight(1, 1, 1, 1);
    // The tint multiplies the texture: white times (1, 0.5, 0) gives 255, 127.5 rounded to 128,
    // and 0.
    renderer().drawTexture(*texture, Rect(50, 0, 10, 10), &bottomRight, Color(1.0f, 0.5f, 0.0f));
    expectPixels({
        {"top left", 5, 5, red},
        {"top right", 15, 5, green},
        {"bottom left", 5, 15, blue},
        {"bottom right", 15, 15, white},
        {"cropped to one pixel", 35, 5, green},
        {"tinted white", 55, 5, Color32(255, 128, 0)},
    });
}

TEST_F(RendererTest, TexturesAreMadeInTheRenderersFormatAndKnowWhetherTheyAreOpaque) {
    const Color32 solid(10, 200, 30);
    const Color32 seeThrough(10, 200, 30, 100);
    const std::array<Color32, 2> opaquePixels{solid, solid};
    // One translucent pixel is enough to make the whole texture count as not opaque.
    const std::array<Color32, 2> softPixels{solid, seeThrough};
    const auto opaque = Texture::fromPixels(renderer(), 2, 1, opaquePixels.data());
    const auto soft = Texture::fromPixels(renderer(), 2, 1, softPixels.data());
    ASSERT_NE(opaque, nullptr);
    ASSERT_NE(soft, nullptr);
    Uint32 format = 0;
    SDL_QueryTexture(opaque->native(), &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, renderer().textureFormat());
    EXPECT_TRUE(opaque->opaque());
    EXPECT_FALSE(soft->opaque());

    // Drawn over white, the opaque one covers it (copied without blending) and keeps its
    // colour exactly; the translucent pixel still blends, as does a faded opaque texture.
    renderer().fillRect(Rect(0, 0, 96, 64), Color::white());
    renderer().drawTexture(*opaque, Rect(0, 0, 20, 10));
    renderer().drawTexture(*soft, Rect(30, 0, 20, 10));
    renderer().drawTexture(*opaque, Rect(60, 0, 20, 10), nullptr, Color(1, 1, 1, 0.5f));
    const SurfaceHandle frame = renderer().readPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(tests::pixelAt(*frame, 5, 5), solid);
    // The probe at x = 45 falls in the second, translucent pixel. With alpha 100 its red is about
    // 10 * 0.39 + 255 * 0.61 = 159; copied without blending it would stay 10. The faded texture
    // below gives about 132 in the same way.
    EXPECT_GT(tests::pixelAt(*frame, 45, 5).r, 100) << "blended with the white beneath";
    EXPECT_GT(tests::pixelAt(*frame, 65, 5).r, 100) << "faded, so blended";
}

TEST_F(RendererTest, ScreenAlignedTrianglePairsDrawAsTheirRectangleMirroredAndTinted) {
    const Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    const std::array<Color32, 4> pixels{red, green, blue, white};
    const auto texture = Texture::fromPixels(renderer(), 2, 2, pixels.data());
    ASSERT_NE(texture, nullptr);
    const Color32 tint(255, 255, 255);
    // Left to right mirrored: u runs from 1 at the left edge to 0 at the right.
    const std::array<RenderVertex, 4> quad = {
        RenderVertex{{0, 0}, tint, {1, 0}}, RenderVertex{{20, 0}, tint, {0, 0}},
        RenderVertex{{20, 20}, tint, {0, 1}}, RenderVertex{{0, 20}, tint, {1, 1}}};
    const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    // The mirrored u puts the right half of the texture on the left, so green is expected at the
    // top left and red at the top right.
    renderer().drawGeometry(texture.get(), quad, indices);
    // A flat translucent strip of two triangles: the shared diagonal is blended once, no seam.
    const Color32 half(255, 255, 255, 128);
    // The corners are slanted so that this shape does not line up with the screen and cannot be
    // drawn as a plain rectangle. Its two triangles meet along the line from (40, 0) to (76, 40).
    const std::array<RenderVertex, 4> flat = {
        RenderVertex{{40, 0}, half, {}}, RenderVertex{{80, 4}, half, {}}, RenderVertex{{76, 40}, half, {}},
        RenderVertex{{36, 36}, half, {}}};
    renderer().drawGeometry(nullptr, flat, indices);
    const SurfaceHandle frame = renderer().readPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(tests::pixelAt(*frame, 5, 5), green);
    EXPECT_EQ(tests::pixelAt(*frame, 15, 5), red);
    EXPECT_EQ(tests::pixelAt(*frame, 5, 15), white);
    EXPECT_EQ(tests::pixelAt(*frame, 15, 15), blue);
    // White at alpha 128 over black gives 128. A pixel blended by both triangles would read about
    // 192 and one missed by both 0, far outside the tolerance. The range stops short of the
    // diagonal's ends.
    for (int i = 2; i < 35; ++i) {
        SCOPED_TRACE(i);
        // Along the diagonal from (40, 0) to (76, 40) and beside it.
        const int x = 40 + i * 36 / 40;
        EXPECT_NEAR(tests::pixelAt(*frame, x, i).r, 128, 2);
        EXPECT_NEAR(tests::pixelAt(*frame, x + 3, i).r, 128, 2);
    }
}

TEST_F(RendererTest, PngRoundTripsAndBadFilesAreRefusedWithALogLine) {
    tests::TempDir dir;
    renderer().fillRect(Rect(0, 0, 96, 64), Color(Color32(10, 20, 30)));
    ASSERT_TRUE(display->saveScreenshot(dir.path() / "frame.png"));
    const auto loaded = Texture::loadPng(renderer(), dir.path() / "frame.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 96);
    EXPECT_EQ(loaded->height(), 64);

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(dir.path() / "notes.png") << "not an image";
    struct Case {
        const char* name;
        const char* file;
        const char* logged;
    };
    for (const Case& c : {Case{"missing", "missing-tower.png", "missing-tower.png"},
                          Case{"not a PNG", "notes.png", "not a PNG"}}) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so the count below covers just this one load.
        tests::LogCapture log;
        EXPECT_EQ(Texture::loadPng(renderer(), dir.path() / c.file), nullptr);
        // Exactly one line must name the file: silence would hide the failure, and a second line
        // would repeat it.
        EXPECT_EQ(log.count(c.file), 1u);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(RendererTest, TextureThatOutlivesItsRendererIsReleasedSafely) {
    const Color32 pixel(1, 2, 3);
    auto texture = Texture::fromPixels(renderer(), 1, 1, &pixel);
    ASSERT_NE(texture, nullptr);
    // Destroying the display takes its renderer with it while the texture object is still held,
    // the order this test is about.
    display.reset();
    // SDL freed the texture with its renderer; destroying it again would read freed memory,
    // which SDL reports as an invalid texture.
    SDL_ClearError();
    // The error text was cleared just before, so whatever SDL reports afterwards stems from this
    // release.
    texture.reset();
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST_F(RendererTest, TextInEveryLanguageDrawsInsideTheSizeItReports) {
    for (const tests::LanguageSample& sample : tests::kLanguageSamples) {
        SCOPED_TRACE(sample.language);
        // Cleared for each sample, otherwise pixels left by the previous language would pass as
        // lit.
        renderer().clear(Color(kBackground));
        const Vector2 measured = renderer().measureText(sample.text, 12);
        const Vector2 drawn = renderer().drawText(sample.text, Vector2(0, 0), 12, Color::white());
        EXPECT_GT(drawn.x, 0.0f);
        // The comparison is exact, so layout code can measure first and rely on the drawn text
        // taking the same room.
        EXPECT_EQ(measured, drawn);
        // Some pixel of the reported box is lit.
        const SurfaceHandle frame = renderer().readPixels();
        ASSERT_NE(frame, nullptr);
        bool lit = false;
        // The reported box may be larger than the 96 by 64 frame, so the scan is cut to the frame
        // and does not read outside it.
        for (int y = 0; y < std::min<int>(drawn.y, frame->h) && !lit; ++y) {
            for (int x = 0; x < std::min<int>(drawn.x, frame->w) && !lit; ++x) {
                lit = tests::pixelAt(*frame, x, y) != kBackground;
            }
        }
        EXPECT_TRUE(lit);
    }
    // Empty text takes no room at all, not even the height of a line.
    EXPECT_EQ(renderer().drawText("", Vector2(0, 0), 12, Color::white()), Vector2(0, 0));
}

TEST_F(RendererTest, GlyphsOfOneLineFromDifferentFontsShareItsBaseline) {
    // Reset first so that the old display is gone before the new one opens; a plain assignment
    // would have both alive for a moment.
    display.reset();
    display = tests::openTestDisplay(400, 120);
    ASSERT_NE(display, nullptr);
    renderer().clear(Color(kBackground));
    // The Thai letter comes from a Thai font; the digit, like the ideograph, from a taller CJK font.
    constexpr int kLeft = 10;
    renderer().drawText("ก1金", Vector2(kLeft, 10), 48, Color::white());
    const int thaiEnd = kLeft + static_cast<int>(renderer().measureText("ก", 48).x);
    // The digit's width is the difference between measuring it with the ideograph and measuring
    // the ideograph alone, and it is added to where the Thai letter ends.
    const int digitEnd =
        thaiEnd + static_cast<int>(renderer().measureText("1金", 48).x - renderer().measureText("金", 48).x);
    const SurfaceHandle frame = renderer().readPixels();
    ASSERT_NE(frame, nullptr);
    // Text is white on black, so red alone tells brightness. The threshold leaves out the faint
    // pixels of smoothed edges, which would blur where a glyph ends.
    const auto lit = [](Color32 p) {
        return p.r > 128;
    };
    // Neither the Thai letter nor the digit reaches below the baseline, so the lowest lit row in
    // its columns marks the baseline of each.
    const int thai = tests::lowestRowWhere(*frame, kLeft, thaiEnd, lit);
    const int digit = tests::lowestRowWhere(*frame, thaiEnd, digitEnd, lit);
    // The text starts at y = 10, so a baseline at row 0 or above is impossible and must not pass
    // as a match.
    ASSERT_GT(thai, 0);
    EXPECT_NEAR(thai, digit, 1);
}

// Apart from opening the display, only the saving of the picture is asserted here; whether the
// scripts look right is left to a person viewing it.
TEST_F(RendererTest, WritesTheLanguageGalleryForAReviewerToLookAt) {
    constexpr int kLine = 40;
    display.reset();
    // One row of 40 pixels per sample plus 20 leaves a margin of 10 above the first row and below
    // the last.
    display = tests::openTestDisplay(900, kLine * static_cast<int>(tests::kLanguageSamples.size()) + 20);
    ASSERT_NE(display, nullptr);
    renderer().clear(Color(Color32(250, 246, 236)));
    float y = 10;
    for (const tests::LanguageSample& sample : tests::kLanguageSamples) {
        renderer().drawText(sample.language, Vector2(10, y), 20, Color(Color32(150, 60, 40)));
        renderer().drawText(sample.text, Vector2(80, y), 24, Color(Color32(30, 30, 40)));
        y += kLine;
    }
    // Beside the test executable in the build tree.
    EXPECT_TRUE(display->saveScreenshot("text-gallery.png"));
}

} // namespace
} // namespace engine
