#pragma once

#include "tools/artgen/SpriteAtlas.h"

namespace tools {

// The shells, the bomb and the meteor of the effect atlas that EffectPainter leaves out, named
// after their effect templates and pointing along +x like every projectile: the monsters'
// stone and seed shells, the scorpion tank's bolt, the airship's bomb and the meteor.
class ShellPainter final {
public:
    static void addTo(SpriteAtlas& atlas);
};

} // namespace tools
