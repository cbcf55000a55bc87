#include "tools/artgen/ShellPainter.h"

#include "tools/artgen/Palette.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tools {
namespace {

using engine::Color;

const Color kIron = Palette::darken(Palette::stone(), 0.55f);
constexpr float kPi = 3.14159265f;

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

// The scorpion tank's bolt: a violet plasma ball with a glow and a hot core. Round, because the
// shot keeps its rotation whichever way it flies.
Canvas tankBolt() {
    Canvas c(24, 24);
    const Color venom{0.7f, 0.3f, 0.95f};
    c.fill(Shape::circle({12, 12}, 11.5f), Palette::withAlpha(venom, 0.35f));
    c.fillShaded(Shape::circle({12, 12}, 7), venom, 1.2f);
    c.fill(Shape::circle({12, 12}, 3.5f), Palette::lighten(venom, 0.7f));
    c.fill(Shape::circle({9.5f, 9.5f}, 1.6f), Palette::withAlpha(Palette::yang(), 0.8f));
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

// A ragged star of `points` tips about `centre`, turned by `turn` radians.
Shape star(Point centre, float outer, float inner, int points, float turn) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return Shape::polygon(std::move(corners));
}

// Explosion frame `t` (0 first, 1 last) in the 64-pixel cell at (x, y): a white-hot flash, a
// ragged fireball with a dark rim that reads on light ground and dark alike, sparks flying out,
// and smoke puffs that thicken as the fire dies and fade at the end.
void explosionCell(Canvas& c, float x, float y, float t) {
    const Point centre{x + 32, y + 32};
    const float fade = 1 - 0.85f * t * t;
    const float grow = std::sqrt(t);
    const float heat = 1 - t;
    const Color fire = Palette::element(4);
    const Color smoke = Palette::darken(Palette::stone(), 0.4f);
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 7 + 0.4f;
        const float d = 9 + 13 * grow;
        c.fill(Shape::circle({centre.x + d * std::cos(a), centre.y + d * std::sin(a)}, 5 + 7 * grow),
               Palette::withAlpha(smoke, (0.2f + 0.5f * t) * fade));
    }
    const float outer = (11 + 17 * grow) * (1 - 0.35f * t);
    const Shape ball = star(centre, outer, outer * 0.66f, 9, t * 0.7f);
    c.fill(ball.grown(1.5f), Palette::withAlpha(Palette::darken(fire, 0.55f), fade * (0.3f + 0.6f * heat)));
    c.fill(ball, Palette::withAlpha(fire, fade * (0.3f + 0.7f * heat)));
    c.fill(star(centre, outer * 0.68f, outer * 0.45f, 9, 0.35f + t * 0.7f),
           Palette::withAlpha(Palette::gold(), heat * fade));
    c.fill(Shape::circle(centre, outer * 0.32f * heat), Palette::withAlpha(Palette::yang(), heat));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4 + 0.2f;
        const float from = 12 + 18 * t;
        const float to = from + 6 * heat + 1.5f;
        c.fill(Shape::segment({centre.x + from * std::cos(a), centre.y + from * std::sin(a)},
                              {centre.x + to * std::cos(a), centre.y + to * std::sin(a)}, 0.6f + 1.2f * heat),
               Palette::withAlpha(Palette::lighten(Palette::gold(), 0.3f), heat * fade));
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
