#pragma once

#include "tools/artgen/Canvas.h"

#include <string_view>

namespace tools {

enum class Glyph {
    Bolt,
    Meteor,
    Shield,
    Sword,
    Arrow,
    Thorn,
    Vine,
    Drop,
    Snowflake,
    Flame,
    Missile,
    Bullet,
    Mirror,
    Puppet,
    Star,
    Heart,
    YinYang,
    Coin,
    Diamond,
    Lock,
    Brush,
    Pagoda,
    Lantern,
    Burst,
    Cross,
    Check,
    Pause,
    Play,
    Gear,
    Note,
    Speaker,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    Skull,
    Hourglass,
    Target,
    Speed,
};

// Small symbols centred in a box: the pictures on skill and item icons and on buttons.
class GlyphPainter final {
public:
    // Draws `glyph` filling the square of side `size` with its top-left at (x, y), in canvas
    // units, tinted `colour` where the glyph has no colour of its own.
    static void draw(Canvas& canvas, Glyph glyph, float x, float y, float size, engine::Color colour);
    // The glyph that tells a skill apart by its name ("IceTowerSkillA" shows a snowflake).
    static Glyph forSkillName(std::string_view name, int fallback);
};

} // namespace tools
