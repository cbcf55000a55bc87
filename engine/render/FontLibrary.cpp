/*
 * Chooses fonts in two steps: one face for the text as a whole, then, cluster by cluster, a
 * fallback for what that face lacks. The face list is built at first use and then stays fixed,
 * because the remembered choices, fallbacks and opened fonts refer to faces by index. textFace
 * must run before the cluster lookups, since it fills that list. Callers borrow the TTF_Font
 * pointers; the destructor closes them, so the library must go before SDL_ttf shuts down.
 */
#include "engine/render/FontLibrary.h"

#include "engine/render/UnicodeProperties.h"
#include "engine/render/Utf8.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <string>

namespace engine {
namespace {

// Tried in this order among fonts that have a text's letters equally well.
constexpr std::array<const char*, 3> kPreferredFamilies{"Noto Sans", "Noto Sans CJK SC", "DejaVu Sans"};

// Control characters have no glyph in any font and are not drawn.
bool drawable(char32_t cp) {
    return cp >= 0x20 && cp != 0x7F;
}

// The characters that choose a text's font: its letters, or all of it when it has none. Script
// fonts (Noto Sans Thai) often lack the digits and punctuation that a fallback supplies.
std::vector<char32_t> choosing(std::span<const char32_t> text) {
    // "ab 12" is judged by a and b alone, while "12" has no letters and is judged by both digits.
    // The result is empty only when nothing in the text is drawable.
    std::vector<char32_t> letters;
    for (char32_t c : text) {
        if (drawable(c) && !takesNeighboursScript(scriptOf(c))) {
            letters.push_back(c);
        }
    }
    if (letters.empty()) {
        std::copy_if(text.begin(), text.end(), std::back_inserter(letters), drawable);
    }
    return letters;
}

// Sorted and without repeats, so texts that mix the same scripts in another order or amount share
// one key in `choices`.
std::vector<std::uint32_t> scriptsOf(const std::vector<char32_t>& letters) {
    std::vector<std::uint32_t> scripts;
    for (char32_t c : letters) {
        scripts.push_back(scriptOf(c));
    }
    std::sort(scripts.begin(), scripts.end());
    scripts.erase(std::unique(scripts.begin(), scripts.end()), scripts.end());
    return scripts;
}

std::string fileOf(FcPattern* pattern) {
    FcChar8* file = nullptr;
    return FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch
               ? std::string(reinterpret_cast<const char*>(file))
               : std::string();
}

} // namespace

void FontLibrary::FcDestroy::operator()(FcFontSet* set) const {
    FcFontSetDestroy(set);
}

// A null config is not fatal: the face list stays empty, fontFor returns null and fontRuns returns
// no runs.
FontLibrary::FontLibrary() : config(FcInitLoadConfigAndFonts()) {
    if (config == nullptr) {
        spdlog::error("fontconfig could not load its configuration; text will not draw");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    // The faces point into the patterns of `sorted`, so they go first, then the set, then the
    // configuration it came from.
    faces.clear();
    sorted.reset();
    if (config != nullptr) {
        FcConfigDestroy(config);
    }
}

TTF_Font* FontLibrary::fontFor(std::string_view utf8, int pixelSize) {
    const std::optional<std::size_t> face = textFace(decodeUtf8(utf8));
    return face ? open(*face, pixelSize) : nullptr;
}

// The runs cover the text from start to end without gaps, control characters included. If the main
// face has characters 0, 1 and 4 of five letters and a fallback has 2 and 3, they are [0, 2), [2,
// 4) and [4, 5).
std::vector<FontLibrary::FontRun> FontLibrary::fontRuns(std::span<const char32_t> text, int pixelSize) {
    const std::optional<std::size_t> main = textFace(text);
    TTF_Font* mainFont = main ? open(*main, pixelSize) : nullptr;
    if (mainFont == nullptr) {
        return {};
    }
    std::vector<FontRun> runs;
    std::optional<std::size_t> before;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        // A base character and the marks that extend it stay together, so that one font can place
        // the marks on the letter.
        while (end < text.size() && extendsCluster(text[end])) {
            ++end;
        }
        const std::size_t face = clusterFace(text.subspan(i, end - i), *main, before);
        TTF_Font* font = open(face, pixelSize);
        if (font == nullptr) {
            font = mainFont;
        }
        // Comparing pointers is enough, because open returns the same font for the same face and
        // size.
        if (!runs.empty() && runs.back().font == font) {
            runs.back().end = end;
        } else {
            runs.push_back({i, end, font});
        }
        before = face;
        i = end;
    }
    return runs;
}

const std::vector<FontLibrary::Face>& FontLibrary::installed() {
    if (listed || config == nullptr) {
        return faces;
    }
    // Set before the search, so a system without usable fonts is searched and reported once, not
    // at each text.
    listed = true;
    FcPattern* pattern = FcPatternCreate();
    for (const char* family : kPreferredFamilies) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Every installed font, the preferred families and their regular styles first.
    sorted.reset(FcFontSort(config, pattern, FcFalse, nullptr, &result));
    FcPatternDestroy(pattern);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        Face face{sorted->fonts[i], nullptr};
        // The sort only ranks fonts; asking for scalable ones does not remove bitmap fonts, so
        // they are dropped here. The charset pointer belongs to the pattern and lives as long as
        // `sorted`.
        FcBool scalable = FcFalse;
        if (FcPatternGetCharSet(face.pattern, FC_CHARSET, 0, &face.charset) == FcResultMatch &&
            FcPatternGetBool(face.pattern, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
            faces.push_back(face);
        }
    }
    if (faces.empty()) {
        spdlog::error("no usable font found through fontconfig; text will not draw");
    }
    return faces;
}

// Empty text, or text of control characters alone, misses nothing in the first face and so gets
// that one.
std::optional<std::size_t> FontLibrary::textFace(std::span<const char32_t> text) {
    const std::vector<Face>& all = installed();
    if (all.empty()) {
        return std::nullopt;
    }
    const std::vector<char32_t> letters = choosing(text);
    std::vector<std::uint32_t> scripts = scriptsOf(letters);
    const auto choice = choices.find(scripts);
    // A remembered face is reused only if it has every letter of this text too; otherwise the
    // search runs again and its result replaces the entry.
    if (choice != choices.end() && has(choice->second, letters)) {
        return choice->second;
    }
    std::size_t best = 0;
    std::size_t bestMissing = std::numeric_limits<std::size_t>::max();
    // Counts the letters each face lacks and stops at the first that lacks none. Only a strictly
    // smaller count wins, so ties go to the earlier, preferred face: with 2, 1, 1 missing, the
    // second is taken.
    for (std::size_t face = 0; face < all.size() && bestMissing > 0; ++face) {
        const auto missing =
            static_cast<std::size_t>(std::count_if(letters.begin(), letters.end(), [&](char32_t c) {
                return !FcCharSetHasChar(all[face].charset, c);
            }));
        if (missing < bestMissing) {
            best = face;
            bestMissing = missing;
        }
    }
    choices[std::move(scripts)] = best;
    return best;
}

// The order of the tests sets the priority: the previous cluster's font for neutral characters,
// then the text's own font, then the first installed font that has the cluster. The cluster must
// not be empty.
std::size_t FontLibrary::clusterFace(std::span<const char32_t> cluster, std::size_t textFace,
                                     std::optional<std::size_t> before) {
    if (!drawable(cluster.front())) {
        return before.value_or(textFace);
    }
    // A space or a digit after a fallback glyph keeps its font, so the run is not cut in two.
    if (before && takesNeighboursScript(scriptOf(cluster.front())) && has(*before, cluster)) {
        return *before;
    }
    if (has(textFace, cluster)) {
        return textFace;
    }
    if (const std::optional<std::size_t> face = firstFaceWith(cluster)) {
        return *face;
    }
    // The set remembers reported characters, so one that is drawn every frame is logged once.
    if (reportedMissing.insert(cluster.front()).second) {
        spdlog::warn("no installed font has U+{:04X}; drawing with {}",
                     static_cast<std::uint32_t>(cluster.front()), fileOf(faces[textFace].pattern));
    }
    return textFace;
}

// Walks the faces in their sorted order. Answers for single characters are remembered, failures
// too, so a character that no font has does not cost a full walk each time; longer clusters are
// searched anew.
std::optional<std::size_t> FontLibrary::firstFaceWith(std::span<const char32_t> cluster) {
    if (cluster.size() == 1) {
        const auto known = fallbacks.find(cluster.front());
        if (known != fallbacks.end()) {
            return known->second;
        }
    }
    std::optional<std::size_t> found;
    for (std::size_t face = 0; face < faces.size() && !found; ++face) {
        if (has(face, cluster)) {
            found = face;
        }
    }
    if (cluster.size() == 1) {
        fallbacks.emplace(cluster.front(), found);
    } else if (!found) {
        // No font draws these marks on this letter: the letter's own font, then.
        return firstFaceWith(cluster.first(1));
    }
    return found;
}

// Control characters count as present, as they are not drawn and must not force a change of font.
bool FontLibrary::has(std::size_t face, std::span<const char32_t> cluster) const {
    return std::all_of(cluster.begin(), cluster.end(),
                       [&](char32_t c) { return !drawable(c) || FcCharSetHasChar(faces[face].charset, c); });
}

TTF_Font* FontLibrary::open(std::size_t face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    const std::string file = fileOf(faces[face].pattern);
    // A font file can hold several faces; the index picks one and stays 0 if the pattern names
    // none.
    int index = 0;
    FcPatternGetInteger(faces[face].pattern, FC_INDEX, 0, &index);
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    // A failure is not stored, so the next request for this face and size tries the file again.
    if (font == nullptr) {
        spdlog::error("font {} (face {}) not opened: {}", file, index, TTF_GetError());
        return nullptr;
    }
    fonts.emplace(key, font);
    return font;
}

} // namespace engine
