#pragma once

#include "tools/artgen/Canvas.h"

namespace tools {

enum class Headgear { None, Horns, Helmet, Hood, Crown, Leaves, Bandage };
enum class Weapon { None, Sword, Axe, Spear, Staff, Hammer, IceBlade, Fists };

struct FigureLook {
    engine::Color body;
    engine::Color skin = {0.95f, 0.8f, 0.65f};
    Headgear headgear = Headgear::None;
    Weapon weapon = Weapon::None;
    bool shield = false;
    bool cape = false;
    float scale = 1.0f; // 1 fills most of the 64-unit box
};

// A standing figure in a 64 x 64 unit box, feet near the bottom edge: the shared body of
// soldiers, heroes and humanoid monsters, told apart by colour, headgear and what they carry.
class FigurePainter final {
public:
    static void paint(Canvas& canvas, const FigureLook& look);
};

} // namespace tools
