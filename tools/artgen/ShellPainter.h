#pragma once

#include "tools/artgen/SpriteAtlas.h"

namespace tools {

// The shells, the bomb and the meteor of the effect atlas that EffectPainter leaves out, named
// after their effect templates and pointing along +x like every projectile: the monsters'
// stone and seed shells, the scorpion tank's bolt, the airship's bomb and the meteor.
class ShellPainter final {
public:
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 2;
    static constexpr int kSheetCell = 64;

    static void addTo(SpriteAtlas& atlas);
    // The shells' explosion as a sprite sheet for a UV flip-book: kSheetColumns by kSheetRows
    // cells of kSheetCell pixels, played left to right along each row, rows from the top.
    static Canvas explosionSheet();
};

} // namespace tools
