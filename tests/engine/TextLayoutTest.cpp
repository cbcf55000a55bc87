#include "engine/ui/TextLayout.h"

#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every character 10 pixels wide, lines 20 apart.
class FixedMetrics final : public TextMetrics {
public:
    float width(std::string_view utf8) override {
        // Counts decoded characters, not bytes: "金木水" is 9 bytes but 30 pixels wide. A combining
        // mark also counts as 10.
        return 10.0f * static_cast<float>(decodeUtf8(utf8).size());
    }
    float lineHeight() override { return 20.0f; }
};

// Joins segments into lines by their y, so segments of one line must follow one another in the
// result. The start value of -1 differs from the first line's y, which opens the first entry.
std::vector<std::string> linesOf(const TextLayoutResult& r) {
    std::vector<std::string> lines;
    float lastY = -1;
    for (const TextSegment& s : r.segments) {
        if (s.position.y != lastY) {
            lines.emplace_back();
            lastY = s.position.y;
        }
        lines.back() += s.text;
    }
    return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesAndCjkAndTruncatesWholeLines) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 area;
        bool wrap;
        bool truncate;
        std::vector<std::string> lines;
    };
    // The space at a break is left out of the line and its width: "hold the" fits 80 exactly. In a
    // height of 45 two lines take 40 and a third would need 60, so truncation keeps two. The Thai
    // letter with its mark measures 20 in an area of 10, yet stays whole.
    const std::vector<Case> cases = {
        {"fits", "hold the pass", {200, 100}, true, true, {"hold the pass"}},
        {"breaks after spaces", "hold the pass", {80, 100}, true, true, {"hold the", "pass"}},
        {"a long word is cut", "abcdefghij kl", {60, 100}, true, true, {"abcdef", "ghij", "kl"}},
        {"newline always breaks", "a\nb", {200, 100}, false, true, {"a", "b"}},
        {"overflow keeps one line", "hold the pass", {40, 100}, false, true, {"hold the pass"}},
        {"chinese breaks anywhere", "金木水火土阴阳", {30, 100}, true, true, {"金木水", "火土阴", "阳"}},
        {"truncate drops lines below", "aa bb cc dd", {20, 45}, true, true, {"aa", "bb"}},
        {"vertical overflow keeps them", "aa bb cc dd", {20, 45}, true, false, {"aa", "bb", "cc", "dd"}},
        {"too short for one line", "aa", {100, 10}, true, true, {}},
        {"thai marks stay on their letter", "กิน", {10, 100}, true, true, {"กิ", "น"}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutSettings settings;
        settings.wrap = c.wrap;
        settings.truncate = c.truncate;
        const TextLayoutResult r = layoutText({{c.text, {}}}, c.area, settings, metrics);
        EXPECT_EQ(linesOf(r), c.lines);
        // The height covers the kept lines, so it is 0 when none fits.
        EXPECT_EQ(r.size.y, 20.0f * static_cast<float>(c.lines.size()));
    }
}

TEST(TextLayoutTest, AlignsEachLineAndPlacesColourSegmentsAfterTheTextBefore) {
    const Color red = Color::red();
    FixedMetrics metrics;
    TextLayoutSettings settings;
    settings.alignment = TextAnchor::LowerRight;
    const TextLayoutResult r =
        layoutText({{"ab ", {}}, {"cd", red}, {" efg", {}}}, {60, 100}, settings, metrics);
    // Lines "ab cd" (50 wide) and "efg" (30 wide) sit at the bottom right of 60 x 100.
    ASSERT_EQ(r.segments.size(), 3u);
    EXPECT_EQ(r.segments[0].text, "ab ");
    // x is 60 - 50 and y is 100 - 2 * 20. "cd" then starts 30 further right, after "ab " with its
    // space.
    EXPECT_EQ(r.segments[0].position, Vector2(10, 60));
    EXPECT_EQ(r.segments[1].text, "cd");
    EXPECT_EQ(r.segments[1].color, red);
    EXPECT_EQ(r.segments[1].position, Vector2(40, 60));
    EXPECT_EQ(r.segments[2].text, "efg");
    EXPECT_EQ(r.segments[2].position, Vector2(30, 80));

    settings.alignment = TextAnchor::MiddleCenter;
    const TextLayoutResult centred = layoutText({{"abcd", {}}}, {60, 100}, settings, metrics);
    // (60 - 40) / 2 across and (100 - 20) / 2 down.
    EXPECT_EQ(centred.segments[0].position, Vector2(10, 40));
}

TEST(TextLayoutTest, OrdersEachLineAsItIsReadAndStartsRightToLeftParagraphsAtTheRight) {
    const Color green = Color::green();
    const Color red = Color::red();
    struct Placed {
        std::string text;
        // Empty when the run gave no colour of its own.
        std::optional<Color> color;
        Vector2 position;
        bool rightToLeft;

        // Exact comparison of floats works here because the positions are whole numbers.
        bool operator==(const Placed&) const = default;
    };
    struct Case {
        const char* name;
        std::vector<TextRun> runs;
        TextAnchor alignment;
        Vector2 area;
        std::vector<Placed> placed; // left to right, line by line
        // When true, a left alignment means the side where reading starts, so a right-to-left
        // paragraph stands at the right. When false, left stays left.
        bool leftMeansStart = true;
    };
    // Positions add up from the right edge. In the first case the label is 7 characters, so it
    // covers 130 to 200, and the 5-letter word read after it covers 80 to 130. A run can also
    // split by direction: " من 12" gives an Arabic segment and a separate "12" to its left. The
    // centred word sits at (200 - 50) / 2 = 75.
    const std::vector<Case> cases = {
        {"arabic label and its coloured word",
         {{"الصحة: ", {}}, {"منخفض", green}},
         TextAnchor::UpperLeft,
         {200, 100},
         {{"منخفض", green, {80, 0}, true}, {"الصحة: ", {}, {130, 0}, true}}},
        {"arabic label and a latin number",
         {{"الحياة المفقودة: 1", {}}},
         TextAnchor::UpperLeft,
         {200, 100},
         {{"1", {}, {20, 0}, false}, {"الحياة المفقودة: ", {}, {30, 0}, true}}},
        {"coloured number inside an arabic sentence",
         {{"المرحلة ", {}}, {"3", red}, {" من 12", {}}},
         TextAnchor::UpperLeft,
         {200, 100},
         {{"12", {}, {50, 0}, false},
          {" من ", {}, {70, 0}, true},
          {"3", red, {110, 0}, false},
          {"المرحلة ", {}, {120, 0}, true}}},
        {"thai with a coloured digit keeps its order",
         {{"หักชีวิต: ", {}}, {"1", red}},
         TextAnchor::UpperLeft,
         {200, 100},
         {{"หักชีวิต: ", {}, {0, 0}, false}, {"1", red, {100, 0}, false}}},
        {"a centred arabic line stays centred",
         {{"مرحبا", {}}},
         TextAnchor::UpperCenter,
         {200, 100},
         {{"مرحبا", {}, {75, 0}, true}}},
        {"wrapped arabic lines each stand at the right",
         {{"مرحبا مرحبا", {}}},
         TextAnchor::UpperLeft,
         {60, 100},
         {{"مرحبا", {}, {10, 0}, true}, {"مرحبا", {}, {10, 20}, true}}},
        {"a label keeping to its left side",
         {{"مرحبا", {}}},
         TextAnchor::UpperLeft,
         {200, 100},
         {{"مرحبا", {}, {0, 0}, true}},
         false},
        {"each paragraph reads its own way",
         {{"ab\nمرحبا", {}}},
         TextAnchor::UpperLeft,
         {200, 100},
         {{"ab", {}, {0, 0}, false}, {"مرحبا", {}, {150, 20}, true}}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutSettings settings;
        settings.alignment = c.alignment;
        settings.leftMeansStart = c.leftMeansStart;
        std::vector<Placed> placed;
        // Segments are compared in the order returned, so the order within a line is tested as
        // well as the positions.
        for (const TextSegment& s : layoutText(c.runs, c.area, settings, metrics).segments) {
            placed.push_back({s.text, s.color, s.position, s.rightToLeft});
        }
        EXPECT_EQ(placed, c.placed);
    }
}

} // namespace
} // namespace engine
