/*
 * Draws UI text on a white frame to check two things: that coloured runs in different fonts share
 * a baseline, and that unchanged text is not rasterised again. Labels go on the fixture's canvas,
 * and drawFrame() clears, draws the UI and reads the pixels back. Pure red and pure blue markup
 * let a pixel scan tell the two runs of a label apart.
 */
#include "engine/ui/Text.h"

#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Half covered or more by glyphs of that colour, on white.
bool red(Color32 p) {
    // Red ink on white keeps r at 255 while g and b fall as coverage grows, to about 127 at half.
    // White itself fails on g and b.
    return p.r > 200 && p.g < 128 && p.b < 128;
}
bool blue(Color32 p) {
    return p.b > 200 && p.g < 128 && p.r < 128;
}

class TextTest : public tests::UIFixture {
protected:
    void SetUp() override {
        // The display is as large as the fixture's window, so a scan over kWidth columns covers
        // the full width of the frame.
        display = tests::openTestDisplay(static_cast<int>(kWidth), static_cast<int>(kHeight));
        ASSERT_NE(display, nullptr);
    }
    std::shared_ptr<Text> label(const std::string& text, int px,
                                TextAnchor alignment = TextAnchor::MiddleCenter) {
        auto t = makeRect("label", *canvasObject, {0, 0}, {600, 240})->addComponent<Text>();
        t->text = text;
        t->fontSize = px;
        t->alignment = alignment;
        t->color = Color::black();
        return t;
    }
    SurfaceHandle drawFrame() {
        // The clear to white matters: red() and blue() judge glyph edges by how they blend with
        // white.
        display->renderer().clear(Color::white());
        UISystem::draw(display->renderer());
        return display->renderer().readPixels();
    }

    std::unique_ptr<Display> display;
};

TEST_F(TextTest, ColouredRunsInDifferentFontsStandOnOneBaseline) {
    struct Case {
        const char* name;
        // The chosen letters and digits do not reach below the baseline, so the lowest row of each
        // colour marks where its run stands.
        const char* text;
    };
    // Arabic letters and Latin digits come from fonts of different ascents.
    const std::vector<Case> cases = {
        {"an arabic word and a latin number", "<color=#FF0000>كاد</color> <color=#0000FF>12</color>"},
        {"a latin number and an arabic word", "<color=#0000FF>12</color> <color=#FF0000>كاد</color>"},
        {"a thai word and a latin digit", "<color=#FF0000>กด</color>: <color=#0000FF>1</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = label(c.text, 48);
        const SurfaceHandle frame = drawFrame();
        ASSERT_NE(frame, nullptr);
        const int letters = tests::lowestRowWhere(*frame, 0, static_cast<int>(kWidth), red);
        const int digits = tests::lowestRowWhere(*frame, 0, static_cast<int>(kWidth), blue);
        // Guards against a colour that was not found, which could otherwise let two missing runs
        // compare as equal.
        ASSERT_GT(letters, 0);
        ASSERT_GT(digits, 0);
        // One row of slack for how each font's edges are smoothed.
        EXPECT_NEAR(letters, digits, 1);
        // The label is destroyed and a step run, so the next case's scan does not pick up this
        // one's colours.
        GameObject::destroy(text->gameObjectPtr());
        step();
    }
}

TEST_F(TextTest, AStillRightToLeftCardIsRasterisedOnlyOnce) {
    // Three paragraphs mixing Arabic, Latin digits and Thai with colours, so the one card takes
    // several segments.
    label("<color=#8AA452>منخفض</color> :الصحة\nالحياة المفقودة: <color=#D44C52>12</color>\nหักชีวิต: 1", 24,
          TextAnchor::UpperLeft);
    drawFrame();
    const std::size_t rasters = display->renderer().cacheStats().textsRasterised;
    // Proves that the first frame did rasterise something; otherwise the equal counts below would
    // mean nothing.
    EXPECT_GT(rasters, 0u);
    for (int frame = 0; frame < 3; ++frame) {
        // A step between draws lets the UI update as in a running game, and even so the unchanged
        // text must add no raster.
        step();
        drawFrame();
    }
    EXPECT_EQ(display->renderer().cacheStats().textsRasterised, rasters);
}

} // namespace
} // namespace engine
