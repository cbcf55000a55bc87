/*
 * Paints towers and their turrets from layered vector shapes, where later fills cover earlier
 * ones. For a tower, paint reads the line and branch from the id's last two digits, puts colour,
 * body top and variant into a Look, and hands it to one body painter and then to crest. Turrets
 * follow a separate path: the tower's name selects a kind, and turretSheet draws that kind in
 * eight directions. The body painters measure down from Look::top and share a foot at y = 54,
 * which overlaps the plinth.
 */
#include "tools/artgen/TowerPainter.h"

#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/Palette.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tools {
namespace {

using engine::Color;

// paint sets top to 24, 18 or 12 for levels 1 to 3, so a smaller value means a taller tower.
struct Look {
    Color colour;
    float top;   // where the body ends, in units from the top
    int variant; // 0 for levels 1 and 2, then 1..3 for the level-3 branches
};

void metal(Canvas& c, const Look& k) {
    c.fillShaded(Shape::polygon({{22, 54}, {42, 54}, {37, k.top + 10}, {27, k.top + 10}}), k.colour);
    c.fill(Shape::box(24, k.top + 22, 16, 3), Palette::darken(k.colour, 0.3f));
    // The diamond goes on last and hides the spire's flat upper edge at top + 10.
    c.fillShaded(Shape::polygon({{32, k.top - 2}, {38, k.top + 6}, {32, k.top + 14}, {26, k.top + 6}}),
                 Palette::lighten(Palette::element(3), 0.5f));
}

void wood(Canvas& c, const Look& k) {
    const Color timber = Palette::element(5);
    c.fillShaded(Shape::segment({22, 54}, {25, k.top + 14}, 2.2f)
                     .united(Shape::segment({42, 54}, {39, k.top + 14}, 2.2f)),
                 timber);
    c.fillShaded(Shape::segment({23, 44}, {41, 36}, 1.2f), timber, 1.0f);
    c.fillShaded(Shape::box(19, k.top + 12, 26, 5, 1), Palette::lighten(timber, 0.2f));
    c.fillShaded(Shape::polygon({{32, k.top - 4}, {47, k.top + 12}, {17, k.top + 12}}), k.colour);
}

void water(Canvas& c, const Look& k) {
    // The height is 54 minus the box's own top, which holds the foot at y = 54 at any level. With
    // top = 24 the shaft starts at 32 and is 22 high.
    c.fillShaded(Shape::box(22, k.top + 8, 20, 54 - k.top - 8, 3), Palette::stone());
    c.fill(Shape::box(22, k.top + 16, 20, 3), k.colour);
    // The cutting box starts at the ellipse's centre line and is wider and deeper than its lower
    // half, so only the upper dome remains.
    c.fillShaded(Shape::ellipse({32, k.top + 8}, 13, 8).without(Shape::box(15, k.top + 8, 34, 10)), k.colour);
    c.fill(Shape::circle({32, k.top - 3}, 6), Palette::withAlpha(Palette::lighten(k.colour, 0.6f), 0.5f));
    c.fillShaded(Shape::circle({32, k.top - 3}, 3.8f), Palette::lighten(k.colour, 0.5f), 1.0f);
}

void fire(Canvas& c, const Look& k) {
    // The barrel is drawn before the bunker so that the body covers its lower end.
    c.fillShaded(Shape::segment({34, k.top + 18}, {47, k.top + 5}, 4.2f),
                 Palette::darken(Palette::stone(), 0.5f));
    c.fillShaded(Shape::box(17, k.top + 14, 30, 54 - k.top - 14, 8), k.colour);
    c.fill(Shape::box(20, k.top + 24, 24, 3), Palette::darken(k.colour, 0.35f));
    c.fill(Shape::circle({32, k.top + 19}, 3), Palette::gold());
}

void earth(Canvas& c, const Look& k) {
    c.fillShaded(Shape::box(16, k.top + 14, 32, 54 - k.top - 14, 1), Palette::lighten(k.colour, 0.25f));
    c.fillShaded(Shape::polygon({{32, k.top}, {51, k.top + 15}, {13, k.top + 15}}),
                 Palette::darken(k.colour, 0.2f));
    // The door is placed in fixed units, not from top, so it keeps its size while the walls grow
    // above it.
    c.fill(Shape::box(27, 40, 10, 14, 5), Palette::darken(k.colour, 0.6f));
    c.fillShaded(Shape::segment({32, k.top}, {32, k.top - 10}, 0.8f), Palette::ink(), 0.5f);
    c.fillShaded(Shape::polygon({{32.5f, k.top - 10}, {41, k.top - 7}, {32.5f, k.top - 4}}),
                 Palette::element(4), 0.8f);
}

void yinYangTower(Canvas& c, const Look& k) {
    // The band takes the opposite colour of the pair, chosen by the red channel alone, so it
    // stands out from the body.
    const Color other = k.colour.r > 0.5f ? Palette::yin() : Palette::yang();
    c.fillShaded(Shape::polygon({{23, 54}, {41, 54}, {36, k.top + 6}, {28, k.top + 6}}), k.colour);
    c.fill(Shape::box(26, 30, 12, 3), other);
    GlyphPainter::draw(c, Glyph::YinYang, 24, k.top - 6, 16, k.colour);
}

// Positions here are fixed rather than measured from top, because a non-zero variant occurs only
// at level 3, where top is 12. Variant 0 draws nothing.
void crest(Canvas& c, const Look& k) {
    const Color trim = Palette::gold();
    switch (k.variant) {
    case 1: // a crown of spikes
        for (int i = -1; i <= 1; ++i) {
            const float x = 32 + static_cast<float>(i) * 9;
            c.fillShaded(Shape::polygon({{x - 3, 12}, {x + 3, 12}, {x, 3}}), trim, 1.0f);
        }
        break;
    case 2: // a halo
        // The grown ring is laid down first as an outline; the trim then covers its middle and
        // leaves a 0.8-unit rim on both sides.
        c.fill(Shape::ring({32, 9}, 7, 1.5f).grown(0.8f), Palette::outline(trim));
        c.fill(Shape::ring({32, 9}, 7, 1.5f), trim);
        break;
    case 3: // twin pennants
        for (const float x : {12.0f, 52.0f}) {
            // Both pennants point inwards: the one at x = 12 has its tip at 21, the one at 52 has
            // its tip at 43.
            const float dir = x < 32 ? 1.0f : -1.0f;
            c.fillShaded(Shape::segment({x, 30}, {x, 6}, 0.9f), Palette::ink(), 0.5f);
            c.fillShaded(Shape::polygon({{x, 6}, {x + 9 * dir, 9}, {x, 13}}),
                         Palette::lighten(k.colour, 0.2f), 0.8f);
        }
        break;
    default:
        break;
    }
}

enum class Turret { None, Flask, Cannon, Flames, Gatling, Missile };

// Names must match exactly, including case; any other name means the tower has no turret.
Turret turretOf(const std::string& kind) {
    if (kind == "WizardTower") {
        return Turret::Flask;
    }
    if (kind == "BlackWaterTower") {
        return Turret::Cannon;
    }
    if (kind == "FlamesTower") {
        return Turret::Flames;
    }
    if (kind == "GatlingTower") {
        return Turret::Gatling;
    }
    if (kind == "MissileTower") {
        return Turret::Missile;
    }
    return Turret::None;
}

// One frame: a round cap on a dark ring with the kind's barrels along (dx, dy).
void turretFrame(Canvas& c, Turret kind, Color colour, float dx, float dy) {
    const Point centre{32, 32};
    // Maps turret coordinates to the frame: along runs down the barrel, across at right angles to
    // it. (dx, dy) must have length 1 or the barrels would stretch. With (1, 0), at(24, 0) is (56,
    // 32) and at(0, 6) is (32, 38).
    const auto at = [&](float along, float across) {
        return Point{centre.x + dx * along - dy * across, centre.y + dy * along + dx * across};
    };
    const Color steel = Palette::darken(Palette::stone(), 0.35f);
    c.fill(Shape::circle(centre, 17), Palette::withAlpha(Palette::ink(), 0.3f));
    switch (kind) {
    case Turret::Flask:
        c.fillShaded(Shape::segment(at(4, 0), at(24, 0), 2.2f), Palette::element(5), 1.0f);
        c.fillShaded(Shape::circle(at(25, 0), 5.5f), Palette::lighten(colour, 0.45f), 1.0f);
        break;
    case Turret::Cannon:
        // This is the longest reach of the kinds: 26 + 5.5 = 31.5 units from the centre, just
        // within the 32 units to the frame's edge. Longer barrels would be cut off.
        c.fillShaded(Shape::segment(at(4, 0), at(26, 0), 5.5f), Palette::darken(colour, 0.45f));
        c.fill(Shape::circle(at(26, 0), 3.2f), Palette::ink());
        break;
    case Turret::Flames:
        c.fillShaded(Shape::polygon({at(4, -4), at(22, -3), at(28, -7), at(28, 7), at(22, 3), at(4, 4)}),
                     steel);
        c.fill(Shape::circle(at(28, 0), 2.5f), Palette::gold());
        break;
    case Turret::Gatling:
        for (const float across : {-4.5f, 0.0f, 4.5f}) {
            c.fillShaded(Shape::segment(at(4, across), at(28, across), 1.9f), steel, 1.0f);
        }
        c.fillShaded(Shape::segment(at(20, -7), at(20, 7), 2.0f), Palette::ink(), 0.5f);
        break;
    case Turret::Missile:
        for (const float across : {-6.0f, 6.0f}) {
            c.fillShaded(Shape::segment(at(0, across), at(22, across), 4.2f), steel);
            c.fillShaded(Shape::circle(at(24, across), 3.4f), Palette::element(4), 1.0f);
        }
        break;
    case Turret::None:
        break;
    }
    // The cap comes after the barrels to hide their inner ends, which start 0 or 4 units from the
    // centre, well inside its radius of 12.
    c.fillShaded(Shape::circle(centre, 12), colour);
    c.fill(Shape::circle(at(-3, -3), 4), Palette::withAlpha(Palette::lighten(colour, 0.6f), 0.6f));
    c.fill(Shape::circle(centre, 3), Palette::gold());
}

} // namespace

// Shares turretOf with turretSheet, so the two agree on which towers have barrels. For other
// towers turretSheet would still draw the bare cap.
bool TowerPainter::hasTurret(const ArtContent::Tower& tower) {
    return turretOf(tower.name) != Turret::None;
}

Canvas TowerPainter::turretSheet(const ArtContent::Tower& tower) {
    constexpr int kFrame = 64;
    Canvas sheet(8 * kFrame, kFrame);
    const Turret kind = turretOf(tower.name);
    const Color colour = kind == Turret::Gatling || kind == Turret::Missile
                             ? Palette::darken(Palette::element(tower.wuXing), 0.25f)
                             : Palette::element(tower.wuXing);
    for (int d = 0; d < 8; ++d) {
        // Each direction gets its own canvas, so nothing painted past a frame's edge can land in
        // the neighbouring frame.
        Canvas frame(kFrame, kFrame);
        // Frame 0 is 45 degrees, up and to the right; frame 1 points straight up, and frame 7
        // reaches 360 degrees, which is +x again.
        const float a = static_cast<float>(45 + 45 * d) * 3.14159265f / 180.0f;
        // Canvas y grows downwards, world z upwards on the screen.
        turretFrame(frame, kind, colour, std::cos(a), -std::sin(a));
        sheet.drawOver(frame, d * kFrame, 0);
    }
    return sheet;
}

void TowerPainter::paint(Canvas& c, const ArtContent::Tower& tower) {
    const int line = (tower.id / 10) % 10;
    const int last = tower.id % 10;
    const int level = std::clamp(tower.level, 1, 3);
    Look look{Palette::element(tower.wuXing), 30.0f - 6.0f * static_cast<float>(level),
              level >= 3 ? std::clamp(last - 2, 1, 3) : 0};
    if (line == 6) {
        look.colour = last == 1 ? Palette::yin() : Palette::yang();
    }

    c.fill(Shape::ellipse({32, 57}, 24, 6), Palette::withAlpha(Palette::ink(), 0.35f));
    c.fillShaded(Shape::box(12, 50, 40, 9, 3), Palette::stone());
    switch (line) {
    case 1:
        metal(c, look);
        break;
    case 2:
        wood(c, look);
        break;
    case 3:
        water(c, look);
        break;
    case 4:
        fire(c, look);
        break;
    case 5:
        earth(c, look);
        break;
    default:
        yinYangTower(c, look);
        break;
    }
    crest(c, look);
    for (int i = 0; i < level; ++i) {
        // Centres the row of pips on x = 32. Halving as a float matters for even counts: level 2
        // gives 28.5 and 35.5, where integer division would shift the row to one side.
        const float x = 32 + (static_cast<float>(i) - static_cast<float>(level - 1) / 2) * 7;
        c.fillShaded(Shape::polygon({{x, 51.5f}, {x + 2.6f, 54.5f}, {x, 57.5f}, {x - 2.6f, 54.5f}}),
                     Palette::gold(), 0.8f);
    }
}

} // namespace tools
