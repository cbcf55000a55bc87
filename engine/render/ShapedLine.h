#pragma once

#include "engine/platform/SdlHandles.h"
#include "engine/render/TextDirection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;

// One line of text as it is drawn: ordered by the bidirectional algorithm, then cut into pieces of
// one font, one direction and one script that SDL_ttf (HarfBuzz inside) shapes whole, laid from
// left to right on one baseline. The Renderer measures lines with it and rasterises each line once
// into its text cache.
class ShapedLine final {
public:
    struct Piece {
        std::string utf8; // in reading order; SDL_ttf lays it out the piece's way
        TTF_Font* font = nullptr;
        bool rightToLeft = false;
        std::uint32_t script = 0; // an ISO 15924 tag (engine/render/UnicodeProperties.h)
        int x = 0;                // from the line's left edge, in pixels
        int width = 0;
    };

    // `direction` is the paragraph's; a line without any font to draw it has no pieces.
    static ShapedLine shape(FontLibrary& fonts, std::string_view utf8, int pixelSize,
                            TextDirection direction);

    // White glyphs on a clear surface of width() x height(), for tinting when drawn; null (logged)
    // on failure or for a line with nothing to draw.
    SurfaceHandle rasterise() const;

    const std::vector<Piece>& pieces() const { return parts; }
    int width() const { return lineWidth; }
    int height() const { return lineAscent + lineDescent; }
    // From the line's top down to its baseline: the tallest font's ascent.
    int ascent() const { return lineAscent; }

private:
    void add(Piece piece);

    std::vector<Piece> parts;
    int lineWidth = 0;
    int lineAscent = 0;
    int lineDescent = 0;
};

} // namespace engine
