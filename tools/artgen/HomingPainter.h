#pragma once

#include "tools/artgen/SpriteAtlas.h"

namespace tools {

// The homing shots of monsters and robots in the effect atlas: single sprites pointing along +x,
// and flickering shots as frames NAME_0, NAME_1... that the templates flip through.
class HomingPainter final {
public:
    static void addTo(SpriteAtlas& atlas);
};

} // namespace tools
