#include "tools/artgen/ShellPainter.h"

#include "tools/artgen/Palette.h"

#include <cmath>

namespace tools {
namespace {

using engine::Color;

const Color kIron = Palette::darken(Palette::stone(), 0.55f);

// A riveted iron ball with a band round it.
Canvas stoneShell() {
    Canvas c(20, 20);
    c.fillShaded(Shape::circle({10, 10}, 8), kIron, 1.2f);
    c.fill(Shape::box(2.5f, 8.6f, 15, 2.8f, 1.4f), Palette::darken(Palette::element(1), 0.2f));
    for (const float x : {5.5f, 10.0f, 14.5f}) {
        c.fill(Shape::circle({x, 10}, 0.9f), Palette::lighten(Palette::element(1), 0.4f));
    }
    c.fill(Shape::circle({7, 6.5f}, 2.2f), Palette::withAlpha(Palette::yang(), 0.5f));
    return c;
}

// A seed pod of the wood: a brown husk with a leaf on top.
Canvas seedShell() {
    Canvas c(20, 20);
    c.fillShaded(Shape::ellipse({10, 11}, 8, 7), Palette::element(5), 1.2f);
    for (const float x : {6.5f, 10.0f, 13.5f}) {
        c.fill(Shape::segment({x, 6}, {x + 0.5f, 16}, 0.5f), Palette::darken(Palette::element(5), 0.35f));
    }
    c.fillShaded(Shape::ellipse({13, 4.5f}, 4.5f, 2.2f), Palette::element(2), 0.8f);
    return c;
}

// The scorpion tank's bolt: a violet plasma dart with a glow and a hot core.
Canvas tankBolt() {
    Canvas c(28, 12);
    const Color venom{0.7f, 0.3f, 0.95f};
    c.fill(Shape::ellipse({15, 6}, 12.5f, 5.5f), Palette::withAlpha(venom, 0.35f));
    c.fill(Shape::polygon({{27, 6}, {14, 2}, {3, 6}, {14, 10}}), venom);
    c.fill(Shape::ellipse({18, 6}, 6, 2), Palette::lighten(venom, 0.7f));
    return c;
}

// The airship's bomb: a finned iron drop, nose along +x, with a lit fuse at its tail.
Canvas bomb() {
    Canvas c(26, 16);
    c.fill(Shape::polygon({{6, 8}, {1, 2}, {5, 2}, {10, 8}})
               .united(Shape::polygon({{6, 8}, {1, 14}, {5, 14}, {10, 8}})),
           Palette::darken(Palette::element(4), 0.3f));
    c.fillShaded(Shape::ellipse({15, 8}, 10, 5.5f), kIron, 1.2f);
    c.fill(Shape::box(7, 4.5f, 2, 7, 1), Palette::gold());
    c.fill(Shape::circle({18, 5.5f}, 1.8f), Palette::withAlpha(Palette::yang(), 0.45f));
    c.fill(Shape::circle({2.2f, 8}, 1.6f), Palette::lighten(Palette::gold(), 0.5f));
    return c;
}

// The meteor: a glowing rock with its flame trailing behind (towards -x).
Canvas meteor() {
    Canvas c(48, 24);
    const Color fire = Palette::element(4);
    for (int i = 0; i < 4; ++i) {
        const float f = static_cast<float>(i);
        const float x = 8 + f * 7;
        const float r = 3.5f + f * 1.6f;
        c.fill(Shape::circle({x, 12 + std::sin(f * 2.1f) * 1.5f}, r),
               Palette::withAlpha(Palette::lighten(fire, 0.15f * f), 0.25f + 0.15f * f));
    }
    c.fill(Shape::polygon({{3, 12}, {34, 4}, {34, 20}}), Palette::withAlpha(Palette::gold(), 0.55f));
    c.fillShaded(Shape::circle({37, 12}, 8), Palette::darken(Palette::element(5), 0.25f), 1.3f);
    c.fill(Shape::ring({37, 12}, 8, 1.2f), Palette::withAlpha(fire, 0.9f));
    c.fill(Shape::circle({34.5f, 9.5f}, 2),
           Palette::withAlpha(Palette::lighten(Palette::gold(), 0.5f), 0.8f));
    c.fill(Shape::circle({39.5f, 14.5f}, 1.4f), Palette::darken(Palette::element(5), 0.6f));
    return c;
}

// Explosion frame `t` (0 first, 1 last) in the 64-pixel cell at (x, y): a flash, a fireball
// swelling into smoke and sparks flying out, fading towards the end.
void explosionCell(Canvas& c, float x, float y, float t) {
    const Point centre{x + 32, y + 32};
    const float fade = 1 - 0.8f * t * t;
    const float r = 6 + 22 * std::sqrt(t);
    const Color fire = Palette::element(4);
    c.fill(Shape::circle(centre, r * 1.05f),
           Palette::withAlpha(Palette::darken(Palette::stone(), 0.45f), 0.55f * fade));
    c.fill(Shape::circle(centre, r * 0.8f), Palette::withAlpha(fire, fade * (1 - 0.5f * t)));
    c.fill(Shape::circle(centre, r * 0.5f * (1 - t)),
           Palette::withAlpha(Palette::lighten(Palette::gold(), 0.5f), fade));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f + 0.2f;
        const float d = 8 + 22 * t;
        const Point spark{centre.x + d * std::cos(a), centre.y + d * std::sin(a)};
        c.fill(Shape::circle(spark, 2.2f * (1 - t) + 0.6f), Palette::withAlpha(Palette::gold(), fade));
    }
}

} // namespace

Canvas ShellPainter::explosionSheet() {
    Canvas sheet(kSheetColumns * kSheetCell, kSheetRows * kSheetCell);
    const int cells = kSheetColumns * kSheetRows;
    for (int i = 0; i < cells; ++i) {
        explosionCell(sheet, static_cast<float>((i % kSheetColumns) * kSheetCell),
                      static_cast<float>((i / kSheetColumns) * kSheetCell),
                      static_cast<float>(i) / static_cast<float>(cells - 1));
    }
    return sheet;
}

void ShellPainter::addTo(SpriteAtlas& atlas) {
    atlas.add("jiguanpaodan", stoneShell());
    atlas.add("shuqiu", seedShell());
    atlas.add("monster1027_attackEffect", tankBolt());
    atlas.add("feitingpaodan", bomb());
    atlas.add("liuxing", meteor());
}

} // namespace tools
