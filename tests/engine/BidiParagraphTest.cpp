/*
 * Splits paragraphs of mixed writing direction into runs and checks their order on screen from
 * left to right. Each table row is decoded to code points, laid out by BidiParagraph, and its runs
 * are cut back out of the UTF-8 source for comparison. Run positions count code points while the
 * strings count bytes, so an offset table translates between the two.
 */
#include "engine/render/BidiParagraph.h"

#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The text stays in reading order even for a right-to-left run; only the order of runs is visual.
struct Shown {
    std::string text;
    bool rightToLeft;

    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages in place of a raw byte
// dump.
void PrintTo(const Shown& s, std::ostream* out) {
    *out << '"' << s.text << '"' << (s.rightToLeft ? " rtl" : " ltr");
}

// Byte offset of each code point of `utf8`, and the end.
std::vector<std::size_t> offsets(const std::string& utf8) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character, so only the others start one.
        // For "aé", where é takes two bytes, the result is 0, 1 and the end, 3.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            at.push_back(i);
        }
    }
    // The extra entry lets a run that ends with the text look up its end like any other.
    at.push_back(utf8.size());
    return at;
}

TEST(BidiParagraphTest, RunsOfALineStandInTheOrderTheyAreRead) {
    struct Case {
        const char* name;
        std::string paragraph;
        TextDirection direction;
        std::size_t lineEnd; // in characters; the whole paragraph when 0
        bool rightToLeft;
        std::vector<Shown> shown; // left to right
    };
    // Digits do not set the direction: the first letter does, and without letters the paragraph
    // reads left to right. Inside Arabic text a number keeps its own left-to-right run, so the 12
    // that is read last stands leftmost. In the last row, 10 characters cover the Arabic word, a
    // space, "abc" and the space after it; that final space takes the paragraph's direction and
    // moves to the left edge.
    const std::vector<Case> cases = {
        {"latin", "Wave 12", TextDirection::Auto, 0, false, {{"Wave 12", false}}},
        {"thai with a latin digit", "หักชีวิต: 1", TextDirection::Auto, 0, false, {{"หักชีวิต: 1", false}}},
        {"arabic label and its word", "الصحة: منخفض", TextDirection::Auto, 0, true, {{"الصحة: منخفض", true}}},
        {"arabic label and a number",
         "الحياة المفقودة: 12",
         TextDirection::Auto,
         0,
         true,
         {{"12", false}, {"الحياة المفقودة: ", true}}},
        {"two numbers in an arabic sentence",
         "المرحلة 3 من 12",
         TextDirection::Auto,
         0,
         true,
         {{"12", false}, {" من ", true}, {"3", false}, {"المرحلة ", true}}},
        {"arabic word in a latin sentence",
         "wave 12 مرحبا now",
         TextDirection::Auto,
         0,
         false,
         {{"wave 12 ", false}, {"مرحبا", true}, {" now", false}}},
        {"the first letter decides",
         "12 مرحبا go",
         TextDirection::Auto,
         0,
         true,
         {{"go", false}, {" مرحبا ", true}, {"12", false}}},
        {"no letter reads left to right", "12/30", TextDirection::Auto, 0, false, {{"12/30", false}}},
        {"brackets follow their content", "(مرحبا)", TextDirection::Auto, 0, true, {{"(مرحبا)", true}}},
        {"a chosen direction", " : ", TextDirection::RightToLeft, 0, true, {{" : ", true}}},
        {"a space ending a line goes to its far end",
         "مرحبا abc def",
         TextDirection::Auto,
         10,
         true,
         {{" ", true}, {"abc", false}, {"مرحبا ", true}}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(c.name);
        const std::vector<char32_t> text = decodeUtf8(c.paragraph);
        const BidiParagraph paragraph(text, c.direction);
        EXPECT_EQ(paragraph.rightToLeft(), c.rightToLeft);
        const std::vector<std::size_t> at = offsets(c.paragraph);
        std::vector<Shown> shown;
        for (const BidiParagraph::Run& run :
             paragraph.visualRuns(0, c.lineEnd == 0 ? text.size() : c.lineEnd)) {
            // run.end is exclusive, so the difference of the two offsets is the run's length in
            // bytes.
            shown.push_back(
                {c.paragraph.substr(at[run.begin], at[run.end] - at[run.begin]), run.rightToLeft});
        }
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
} // namespace engine
