#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/Canvas.h"

namespace tools {

// The player's units in a 64 x 64 unit box: soldiers (smaller, by kind) and heroes (the captain
// and the five element spirits, caped and crowned).
class AllyPainter final {
public:
    static void soldier(Canvas& canvas, int soldierId);
    static void hero(Canvas& canvas, const ArtContent::Named& hero);
};

} // namespace tools
