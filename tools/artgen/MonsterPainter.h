#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/Canvas.h"

namespace tools {

// Monsters in a 64 x 64 unit box, coloured by their element. The kind comes from words of the
// row's name ("Robot", "Bat", "Spider", "Tank"...), so each kind has its own silhouette; rows that
// share a name differ in headgear by id. Flyers hover over their shadow.
class MonsterPainter final {
public:
    static void paint(Canvas& canvas, const ArtContent::Monster& monster);
};

} // namespace tools
