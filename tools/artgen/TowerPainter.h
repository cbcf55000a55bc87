#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/Canvas.h"

namespace tools {

// Towers in a 64 x 64 unit box standing on the bottom edge: a stone plinth, a body shaped by the
// element line (metal spire, wood lookout, water dome, fire bunker, earth barracks, the black and
// white towers), taller at each level, with one gold pip per level and a crest per level-3 branch.
class TowerPainter final {
public:
    static void paint(Canvas& canvas, const ArtContent::Tower& tower);
    // Whether the tower's kind turns a turret, which then needs turretSheet.
    static bool hasTurret(const ArtContent::Tower& tower);
    // The turret seen from above in its eight directions, one 64 x 64 frame each from left to
    // right: frame d points 45 + 45 d degrees counter-clockwise from +x.
    static Canvas turretSheet(const ArtContent::Tower& tower);
};

} // namespace tools
