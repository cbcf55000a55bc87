#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/Canvas.h"

namespace tools {

// Monsters in a 64 x 64 unit box, coloured by their element. The kind comes from words of the
// row's name ("Robot", "Bat", "Spider", "Tank"...), so each kind has its own silhouette; rows that
// share a name differ in headgear by id. Gold studs in the corner tell the armour (one per 20),
// and a crown marks the bosses.
class MonsterPainter final {
public:
    static void paint(Canvas& canvas, const ArtContent::Monster& monster);
};

} // namespace tools
