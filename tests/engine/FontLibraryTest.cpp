#include "engine/render/FontLibrary.h"

#include "engine/platform/SdlContext.h"
#include "engine/render/Utf8.h"
#include "tests/support/LanguageSamples.h"
#include "tests/support/LogCapture.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        sdl = SdlContext::create(false, error);
        ASSERT_NE(sdl, nullptr) << error;
        fonts = std::make_unique<FontLibrary>();
    }
    void TearDown() override { fonts.reset(); }

    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
};

TEST_F(FontLibraryTest, EveryLanguageGetsAFontWithAllItsGlyphs) {
    for (const tests::LanguageSample& sample : tests::kLanguageSamples) {
        SCOPED_TRACE(sample.language);
        TTF_Font* font = fonts->fontFor(sample.text, 24);
        ASSERT_NE(font, nullptr);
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
    EXPECT_NE(fonts->fontFor("Gold", 32), latin);
}

TEST_F(FontLibraryTest, UncoveredCharacterFallsBackAndIsReportedOnce) {
    tests::LogCapture log;
    // A private-use code point no installed font draws.
    const char* text = "Gold \U0010FFFD";
    EXPECT_NE(fonts->fontFor(text, 20), nullptr);
    EXPECT_NE(fonts->fontFor(text, 20), nullptr);
    EXPECT_EQ(log.count("U+10FFFD"), 1u);
}

TEST_F(FontLibraryTest, OnlyArabicRunsRightToLeft) {
    struct Case {
        const char* text;
        bool rtl;
    };
    for (const Case& c : {Case{"ابن الأبراج", true}, Case{"wave 12 مرحبا", true}, Case{"Башня", false},
                          Case{"光塔", false}, Case{"ป้อมแสง", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FontLibrary::isRightToLeft(decodeUtf8(c.text)), c.rtl);
    }
}

} // namespace
} // namespace engine
