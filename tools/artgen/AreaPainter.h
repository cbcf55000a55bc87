#pragma once

#include "tools/artgen/SpriteAtlas.h"

#include <filesystem>

namespace tools {

// The art of the effects that stand on the field or ride on a unit: the shaman's aura ring
// (white, tinted by the game), the tornado, the lantern, the pagoda, the sword and the brush
// in their own atlas, and the brush's three characters as stroke strips (cell i of a strip
// shows the first strokes up to the (i + 1)-th cell's share).
class AreaPainter final {
public:
    static void addTo(SpriteAtlas& atlas);
    // "mie.png", "ding.png" and "jing.png" into `folder`; false when one cannot be written.
    static bool writeTextures(const std::filesystem::path& folder);
    // The strip of the character `name` ("mie", "ding", "jing") in `cells` square cells of
    // `cellPixels`.
    static Canvas characterStrip(const char* name, int cells, int cellPixels);
};

} // namespace tools
