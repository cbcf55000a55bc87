#include "engine/render/ShapedLine.h"

#include "engine/render/BidiParagraph.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/UnicodeProperties.h"
#include "engine/render/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

// Fonts are shared between lines, so each use sets the direction and script its piece needs.
void prepare(const ShapedLine::Piece& piece) {
    TTF_SetFontDirection(piece.font, piece.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(piece.font, scriptName(piece.script).c_str());
}

// The script of each character, with spaces, digits and marks taking the one before them (at the
// start, the first one after): SDL_ttf shapes a piece in one script, and a cut at every space
// would lose kerning and joining for nothing.
std::vector<std::uint32_t> resolvedScripts(std::span<const char32_t> text) {
    std::vector<std::uint32_t> scripts;
    scripts.reserve(text.size());
    std::uint32_t last = kCommonScript;
    for (char32_t c : text) {
        const std::uint32_t own = scriptOf(c);
        last = takesNeighboursScript(own) ? last : own;
        scripts.push_back(last);
    }
    const auto first = std::find_if(scripts.begin(), scripts.end(),
                                    [](std::uint32_t s) { return !takesNeighboursScript(s); });
    if (first != scripts.end()) {
        std::fill(scripts.begin(), first, *first);
    }
    return scripts;
}

// One run of one direction cut where its font or script changes, in reading order.
std::vector<ShapedLine::Piece> piecesOf(FontLibrary& fonts, std::span<const char32_t> run, int pixelSize,
                                        bool rightToLeft) {
    const std::vector<std::uint32_t> scripts = resolvedScripts(run);
    std::vector<ShapedLine::Piece> pieces;
    for (const FontLibrary::FontRun& fontRun : fonts.fontRuns(run, pixelSize)) {
        for (std::size_t begin = fontRun.begin; begin < fontRun.end;) {
            std::size_t end = begin + 1;
            while (end < fontRun.end && scripts[end] == scripts[begin]) {
                ++end;
            }
            ShapedLine::Piece piece;
            piece.utf8 = encodeUtf8(run.subspan(begin, end - begin));
            piece.font = fontRun.font;
            piece.rightToLeft = rightToLeft;
            piece.script = scripts[begin];
            pieces.push_back(std::move(piece));
            begin = end;
        }
    }
    return pieces;
}

} // namespace

ShapedLine ShapedLine::shape(FontLibrary& fonts, std::string_view utf8, int pixelSize,
                             TextDirection direction) {
    const std::vector<char32_t> text = decodeUtf8(utf8);
    const BidiParagraph paragraph(text, direction);
    ShapedLine line;
    for (const BidiParagraph::Run& run : paragraph.visualRuns(0, text.size())) {
        std::vector<Piece> pieces = piecesOf(fonts, std::span(text).subspan(run.begin, run.end - run.begin),
                                             pixelSize, run.rightToLeft);
        // A right-to-left run's first piece stands at its right end.
        if (run.rightToLeft) {
            std::reverse(pieces.begin(), pieces.end());
        }
        for (Piece& piece : pieces) {
            line.add(std::move(piece));
        }
    }
    return line;
}

void ShapedLine::add(Piece piece) {
    prepare(piece);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(piece.font, piece.utf8.c_str(), &w, &h) != 0) {
        spdlog::error("text \"{}\" not measured: {}", piece.utf8, TTF_GetError());
        return;
    }
    piece.x = lineWidth;
    piece.width = w;
    lineWidth += w;
    const int ascent = TTF_FontAscent(piece.font);
    lineAscent = std::max(lineAscent, ascent);
    lineDescent = std::max(lineDescent, TTF_FontHeight(piece.font) - ascent);
    parts.push_back(std::move(piece));
}

SurfaceHandle ShapedLine::rasterise() const {
    if (lineWidth <= 0 || height() <= 0) {
        return nullptr;
    }
    SurfaceHandle line(SDL_CreateRGBSurfaceWithFormat(0, lineWidth, height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) {
        spdlog::error("text surface not made: {}", SDL_GetError());
        return nullptr;
    }
    // Clear white, so the edges of blended glyphs stay white and only their alpha fades.
    SDL_FillRect(line.get(), nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    for (const Piece& piece : parts) {
        if (piece.width <= 0) {
            continue;
        }
        prepare(piece);
        const SurfaceHandle glyphs(
            TTF_RenderUTF8_Blended(piece.font, piece.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!glyphs) {
            spdlog::error("text \"{}\" not rasterised: {}", piece.utf8, TTF_GetError());
            return nullptr;
        }
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        // Every piece's baseline on the line's.
        SDL_Rect at{piece.x, lineAscent - TTF_FontAscent(piece.font), 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, line.get(), &at);
    }
    return line;
}

} // namespace engine
