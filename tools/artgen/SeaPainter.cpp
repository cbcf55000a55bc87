/*
 * Paints the small sea sprites seen from above: a gull, a whale, a ship and a cloud go into the
 * atlas by name, while the spout is handed back as a canvas of its own. The animals and the ship
 * point towards the top of their canvas, and the left and right halves mirror around x 32.
 */
#include "tools/artgen/SeaPainter.h"

#include "tools/artgen/Palette.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tools {
namespace {

using engine::Color;

Canvas gull() {
    Canvas c(64, 64);
    const Color white = Palette::yang();
    const Color tip{0.25f, 0.27f, 0.3f};
    // Wings swept back a little, dark at the tips.
    for (const float side : {-1.0f, 1.0f}) {
        const Shape wing = Shape::polygon({{32, 24}, {32 + side * 29, 30}, {32 + side * 30, 35}, {32, 36}});
        c.fillShaded(wing, white, 1.2f);
        // The tip reuses the wing's outer corners and starts 22 units from the middle, so a change
        // to the wing's outline has to be repeated here.
        c.fill(Shape::polygon({{32 + side * 22, 28.5f},
                               {32 + side * 29, 30},
                               {32 + side * 30, 35},
                               {32 + side * 22, 34.5f}}),
               tip);
    }
    c.fillShaded(Shape::ellipse({32, 32}, 5, 16), white, 1.2f);
    c.fill(Shape::polygon({{28, 44}, {36, 44}, {34, 52}, {30, 52}}), Palette::lighten(tip, 0.5f));
    c.fill(Shape::polygon({{30.5f, 16}, {33.5f, 16}, {32, 10}}), Palette::gold());
    return c;
}

Canvas whale() {
    Canvas c(64, 128);
    const Color back{0.2f, 0.27f, 0.38f};
    const Shape body = Shape::ellipse({32, 52}, 17, 42).united(Shape::ellipse({32, 90}, 8, 22));
    const Shape flukes = Shape::polygon({{32, 104}, {12, 118}, {16, 123}, {32, 114}, {48, 123}, {52, 118}});
    // Body and flukes are united before shading, so no outline separates them.
    c.fillShaded(body.united(flukes), back, 1.5f);
    // Flippers, a paler line down the back, the blowhole near the head.
    for (const float side : {-1.0f, 1.0f}) {
        c.fillShaded(Shape::ellipse({32 + side * 19, 46}, 5, 11), Palette::darken(back, 0.15f), 1.0f);
    }
    c.fill(Shape::segment({32, 22}, {32, 84}, 1.2f), Palette::withAlpha(Palette::lighten(back, 0.35f), 0.6f));
    c.fill(Shape::ellipse({32, 24}, 2.2f, 1.4f), Palette::ink());
    return c;
}

Canvas ship() {
    Canvas c(64, 128);
    const Color wood{0.52f, 0.33f, 0.17f};
    const Shape hull =
        Shape::polygon({{32, 4}, {46, 30}, {48, 96}, {42, 120}, {22, 120}, {16, 96}, {18, 30}});
    c.fillShaded(hull, wood, 1.8f);
    c.fill(Shape::polygon({{32, 14}, {41, 32}, {42, 94}, {38, 112}, {26, 112}, {22, 94}, {23, 32}}),
           Palette::lighten(wood, 0.3f));
    // Planks across the deck.
    for (int y = 38; y < 110; y += 9) {
        c.fill(Shape::segment({24, static_cast<float>(y)}, {40, static_cast<float>(y)}, 0.5f),
               Palette::withAlpha(Palette::darken(wood, 0.3f), 0.6f));
    }
    // Three sails, full of wind and bowed forward, with their yards.
    const Color canvas = Palette::yang();
    for (const auto& [y, half] :
         {std::pair{34.0f, 22.0f}, std::pair{62.0f, 26.0f}, std::pair{90.0f, 21.0f}}) {
        c.fill(Shape::segment({32 - half - 2, y + 3}, {32 + half + 2, y + 3}, 1.4f),
               Palette::darken(wood, 0.2f));
        // Removing everything below y + 3 gives the sail a straight rear edge along its yard. The
        // sail at y 34 therefore covers 27.5 to 37, bulging towards the bow.
        c.fillShaded(Shape::ellipse({32, y}, half, 6.5f).without(Shape::box(0, y + 3, 64, 10)), canvas, 1.2f);
        c.fill(Shape::circle({32, y + 3}, 2.2f), Palette::darken(wood, 0.4f));
    }
    c.fill(Shape::polygon({{32, 116}, {36, 124}, {28, 124}}), Palette::element(4));
    return c;
}

// One soft cloud, lumpy along its top, fading at its rim so it sits lightly on the map.
Canvas cloud() {
    Canvas c(128, 64);
    const Color white{1, 1, 1, 0.55f};
    Shape puff = Shape::ellipse({64, 40}, 50, 16);
    for (const auto& [x, y, r] : {std::tuple{38.0f, 32.0f, 18.0f}, std::tuple{62.0f, 24.0f, 22.0f},
                                  std::tuple{88.0f, 30.0f, 17.0f}}) {
        puff = puff.united(Shape::circle({x, y}, r));
    }
    // The outline grown by 3 units is filled faintly first and the cloud proper over it, which
    // gives the soft rim.
    c.fill(puff.grown(3), Palette::withAlpha(white, 0.25f));
    c.fill(puff, white);
    return c;
}

} // namespace

void SeaPainter::addTo(SpriteAtlas& atlas) {
    atlas.add("seagull", gull());
    atlas.add("whale", whale());
    atlas.add("ship", ship());
    atlas.add("cloud", cloud());
}

Canvas SeaPainter::spout() {
    Canvas c(32, 32);
    c.paintAll([](Point p) {
        const float d = std::hypot(p.x - 16, p.y - 16) / 16;
        // Alpha is squared for a quick fall-off: halfway out it is 0.25. The clamp matters in the
        // corners, where d is about 1.4; squaring the negative remainder would make them visible
        // again.
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        return Color{0.86f, 0.94f, 1.0f, a * a};
    });
    return c;
}

} // namespace tools
