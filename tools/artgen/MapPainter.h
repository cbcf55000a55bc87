#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/SpriteAtlas.h"

#include <string>

namespace tools {

// The battlefield: decorations by map-part key (64 x 64 units, standing on the bottom edge),
// the battle sprites (tower holder, castle, rally flag, range ring, shadow, health bars) and the loose
// textures that tile or fill the screen (ground, road, backgrounds).
class MapPainter final {
public:
    // Known keys get their own picture (tree, pine, rock, grass, flowers, cottage, fence,
    // banner, the black and white towers); another key gets a crate tinted by its name.
    static void mapPart(Canvas& canvas, const std::string& key);
    static void addBattleSprites(SpriteAtlas& atlas);

    // Tile seamlessly in both directions; near white, so the map's ground colour gives the hue.
    static Canvas ground(int size);
    // Tiles along x; its rows fade to clear at the verges so the road sits on the ground. Near
    // white like the ground, for the map's road colour.
    static Canvas road(int width, int height);
    // Full-screen pictures behind the menus and the world map.
    static Canvas menuBackground(int width, int height);
    static Canvas worldMap(int width, int height);
};

} // namespace tools
