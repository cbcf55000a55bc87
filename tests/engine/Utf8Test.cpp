/*
 * Checks the UTF-8 decoder on valid and broken bytes, and that encoding undoes decoding for valid
 * text.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8Test, DecodesWellFormedAndReplacesMalformedSequences) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<char32_t> expected;
    };
    // The letters after a hex escape are not hex digits, as an escape swallows all that follow:
    // "\x80a" would be one escape. A broken sequence gives one U+FFFD as a whole, not one per
    // byte, and the character after it survives.
    const std::vector<Case> cases = {
        {"ascii", "Ab", {U'A', U'b'}},
        {"every length", "\u00e9\u6c34\U0001F525", {0xE9, 0x6C34, 0x1F525}},
        {"truncated at the end", "a\xe6\xb0", {U'a', 0xFFFD}},
        {"truncated before ascii", "\xe6\xb0z", {0xFFFD, U'z'}},
        {"stray continuation", "\x80x", {0xFFFD, U'x'}},
        {"overlong slash", "\xc0\xaf", {0xFFFD}},
        {"surrogate", "\xed\xa0\x80", {0xFFFD}},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {0xFFFD}},
        {"bad lead byte", "\xffq", {0xFFFD, U'q'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8(c.input), c.expected);
    }
}

TEST(Utf8Test, EncodingGivesBackWhatWasDecoded) {
    // Only valid text can come back unchanged, since broken bytes become U+FFFD and encode
    // differently.
    for (const std::string text : {"Ab", "\u00e9\u6c34\U0001F525", "الصحة: 12", "หักชีวิต"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    }
}

} // namespace
} // namespace engine
