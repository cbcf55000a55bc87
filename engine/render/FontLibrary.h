#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _FcCharSet FcCharSet;
typedef struct _FcConfig FcConfig;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Picks, through fontconfig, an installed font that has every character of a string, so labels in
// any of the game's languages draw without missing-glyph boxes. Used by the Renderer. Keeps every
// font it opens until destroyed, which must happen while SDL_ttf is up.
class FontLibrary final {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A font of `pixelSize` pixels per em covering all of `utf8`, or the one covering the most
    // when none covers all (the missing characters are logged once). Null when no font can be
    // opened. The font belongs to the library.
    TTF_Font* fontFor(std::string_view utf8, int pixelSize);
    // True when the text holds Arabic, which is laid out right to left.
    static bool isRightToLeft(const std::vector<char32_t>& text);

private:
    struct Face {
        std::string file;
        int index = 0;
        FcCharSet* charset = nullptr; // a reference of our own
    };

    const Face* faceFor(const std::vector<char32_t>& text);
    const Face* lookUp(const std::vector<char32_t>& text);
    const Face* keepFace(const std::string& file, int index, FcCharSet* charset);
    TTF_Font* open(const Face& face, int pixelSize);

    FcConfig* config;
    std::vector<Face> faces;
    // The last face chosen for each mix of scripts; checked against each new string.
    std::map<std::uint32_t, std::size_t> choices;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    std::set<char32_t> reportedMissing;
    bool reportedNoFont = false;
};

} // namespace engine
