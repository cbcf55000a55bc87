#include "engine/render/FontLibrary.h"

#include "engine/render/Utf8.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace engine {
namespace {

// Tried in this order among fonts that cover a string equally well.
constexpr std::array<const char*, 3> kPreferredFamilies{"Noto Sans", "Noto Sans CJK SC", "DejaVu Sans"};

// Control characters have no glyph in any font and are not drawn.
bool drawable(char32_t cp) {
    return cp >= 0x20 && cp != 0x7F;
}

// One bit per script, so that strings in the same language share a cached choice.
std::uint32_t scriptBit(char32_t cp) {
    struct Range {
        char32_t first;
        char32_t last;
        std::uint32_t bit;
    };
    static constexpr std::array<Range, 14> kRanges{{
        {0x0000, 0x024F, 1u << 0}, // Latin
        {0x1E00, 0x1EFF, 1u << 0}, // Latin extended additional (Vietnamese)
        {0x2000, 0x206F, 1u << 0}, // general punctuation
        {0x0370, 0x03FF, 1u << 1}, // Greek
        {0x0400, 0x052F, 1u << 2}, // Cyrillic
        {0x0590, 0x05FF, 1u << 3}, // Hebrew
        {0x0600, 0x06FF, 1u << 4}, // Arabic
        {0x0E00, 0x0E7F, 1u << 5}, // Thai
        {0x1100, 0x11FF, 1u << 6}, // Hangul jamo
        {0xAC00, 0xD7AF, 1u << 6}, // Hangul syllables
        {0x3040, 0x30FF, 1u << 7}, // kana
        {0x3000, 0x303F, 1u << 8}, // CJK punctuation
        {0x3400, 0x9FFF, 1u << 8}, // Han
        {0xFF00, 0xFFEF, 1u << 8}, // full-width forms
    }};
    for (const Range& range : kRanges) {
        if (cp >= range.first && cp <= range.last) {
            return range.bit;
        }
    }
    return 1u << 31;
}

std::uint32_t scriptMask(const std::vector<char32_t>& text) {
    std::uint32_t mask = 0;
    for (char32_t cp : text) {
        mask |= scriptBit(cp);
    }
    return mask;
}

bool covers(const FcCharSet* charset, const std::vector<char32_t>& text) {
    for (char32_t cp : text) {
        if (drawable(cp) && !FcCharSetHasChar(charset, cp)) {
            return false;
        }
    }
    return true;
}

struct FcDestroy {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcCharSet* charset) const { FcCharSetDestroy(charset); }
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

} // namespace

FontLibrary::FontLibrary() : config(FcInitLoadConfigAndFonts()) {
    if (config == nullptr) {
        spdlog::error("fontconfig could not load its configuration; text will not draw");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    for (Face& face : faces) {
        FcCharSetDestroy(face.charset);
    }
    if (config != nullptr) {
        FcConfigDestroy(config);
    }
}

TTF_Font* FontLibrary::fontFor(std::string_view utf8, int pixelSize) {
    const std::vector<char32_t> text = decodeUtf8(utf8);
    const Face* face = faceFor(text);
    if (face == nullptr) {
        if (!reportedNoFont) {
            spdlog::error("no usable font found through fontconfig; text will not draw");
            reportedNoFont = true;
        }
        return nullptr;
    }
    TTF_Font* font = open(*face, pixelSize);
    if (font != nullptr) {
        // Fonts are shared between lines, so each call sets the direction its own text needs.
        const bool rtl = isRightToLeft(text);
        TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        // "Zzzz" (unknown) lets the shaper guess the script of other text, as by default.
        TTF_SetFontScriptName(font, rtl ? "Arab" : "Zzzz");
    }
    return font;
}

bool FontLibrary::isRightToLeft(const std::vector<char32_t>& text) {
    // Arabic and its presentation forms: the one right-to-left script the game's languages use.
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
               (c >= 0xFE70 && c <= 0xFEFF);
    });
}

const FontLibrary::Face* FontLibrary::faceFor(const std::vector<char32_t>& text) {
    const std::uint32_t mask = scriptMask(text);
    const auto choice = choices.find(mask);
    if (choice != choices.end() && covers(faces[choice->second].charset, text)) {
        return &faces[choice->second];
    }
    const Face* face = lookUp(text);
    if (face != nullptr) {
        choices[mask] = static_cast<std::size_t>(face - faces.data());
    }
    return face;
}

const FontLibrary::Face* FontLibrary::lookUp(const std::vector<char32_t>& text) {
    if (config == nullptr) {
        return nullptr;
    }
    std::unique_ptr<FcCharSet, FcDestroy> wanted(FcCharSetCreate());
    for (char32_t cp : text) {
        if (drawable(cp)) {
            FcCharSetAddChar(wanted.get(), cp);
        }
    }
    std::unique_ptr<FcPattern, FcDestroy> pattern(FcPatternCreate());
    for (const char* family : kPreferredFamilies) {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Sorted by coverage first, then by family, so the first full cover is the preferred one.
    std::unique_ptr<FcFontSet, FcDestroy> sorted(
        FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) {
        return nullptr;
    }
    FcPattern* best = nullptr;
    FcCharSet* bestCharset = nullptr;
    FcChar32 bestMissing = std::numeric_limits<FcChar32>::max();
    for (int i = 0; i < sorted->nfont && bestMissing > 0; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* charset = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
            continue;
        }
        const FcChar32 missing = FcCharSetSubtractCount(wanted.get(), charset);
        if (missing < bestMissing) {
            best = font;
            bestCharset = charset;
            bestMissing = missing;
        }
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (best == nullptr || FcPatternGetString(best, FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    FcPatternGetInteger(best, FC_INDEX, 0, &index);
    const std::string path(reinterpret_cast<const char*>(file));
    if (bestMissing > 0) {
        std::string newlyMissing;
        for (char32_t cp : text) {
            if (drawable(cp) && !FcCharSetHasChar(bestCharset, cp) && reportedMissing.insert(cp).second) {
                newlyMissing += fmt::format(" U+{:04X}", static_cast<std::uint32_t>(cp));
            }
        }
        if (!newlyMissing.empty()) {
            spdlog::warn("no installed font has{}; drawing with {}", newlyMissing, path);
        }
    }
    return keepFace(path, index, bestCharset);
}

const FontLibrary::Face* FontLibrary::keepFace(const std::string& file, int index, FcCharSet* charset) {
    for (const Face& face : faces) {
        if (face.file == file && face.index == index) {
            return &face;
        }
    }
    faces.push_back(Face{file, index, FcCharSetCopy(charset)});
    return &faces.back();
}

TTF_Font* FontLibrary::open(const Face& face, int pixelSize) {
    const auto key = std::make_tuple(face.file, face.index, pixelSize);
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font == nullptr) {
        spdlog::error("font {} (face {}) not opened: {}", face.file, face.index, TTF_GetError());
        return nullptr;
    }
    fonts.emplace(key, font);
    return font;
}

} // namespace engine
