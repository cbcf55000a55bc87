/*
 * Checks the conversions of a colour with float channels: to and from hex text, to and from bytes,
 * and to and from hue, saturation and value, along with blending and products. Text and bytes hold
 * 256 steps per channel, so those tests depend on rounding, while the hue tests compare floats
 * with a small tolerance.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, TryParseHtmlReadsTheThreeHexForms) {
    struct Case {
        const char* html;
        bool ok;
        Color32 expected;
    };
    // Three, six or eight digits are accepted, with at most one leading "#". In the short form
    // each digit is doubled, so F80 reads as FF, 88, 00, or 255, 136, 0. Without alpha digits the
    // alpha is 255.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"ff8000", true, {255, 128, 0, 255}},
        {"#8aA452", true, {138, 164, 82, 255}},
        {"#F80", true, {255, 136, 0, 255}},
        {"abc", true, {170, 187, 204, 255}},
        {"#FF800080", true, {255, 128, 0, 128}},
        {"00000000", true, {0, 0, 0, 0}},
        {"", false, {}},
        {"#", false, {}},
        {"#FF80", false, {}},
        {"#FF80000", false, {}},
        {"#FF8000FF00", false, {}},
        {"#GG8000", false, {}},
        {"##FF8000", false, {}},
        {" FF8000", false, {}},
        {"red", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        // Grey is put in first, so a refused text that still wrote to the output would show.
        Color color = Color::gray();
        ASSERT_EQ(Color::TryParseHtml(c.html, color), c.ok);
        EXPECT_EQ(color, c.ok ? Color(c.expected) : Color::gray());
    }
}

TEST(ColorTest, BytesRoundToNearestAndClamp) {
    // 0.5 * 255 is 127.5 and rounds up to 128; 1.5 and -0.2 are outside the range and end at 255
    // and 0.
    EXPECT_EQ(Color32(Color(0.5f, 1.0f / 255.0f, 1.5f, -0.2f)), Color32(128, 1, 255, 0));
    EXPECT_EQ(Color32(Color(0.499f / 255.0f, 0.501f / 255.0f, 0.0f)), Color32(0, 1, 0, 255));
    Color32 bytes{12, 34, 56, 78};
    EXPECT_EQ(Color32(Color(bytes)), bytes);
}

TEST(ColorTest, ToHtmlWritesUpperCaseHex) {
    // 0.5 becomes 128, or 80 in hex, and 0.25 * 255 = 63.75 becomes 64, or 40 in hex.
    Color orange(1.0f, 0.5f, 0.0f, 0.25f);
    EXPECT_EQ(ToHtmlRGB(orange), "FF8000");
    EXPECT_EQ(ToHtmlRGBA(orange), "FF800040");
    EXPECT_EQ(ToHtmlRGBA(Color::clear()), "00000000");
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtml(ToHtmlRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    EXPECT_EQ(ToHtmlRGBA(parsed), "336699CC");
}

TEST(ColorTest, HsvRoundTrips) {
    struct Case {
        const char* name;
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (1, 0, 0.5) it comes to (0 - 0.5) / 6, which is
    // negative and wraps to 11/12. Greys and black have no hue, and zero is expected for them.
    const Case cases[] = {
        {"red", Color::red(), 0.0f, 1.0f, 1.0f},
        {"green", Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {"blue", Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {"magenta side of red", {1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f},
        {"dark teal", {0.1f, 0.4f, 0.4f}, 0.5f, 0.75f, 0.4f},
        {"grey", Color::gray(), 0.0f, 0.0f, 0.5f},
        {"black", Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, 1.0f);
    }
    // A hue of 1 is a whole turn and must give the same colour as 0.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
}

TEST(ColorTest, LerpAndProductsCoverAlpha) {
    // The factor 2 is clamped to 1; without that the alpha would run on to -1.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::clear(), 2.0f), Color::clear());
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(1.0f, 0.5f, 0.25f, 1.0f) * Color(0.5f, 0.5f, 1.0f, 0.0f),
              Color(0.5f, 0.25f, 0.25f, 0.0f));
}

} // namespace
} // namespace engine
