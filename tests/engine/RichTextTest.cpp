/*
 * Runs marked-up strings through parseRichText and compares the returned runs, text and colour,
 * with a table. A colour tag takes effect when its hex value is valid and a closing tag pairs with
 * it; otherwise its characters stay in the text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The channels of #08FA2B in decimal, scaled to 0..1; kRed is #930000 in the same way, since hex
// 93 is 147.
const Color kGreen(8 / 255.0f, 250 / 255.0f, 43 / 255.0f);
const Color kRed(147 / 255.0f, 0, 0);

TEST(RichTextTest, ColourTagsSplitRunsAndBrokenTagsStayLiteral) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<TextRun> expected;
    };
    // An empty {} is a run without a colour. In "one closed of two" the single close pairs with
    // the inner tag.
    const std::vector<Case> cases = {
        {"plain", "wave 3", {{"wave 3", {}}}},
        {"bare hex", "+<color=#08FA2B>12%</color>!", {{"+", {}}, {"12%", kGreen}, {"!", {}}}},
        {"quoted hex, lower case", "<color='#930000'>-5%</color>", {{"-5%", kRed}}},
        {"double quotes", "<color=\"#08fa2b\">ok</color>", {{"ok", kGreen}}},
        {"nested",
         "<color=#930000>a<color=#08FA2B>b</color>c</color>",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
        {"never closed", "<color=#930000>late", {{"<color=#930000>late", {}}}},
        {"stray close", "a</color>b", {{"a</color>b", {}}}},
        {"not a colour", "<color=#93zz00>x</color>", {{"<color=#93zz00>x</color>", {}}}},
        {"unterminated tag", "<color=#930000 x", {{"<color=#930000 x", {}}}},
        {"other tags untouched", "<b>bold</b> <3", {{"<b>bold</b> <3", {}}}},
        {"one closed of two",
         "<color=#930000><color=#08FA2B>g</color>",
         {{"<color=#930000>", {}}, {"g", kGreen}}},
        {"chinese inside", "金<color=#08FA2B>木</color>", {{"金", {}}, {"木", kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseRichText(c.text), c.expected);
    }
}

} // namespace
} // namespace engine
