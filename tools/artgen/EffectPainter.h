#pragma once

#include "tools/artgen/SpriteAtlas.h"

namespace tools {

// The effect atlas: projectiles and effect frames, each named after the effect template that
// shows it. A projectile is one sprite pointing along +x (the game turns it to its flight); an
// effect is frames NAME_0, NAME_1... of one 64 x 64 picture each, played in order.
class EffectPainter final {
public:
    static void addTo(SpriteAtlas& atlas);
};

} // namespace tools
