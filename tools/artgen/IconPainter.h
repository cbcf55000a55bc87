#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/Canvas.h"

namespace tools {

// Square icons in a 64 x 64 unit box on a rounded badge: skills (badge in the element of the
// tower that has the skill, a symbol from its name), battle items and the store's diamond packs.
class IconPainter final {
public:
    static void skill(Canvas& canvas, const ArtContent::Skill& skill, int index);
    // The four battle items by id (brush, yellow tower, war sword, lucky lantern); any other id
    // gets a star.
    static void item(Canvas& canvas, int itemId);
    // Packs grow in diamonds by their place in the store list; `free` marks the advert offer.
    static void payPack(Canvas& canvas, int place, bool free);
    // A technology by the boost it raises (a BuffType number); an unknown boost gets a star.
    static void technology(Canvas& canvas, int buffType);
    static void badge(Canvas& canvas, engine::Color colour);
};

} // namespace tools
