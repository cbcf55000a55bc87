/*
 * Checks how FontLibrary picks fonts for real texts, with SDL running and the fonts installed on
 * the machine. fontFor gives one font for a whole text, while fontRuns splits a decoded text into
 * stretches that each have their own font. The tests ask for glyph coverage, for stable choices
 * that do not depend on earlier requests, and for a single log line when no font has a character.
 * Captured logs show what the returned fonts alone cannot.
 */
#include "engine/render/FontLibrary.h"

#include "engine/platform/SdlContext.h"
#include "engine/render/Utf8.h"
#include "tests/support/LanguageSamples.h"
#include "tests/support/LogCapture.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    // The SDL context comes first and a failure stops the test here with its error text, before
    // any font is requested.
    void SetUp() override {
        std::string error;
        sdl = SdlContext::create(false, error);
        ASSERT_NE(sdl, nullptr) << error;
        fonts = std::make_unique<FontLibrary>();
    }
    // Releases the fonts while sdl still exists, since open fonts must not outlive the library
    // that opened them.
    void TearDown() override { fonts.reset(); }

    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
};

TEST_F(FontLibraryTest, EveryLanguageGetsAFontWithAllItsGlyphs) {
    for (const tests::LanguageSample& sample : tests::kLanguageSamples) {
        SCOPED_TRACE(sample.language);
        TTF_Font* font = fonts->fontFor(sample.text, 24);
        ASSERT_NE(font, nullptr);
        // TTF_SizeUTF8 also succeeds for missing glyphs, measuring a placeholder box instead, so
        // each code point is asked for by itself.
        for (char32_t cp : decodeUtf8(sample.text)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
        }
        int width = 0;
        int height = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, sample.text, &width, &height), 0);
        EXPECT_GT(width, 0);
    }
}

TEST_F(FontLibraryTest, SameFileAndSizeShareOneOpenFontAcrossScripts) {
    // Noto Sans CJK also covers Latin, so a later Chinese line must not disturb the Latin choice.
    TTF_Font* latin = fonts->fontFor("Wave", 20);
    TTF_Font* chinese = fonts->fontFor("波次", 20);
    EXPECT_EQ(fonts->fontFor("Gold", 20), latin);
    EXPECT_EQ(fonts->fontFor("金币", 20), chinese);
    // The size is part of what identifies an open font: the same Latin text style at 32 must not
    // reuse the one opened at 20.
    EXPECT_NE(fonts->fontFor("Gold", 32), latin);
}

TEST_F(FontLibraryTest, EveryGlyphComesFromAFontThatHasIt) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t fonts; // how many times the font changes along the text, plus one
    };
    // Runs are counted by font, not by script. Thai, digits, Thai makes three because the Thai
    // font lacks the digits, while the Arabic label stays whole because its font has the digit 1.
    const std::vector<Case> cases = {
        {"latin", "Life cost: 1", 1},
        {"thai label with a latin digit", "หักชีวิต: 1", 2},
        {"thai marks stay on their letters", "ต่ำ 12 ต่ำ", 3},
        {"arabic label with a latin digit", "الحياة المفقودة: 1", 1},
        {"chinese with latin digits", "波次 12/30", 1},
        {"thai within latin", "Wave ด่าน 3", 3},
    };
    tests::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run's begin and end index this vector of code points, not the bytes of the UTF-8
        // string.
        const std::vector<char32_t> text = decodeUtf8(c.text);
        const std::vector<FontLibrary::FontRun> runs = fonts->fontRuns(text, 24);
        ASSERT_EQ(runs.size(), c.fonts);
        // Each run must begin where the last one ended and the last must end at the text's end, so
        // no character is skipped or drawn twice.
        std::size_t at = 0;
        for (const FontLibrary::FontRun& run : runs) {
            EXPECT_EQ(run.begin, at);
            for (std::size_t i = run.begin; i < run.end; ++i) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(run.font, text[i]))
                    << "U+" << std::hex << static_cast<unsigned>(text[i]);
            }
            at = run.end;
        }
        EXPECT_EQ(at, text.size());
    }
    // Splitting must have found a font for each character, without the fallback that logs this
    // message.
    EXPECT_EQ(log.count("no installed font has"), 0u);
}

TEST_F(FontLibraryTest, TextsOfOneScriptShareAFontWhateverTheirPunctuation) {
    // One Thai font has the colon, the other does not: a label and its coloured word must not mix them.
    for (const auto& texts : {std::vector<const char*>{"พลังชีวิต: ", "สูง", "หักชีวิต: 1"},
                              std::vector<const char*>{"الصحة: ", "منخفض", "الحياة المفقودة: 1"}}) {
        SCOPED_TRACE(texts.front());
        TTF_Font* first = fonts->fontFor(texts.front(), 24);
        ASSERT_NE(first, nullptr);
        for (const char* text : texts) {
            EXPECT_EQ(fonts->fontFor(text, 24), first) << text;
        }
    }
}

TEST_F(FontLibraryTest, UncoveredCharacterFallsBackAndIsReportedOnce) {
    tests::LogCapture log;
    // A private-use code point no installed font draws.
    const std::vector<char32_t> text = decodeUtf8("Gold \U0010FFFD");
    // The same text is asked for twice: both calls must still return something to draw with, yet
    // only one message may be logged, or a label redrawn each frame would flood the log.
    EXPECT_FALSE(fonts->fontRuns(text, 20).empty());
    EXPECT_FALSE(fonts->fontRuns(text, 20).empty());
    EXPECT_EQ(log.count("U+10FFFD"), 1u);
}

} // namespace
} // namespace engine
