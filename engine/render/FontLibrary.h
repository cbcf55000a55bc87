#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _FcCharSet FcCharSet;
typedef struct _FcConfig FcConfig;
typedef struct _FcFontSet FcFontSet;
typedef struct _FcPattern FcPattern;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The installed fonts, located through fontconfig: a font for each text and, for every glyph that
// font lacks, the first installed font that has it, so labels in any of the game's languages draw
// without missing-glyph boxes. Used by the line shaper. Keeps every font it opens until destroyed,
// which must happen while SDL_ttf is up.
class FontLibrary final {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font of a text at `pixelSize` pixels per em: the installed font that has the most of its
    // letters (spaces, digits and punctuation do not count: they come from a fallback when
    // missing), the game's preferred families first. Null when no font can be opened. The font
    // belongs to the library.
    TTF_Font* fontFor(std::string_view utf8, int pixelSize);

    // A stretch [begin, end) of a text drawn with one font.
    struct FontRun {
        std::size_t begin = 0;
        std::size_t end = 0;
        TTF_Font* font = nullptr;
    };
    // The text cut where its font changes: each glyph from the text's font (fontFor) when that has
    // it, else from the first installed font that does; a mark stays with its letter, and a space or
    // digit with the font before it when that has one. A character no installed font has is
    // logged once and left to the text's font. Empty when no font can be opened.
    std::vector<FontRun> fontRuns(std::span<const char32_t> text, int pixelSize);

private:
    struct FcDestroy {
        void operator()(FcFontSet* set) const;
    };
    struct Face {
        FcPattern* pattern = nullptr; // owned by `sorted`
        FcCharSet* charset = nullptr; // owned by `sorted`
    };

    const std::vector<Face>& installed();
    std::optional<std::size_t> textFace(std::span<const char32_t> text);
    std::size_t clusterFace(std::span<const char32_t> cluster, std::size_t textFace,
                            std::optional<std::size_t> before);
    std::optional<std::size_t> firstFaceWith(std::span<const char32_t> cluster);
    bool has(std::size_t face, std::span<const char32_t> cluster) const;
    TTF_Font* open(std::size_t face, int pixelSize);

    FcConfig* config;
    std::unique_ptr<FcFontSet, FcDestroy> sorted;
    std::vector<Face> faces;
    bool listed = false;
    // The last face chosen for each mix of scripts; checked against each new text.
    std::map<std::vector<std::uint32_t>, std::size_t> choices;
    // The first face that has each character, once looked up.
    std::map<char32_t, std::optional<std::size_t>> fallbacks;
    std::map<std::pair<std::size_t, int>, TTF_Font*> fonts;
    std::set<char32_t> reportedMissing;
};

} // namespace engine
