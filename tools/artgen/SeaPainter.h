#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/SpriteAtlas.h"

namespace tools {

// The world map's sea life, seen from above with the head or bow at the top of the picture:
// a gull (64 x 64), a whale (64 x 128), a ship (64 x 128) and a half-clear cloud (128 x 64).
class SeaPainter final {
public:
    static void addTo(SpriteAtlas& atlas);
    // A soft white-blue droplet for the whale's spout (32 x 32).
    static Canvas spout();
};

} // namespace tools
