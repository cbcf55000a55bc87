/*
 * Builds a standing figure from simple shapes, layered back to front. `paint` draws the shadow,
 * cape, limbs and torso, then calls `weapon`, adds the head and eyes, calls `headgear`, and ends
 * with the shield, so the call order decides what hides what. Positions are written for an
 * unscaled 64-unit figure and pass through one Frame, which applies the look's scale to places,
 * lengths and outlines alike.
 */
#include "tools/artgen/FigurePainter.h"

#include "tools/artgen/Palette.h"

namespace tools {
namespace {

using engine::Color;

// Figure units mapped around the feet at (32, 60) by the look's scale.
struct Frame {
    // The feet at (32, 60) stay put at any scale: at 0.5 the head's centre moves from y 17 to 60 -
    // 43 * 0.5 = 38.5. Above about 1.03, parts drawn at y 2, such as the spear's tip, rise past
    // the top of the box.
    float s;
    Point at(float x, float y) const { return {32 + (x - 32) * s, 60 + (y - 60) * s}; }
    float len(float v) const { return v * s; }
    Shape box(float x, float y, float w, float h, float r) const {
        const Point p = at(x, y);
        return Shape::box(p.x, p.y, len(w), len(h), len(r));
    }
};

// Weapons are placed around the end of the right-hand arm, near (46, 40), which `paint` sets;
// moving that arm means moving these points too. Within a weapon, the part drawn later covers the
// joint.
void weapon(Canvas& c, const Frame& f, Weapon w, Color body) {
    const Color steel = {0.82f, 0.84f, 0.88f};
    const Color wood = Palette::element(5);
    const float edge = f.len(1.2f);
    switch (w) {
    case Weapon::Sword:
        c.fillShaded(Shape::segment(f.at(47, 40), f.at(53, 14), f.len(1.8f)), steel, edge);
        c.fillShaded(Shape::segment(f.at(43, 38), f.at(51, 40), f.len(1.4f)), Palette::gold(), edge);
        break;
    case Weapon::Axe:
        c.fillShaded(Shape::segment(f.at(48, 46), f.at(50, 14), f.len(1.4f)), wood, edge);
        c.fillShaded(Shape::polygon({f.at(50, 14), f.at(59, 12), f.at(60, 26), f.at(50, 22)}), steel, edge);
        break;
    case Weapon::Spear:
        c.fillShaded(Shape::segment(f.at(48, 54), f.at(50, 10), f.len(1.2f)), wood, edge);
        c.fillShaded(Shape::polygon({f.at(50, 2), f.at(53, 11), f.at(47, 11)}), steel, edge);
        break;
    case Weapon::Staff:
        c.fillShaded(Shape::segment(f.at(48, 56), f.at(49, 16), f.len(1.3f)), wood, edge);
        // The translucent halo takes no outline and goes under the orb, which would otherwise be
        // tinted by it.
        c.fill(Shape::circle(f.at(49, 13), f.len(6)),
               Palette::withAlpha(Palette::lighten(body, 0.5f), 0.45f));
        c.fillShaded(Shape::circle(f.at(49, 13), f.len(3.5f)), Palette::lighten(body, 0.4f), edge);
        break;
    case Weapon::Hammer:
        c.fillShaded(Shape::segment(f.at(48, 46), f.at(49, 18), f.len(1.4f)), wood, edge);
        c.fillShaded(f.box(42, 12, 14, 8, 1.5f), Palette::gold(), edge);
        break;
    case Weapon::IceBlade:
        c.fillShaded(Shape::polygon({f.at(45, 40), f.at(56, 8), f.at(50, 41)}),
                     Palette::lighten(Palette::element(3), 0.55f), edge);
        break;
    case Weapon::Fists:
        c.fillShaded(Shape::circle(f.at(47, 40), f.len(4)), Palette::darken(body, 0.2f), edge);
        break;
    case Weapon::None:
        break;
    }
}

void headgear(Canvas& c, const Frame& f, Headgear g, Color body) {
    const float edge = f.len(1.2f);
    switch (g) {
    case Headgear::Horns:
        c.fillShaded(Shape::polygon({f.at(24, 16), f.at(20, 4), f.at(28, 12)})
                         .united(Shape::polygon({f.at(40, 16), f.at(44, 4), f.at(36, 12)})),
                     Palette::yang(), edge);
        break;
    case Headgear::Helmet:
        // Cutting away everything below y 15 turns the ellipse into a dome that ends above the
        // eyes' centres at y 17. The cut is wider than the ellipse, so no side pieces remain.
        c.fillShaded(Shape::ellipse(f.at(32, 14), f.len(10), f.len(7)).without(f.box(20, 15, 24, 10, 0)),
                     {0.7f, 0.72f, 0.78f}, edge);
        break;
    case Headgear::Hood:
        // The hood comes down to y 22, over the eyes, and leaves the chin in view.
        c.fillShaded(Shape::polygon({f.at(20, 22), f.at(32, 2), f.at(44, 22)}), Palette::darken(body, 0.35f),
                     edge);
        break;
    case Headgear::Crown:
        c.fillShaded(Shape::polygon({f.at(24, 12), f.at(24, 4), f.at(28, 8), f.at(32, 2), f.at(36, 8),
                                     f.at(40, 4), f.at(40, 12)}),
                     Palette::gold(), edge);
        break;
    case Headgear::Leaves:
        for (int i = 0; i < 3; ++i) {
            const float x = 24 + static_cast<float>(i) * 8;
            c.fillShaded(Shape::ellipse(f.at(x, 9), f.len(4.5f), f.len(3)), Palette::element(2), edge);
        }
        break;
    case Headgear::Bandage:
        for (int i = 0; i < 3; ++i) {
            const float y = 12 + static_cast<float>(i) * 4;
            // Stripes are filled without an outline; at this width a dark rim would crowd them.
            c.fill(Shape::segment(f.at(23, y), f.at(41, y + 1.5f), f.len(0.9f)), {0.9f, 0.87f, 0.76f});
        }
        break;
    case Headgear::None:
        break;
    }
}

} // namespace

void FigurePainter::paint(Canvas& c, const FigureLook& look) {
    const Frame f{look.scale};
    const float edge = f.len(1.5f);
    const Color dark = Palette::darken(look.body, 0.35f);
    c.fill(Shape::ellipse(f.at(32, 59), f.len(14), f.len(3.5f)), Palette::withAlpha(Palette::ink(), 0.35f));
    if (look.cape) {
        c.fillShaded(Shape::polygon({f.at(22, 26), f.at(42, 26), f.at(48, 56), f.at(16, 56)}),
                     Palette::darken(look.body, 0.5f), edge);
    }
    // Both legs are joined into one shape so they share one outline pass and one gradient. Their
    // tops at y 44 lie under the torso, which reaches y 47.
    c.fillShaded(f.box(25, 44, 5.5f, 14, 2).united(f.box(34.5f, 44, 5.5f, 14, 2)), dark, edge);
    c.fillShaded(Shape::segment(f.at(22, 30), f.at(18, 42), f.len(3))
                     .united(Shape::segment(f.at(42, 30), f.at(46, 40), f.len(3))),
                 look.body, edge);
    // Covers the shoulder ends of the arms, so it has to follow them.
    c.fillShaded(f.box(22, 25, 20, 22, 6), look.body, edge);
    c.fill(f.box(22, 40, 20, 3, 0), Palette::darken(look.body, 0.5f));
    // After the torso, so the weapon lies in front of the body, but before the head, which stays
    // uncovered by it.
    weapon(c, f, look.weapon, look.body);
    c.fillShaded(Shape::circle(f.at(32, 17), f.len(9)), look.skin, edge);
    c.fill(Shape::circle(f.at(28.5f, 17), f.len(1.5f)).united(Shape::circle(f.at(35.5f, 17), f.len(1.5f))),
           Palette::ink());
    // Follows the head and eyes because hats and horns overlap them.
    headgear(c, f, look.headgear, look.body);
    if (look.shield) {
        // Last of all, to hide the left hand at (18, 42) and the torso's edge behind it.
        c.fillShaded(Shape::polygon({f.at(12, 30), f.at(26, 30), f.at(26, 42), f.at(19, 50), f.at(12, 42)}),
                     Palette::darken(look.body, 0.1f), edge);
        c.fill(Shape::circle(f.at(19, 38), f.len(3)), Palette::gold());
    }
}

} // namespace tools
