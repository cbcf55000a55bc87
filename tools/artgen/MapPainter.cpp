/*
 * Paints the scenery, battlefield sprites and large backgrounds of the maps. `mapPart` draws one
 * piece of scenery, chosen by key, into the caller's canvas, laid out in a 64-unit box whose
 * ground line is near y = 58. `addBattleSprites` builds a fixed set of sprites, gives some of them
 * their own anchor and moves them into the atlas. The remaining methods return whole canvases
 * coloured point by point from gradients and noise, with the menu adding shapes on top.
 */
#include "tools/artgen/MapPainter.h"

#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tools {
namespace {

using engine::Color;

const Color kGrass{0.42f, 0.62f, 0.3f};
const Color kDirt{0.66f, 0.52f, 0.34f};
// The battle ground and road take their hue from the map's colours, which tint these.
const Color kPlain{1.0f, 0.98f, 0.95f};

// Centred on y = 58, the line on which the scenery stands. It has to be drawn before the object,
// which then covers its middle.
void shadow(Canvas& c, float rx) {
    c.fill(Shape::ellipse({32, 58}, rx, 4), Palette::withAlpha(Palette::ink(), 0.3f));
}

// The symbol's box ends at y = 26, two units below the top of the trunk at 24, so the two join
// without a gap.
void tower(Canvas& c, Color body) {
    shadow(c, 16);
    c.fillShaded(Shape::polygon({{22, 58}, {42, 58}, {37, 24}, {27, 24}}), body);
    GlyphPainter::draw(c, Glyph::YinYang, 22, 6, 20, body);
}

// Laid out for a 96 x 48 canvas. The dark ellipse lies 4 units lower than the mound and 2 wider,
// so it shows as a shadow below the front edge.
void holder(Canvas& c, bool selected) {
    c.fill(Shape::ellipse({48, 28}, 44, 18), Palette::withAlpha(Palette::ink(), 0.3f));
    c.fillShaded(Shape::ellipse({48, 24}, 42, 16), Palette::darken(kDirt, 0.1f), 2.0f);
    c.fill(Shape::ellipse({48, 24}, 32, 11), Palette::darken(kDirt, 0.3f));
    // Eight stones, 45 degrees apart, on an ellipse of radii 37 and 13.5. That is halfway between
    // the hollow (32 and 11) and the rim (42 and 16), so a change to either should move the stones
    // as well.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4;
        c.fillShaded(Shape::circle({48 + 37 * std::cos(a), 24 + 13.5f * std::sin(a)}, 3), Palette::stone(),
                     1.0f);
    }
    if (selected) {
        // Cutting the smaller ellipse out leaves a band 4 units wide across the rim, with the
        // middle still visible. It comes last so that the stones do not cover it.
        c.fill(Shape::ellipse({48, 24}, 45, 19).without(Shape::ellipse({48, 24}, 41, 15)), Palette::gold());
    }
}

// Where the road ends and the monsters take the castle's life: two round towers and a keep
// over a gate, standing on the bottom edge.
void castle(Canvas& c) {
    c.fill(Shape::ellipse({48, 88}, 44, 7), Palette::withAlpha(Palette::ink(), 0.3f));
    const engine::Color wall = Palette::stone();
    const engine::Color roof = Palette::element(4);
    // Blocks 5 wide start every 8 units, leaving gaps of 3, as long as at least 4 units of wall
    // remain. For x 16 and width 64 they start at 16, 24 and so on up to 72. Each is 6 high but
    // rises only 5, so its foot sinks one unit into the wall.
    const auto battlements = [&](float x, float y, float w) {
        for (float at = x; at + 4 <= x + w; at += 8) {
            c.fillShaded(Shape::box(at, y - 5, 5, 6, 1), wall, 1.0f);
        }
    };
    c.fillShaded(Shape::box(16, 46, 64, 42, 1), Palette::darken(wall, 0.08f));
    battlements(16, 46, 64);
    c.fillShaded(Shape::box(36, 26, 24, 24, 1), wall);
    c.fillShaded(Shape::polygon({{33, 28}, {63, 28}, {48, 12}}), roof);
    // The towers span x 6..26 and 70..90, mirrored about the middle at 48. Drawn after the wall,
    // they hide its ends and the outermost battlements.
    for (const float x : {6.0f, 70.0f}) {
        c.fillShaded(Shape::box(x, 34, 20, 54, 2), wall);
        c.fillShaded(Shape::polygon({{x - 3, 36}, {x + 23, 36}, {x + 10, 16}}), roof);
        c.fill(Shape::box(x + 7, 52, 6, 10, 3), Palette::darken(wall, 0.55f));
    }
    // The rounded box gives the gate its arch, and the plain box over its lower 12 units squares
    // off the bottom corners, so the opening meets the ground flat at y = 88.
    c.fill(Shape::box(38, 62, 20, 26, 10).united(Shape::box(38, 76, 20, 12)), Palette::darken(wall, 0.6f));
    c.fill(Shape::segment({48, 12}, {48, 2}, 0.8f), Palette::ink());
    c.fillShaded(Shape::polygon({{49, 2}, {60, 5}, {49, 8}}), Palette::gold(), 0.8f);
}

} // namespace

// Keys are compared exactly, and one that matches no branch still gets a picture, the crossed box
// at the end. A new piece should keep to the 64-unit box and stand near y = 58 to line up with the
// others.
void MapPainter::mapPart(Canvas& c, const std::string& key) {
    if (key == "mofazhu") {
        tower(c, Palette::yin());
    } else if (key == "fuzhuta") {
        tower(c, Palette::yang());
    } else if (key == "shu") {
        shadow(c, 16);
        c.fillShaded(Shape::box(28, 36, 8, 22, 2), Palette::element(5));
        c.fillShaded(
            Shape::circle({32, 24}, 15).united(Shape::circle({21, 32}, 9)).united(Shape::circle({43, 32}, 9)),
            kGrass);
    } else if (key == "songshu") {
        shadow(c, 14);
        c.fillShaded(Shape::box(29, 46, 6, 12, 1), Palette::element(5));
        // Three tiers widen downwards and each covers the foot of the one above: they span y
        // 2..22, 14..34 and 26..46, and the last ends just where the trunk begins.
        for (int i = 0; i < 3; ++i) {
            const float y = 8 + static_cast<float>(i) * 12;
            const float half = 9 + static_cast<float>(i) * 5;
            c.fillShaded(Shape::polygon({{32, y - 6}, {32 + half, y + 14}, {32 - half, y + 14}}),
                         Palette::darken(kGrass, 0.3f));
        }
    } else if (key == "shitou") {
        shadow(c, 20);
        c.fillShaded(Shape::polygon({{10, 56}, {14, 38}, {28, 28}, {46, 32}, {55, 46}, {52, 56}}),
                     Palette::stone());
        c.fill(Shape::segment({28, 34}, {34, 46}, 0.8f), Palette::darken(Palette::stone(), 0.4f));
    } else if (key == "caocong") {
        // The tips lean left, stay upright or lean right in turn (`i % 3 - 1` is -1, 0, 1) while
        // the heights alternate between 34 and 42. The two rhythms together repeat only after six
        // blades, which keeps the tuft from looking regular.
        for (int i = 0; i < 7; ++i) {
            const float x = 14 + static_cast<float>(i) * 6;
            c.fillShaded(
                Shape::polygon({{x - 3, 58},
                                {x + 3, 58},
                                {x + static_cast<float>(i % 3 - 1) * 4, 34 + static_cast<float>(i % 2) * 8}}),
                kGrass, 1.0f);
        }
    } else if (key == "hua") {
        for (int i = 0; i < 3; ++i) {
            const float x = 18 + static_cast<float>(i) * 14;
            const float y = 34 + static_cast<float>(i % 2) * 8;
            c.fillShaded(Shape::segment({x, 58}, {x, y}, 1), kGrass, 0.8f);
            // Five petals a fifth of a turn apart (1.2566 is 2 pi / 5). The colour index depends
            // on the flower, not the petal: 1 + (i * 3) % 5 gives elements 1, 4 and 2 for the
            // three flowers.
            for (int p = 0; p < 5; ++p) {
                const float a = static_cast<float>(p) * 1.2566f;
                c.fillShaded(Shape::circle({x + 4 * std::cos(a), y + 4 * std::sin(a)}, 3),
                             Palette::element(1 + (i * 3) % 5), 0.8f);
            }
            c.fill(Shape::circle({x, y}, 2), Palette::gold());
        }
    } else if (key == "fangzi") {
        shadow(c, 26);
        c.fillShaded(Shape::box(12, 32, 40, 26, 1), Palette::lighten(Palette::element(5), 0.4f));
        c.fillShaded(Shape::polygon({{32, 10}, {58, 34}, {6, 34}}), Palette::element(4));
        c.fill(Shape::box(28, 42, 9, 16, 1), Palette::darken(Palette::element(5), 0.4f));
        c.fillShaded(Shape::box(15, 38, 9, 8, 1), Palette::lighten(Palette::element(3), 0.5f), 1.0f);
    } else if (key == "zhalan") {
        for (int i = 0; i < 4; ++i) {
            const float x = 10 + static_cast<float>(i) * 14;
            c.fillShaded(Shape::polygon({{x - 3, 58}, {x + 3, 58}, {x + 3, 34}, {x, 30}, {x - 3, 34}}),
                         Palette::element(5), 1.0f);
        }
        // Both rails are one shape, drawn after the posts so that they pass in front, and they
        // stick out 3 to 5 units beyond the outer posts.
        c.fillShaded(Shape::box(4, 38, 56, 4, 1).united(Shape::box(4, 48, 56, 4, 1)),
                     Palette::lighten(Palette::element(5), 0.15f), 1.0f);
    } else if (key == "qizi") {
        shadow(c, 8);
        c.fillShaded(Shape::segment({24, 58}, {24, 6}, 1.5f), Palette::element(5), 1.0f);
        c.fillShaded(Shape::polygon({{25, 8}, {54, 14}, {48, 22}, {54, 30}, {25, 30}}), Palette::element(4));
    } else {
        // The tint comes from the key itself, so different unknown keys can be told apart: a hash
        // of 12 gives element 1 + 2 = 3. Taking the remainder before the cast keeps the value
        // small enough for an int.
        const Color tint = Palette::element(1 + static_cast<int>(Palette::hash(key) % 5));
        shadow(c, 18);
        c.fillShaded(Shape::box(16, 28, 32, 30, 3), tint);
        c.fill(Shape::segment({16, 28}, {48, 58}, 1.2f).united(Shape::segment({48, 28}, {16, 58}, 1.2f)),
               Palette::darken(tint, 0.4f));
    }
}

void MapPainter::addBattleSprites(SpriteAtlas& atlas) {
    Canvas empty(96, 48);
    holder(empty, false);
    atlas.add("towerHolder", std::move(empty));
    Canvas chosen(96, 48);
    holder(chosen, true);
    atlas.add("towerHolderSelected", std::move(chosen));

    Canvas keep(96, 96);
    castle(keep);
    // The anchor is a fraction of the canvas: 0.92 * 96 is about 88, the line where the walls meet
    // the ground. Moving the castle within its canvas means changing this too.
    atlas.add("castle", std::move(keep), {0.5f, 0.92f});

    Canvas flag(32, 48);
    flag.fill(Shape::ellipse({9, 45}, 7, 2.5f), Palette::withAlpha(Palette::ink(), 0.35f));
    flag.fillShaded(Shape::segment({9, 45}, {9, 3}, 1.2f), Palette::element(5), 0.8f);
    flag.fillShaded(Shape::polygon({{10, 4}, {30, 9}, {24, 14}, {30, 20}, {10, 20}}), Palette::element(4),
                    1.0f);
    // Anchored at the foot of the pole: 0.28 * 32 and 0.94 * 48 come to about (9, 45), where the
    // segment starts.
    atlas.add("armyFlag", std::move(flag), {0.28f, 0.94f});

    // Stretched by the game to the range ellipse.
    Canvas range(128, 128);
    // The disc stops at radius 62 of the 64 available and the outline lies at 61, so the canvas
    // border does not cut the line. `skillRange` below uses the same measures, so both can be
    // scaled alike.
    range.fill(Shape::circle({64, 64}, 62), Palette::withAlpha(Palette::yang(), 0.12f));
    range.fill(Shape::ring({64, 64}, 61, 1.5f), Palette::withAlpha(Palette::yang(), 0.8f));
    atlas.add("rangeEllipse", std::move(range));

    Canvas skillRange(128, 128);
    skillRange.fill(Shape::circle({64, 64}, 62), Palette::withAlpha(Palette::element(4), 0.18f));
    skillRange.fill(Shape::ring({64, 64}, 61, 1.5f), Palette::withAlpha(Palette::element(4), 0.85f));
    atlas.add("skillRange", std::move(skillRange));

    Canvas shade(64, 24);
    shade.fill(Shape::ellipse({32, 12}, 30, 10), Palette::withAlpha(Palette::ink(), 0.35f));
    atlas.add("shadow", std::move(shade));

    // Health and mana bars: a frame and fills the game scales along x from the left.
    Canvas back(40, 8);
    back.fill(Shape::box(0, 0, 40, 8, 2), Palette::ink());
    atlas.add("hpBarBack", std::move(back), {0.0f, 0.5f});
    const std::array<std::pair<const char*, Color>, 2> fills{
        {{"hpBarFill", {0.85f, 0.15f, 0.12f}}, {"mpBarFill", Palette::element(3)}}};
    for (const auto& [name, colour] : fills) {
        // Two units smaller than `hpBarBack` in each direction, which leaves a one-unit frame when
        // a fill is placed one unit in. The anchor at x = 0 keeps the left end in place as the bar
        // shrinks.
        Canvas bar(38, 6);
        bar.fill(Shape::box(0, 0, 38, 6, 1.5f), colour);
        bar.fill(Shape::box(1, 1, 36, 2, 1), Palette::withAlpha(Palette::yang(), 0.35f));
        atlas.add(name, std::move(bar), {0.0f, 0.5f});
    }
}

Canvas MapPainter::ground(int size) {
    Canvas c(size, size);
    const float cells = 8;
    const float unit = static_cast<float>(size) / cells;
    // Blends a coarse pattern of 8 cells across with a fine one of 32. The weights add up to 1, so
    // `n` keeps the range of the noise itself. The third arguments match those cell counts and
    // should be kept in step with `cells` and the factor 4.
    c.paintAll([=](Point p) {
        const float n = 0.6f * Palette::noise(p.x / unit, p.y / unit, 8, 11) +
                        0.4f * Palette::noise(p.x / unit * 4, p.y / unit * 4, 32, 12);
        return Color::Lerp(Palette::darken(kPlain, 0.2f), kPlain, n);
    });
    return c;
}

Canvas MapPainter::road(int width, int height) {
    Canvas c(width, height);
    const float h = static_cast<float>(height);
    const float unit = static_cast<float>(width) / 8;
    // `unit` comes from the width for both axes, so the patches are not stretched on a long, low
    // strip; the doubled coordinates give 16 cells along the road.
    c.paintAll([=](Point p) {
        const float n = Palette::noise(p.x / unit * 2, p.y / unit * 2, 16, 21);
        Color dirt = Color::Lerp(Palette::darken(kPlain, 0.18f), kPlain, n);
        // Soft verges: opaque in the middle, clear at the top and bottom rows.
        const float edge = std::min(p.y, h - p.y) / (h * 0.18f);
        dirt.a = std::clamp(edge, 0.0f, 1.0f);
        return dirt;
    });
    return c;
}

Canvas MapPainter::menuBackground(int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Color top{0.16f, 0.2f, 0.34f};
    const Color bottom{0.38f, 0.26f, 0.3f};
    c.paintAll([=](Point p) { return Color::Lerp(top, bottom, p.y / h); });
    // The five elements in a ring around yin and yang.
    for (int e = 1; e <= 5; ++e) {
        // Steps of a fifth of a turn; taking off a quarter turn puts element 1 at the top, and as
        // y grows downwards the rest follow clockwise.
        const float a = static_cast<float>(e - 1) * 1.2566f - 1.5708f;
        // Both offsets use the height, so the ring stays round on a wide canvas. The discs reach
        // 0.32 + 0.09 = 0.41 of the height from the centre, short of the edge at 0.5, and begin at
        // 0.23, clear of the middle symbol's 0.15.
        const Point centre{w / 2 + h * 0.32f * std::cos(a), h / 2 + h * 0.32f * std::sin(a)};
        c.fill(Shape::circle(centre, h * 0.09f), Palette::withAlpha(Palette::element(e), 0.55f));
    }
    GlyphPainter::draw(c, Glyph::YinYang, w / 2 - h * 0.15f, h / 2 - h * 0.15f, h * 0.3f, Palette::yang());
    return c;
}

Canvas MapPainter::worldMap(int width, int height) {
    Canvas c(width, height);
    // One unit for both axes keeps coastlines and woods in proportion whatever the shape of the
    // canvas.
    const float unit = static_cast<float>(height) / 6;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Color deep{0.12f, 0.3f, 0.55f};
    const Color shallow{0.3f, 0.58f, 0.78f};
    const Color sand = Palette::lighten(kDirt, 0.35f);
    const Color meadow = Palette::lighten(kGrass, 0.12f);
    const Color forest = Palette::darken(kGrass, 0.35f);
    const Color rock{0.5f, 0.46f, 0.4f};
    c.paintAll([=](Point p) {
        // Three layers, each three times finer than the last and weaker: the first shapes the
        // bays, the last roughens the shore. Their weights add up to 1, so the thresholds below
        // assume `n` has the range of a single noise call.
        const float n = Palette::noise(p.x / unit, p.y / unit, 64, 31) * 0.6f +
                        Palette::noise(p.x / unit * 3, p.y / unit * 3, 64, 32) * 0.3f +
                        Palette::noise(p.x / unit * 9, p.y / unit * 9, 64, 33) * 0.1f;
        // One land mass over the middle band the menus leave open, the sea all round it.
        const float dx = (p.x / w - 0.5f) / 0.56f;
        const float dy = (p.y / h - 0.43f) / 0.36f;
        // Height falls off with the squared distance from (0.5, 0.43) of the canvas. At that
        // centre it is `n` + 0.36, so an `n` of 0.04 is enough for land; where dx * dx + dy * dy
        // is 1 it is `n` - 0.14 and takes 0.54. In the top corners the sum is about 2.2, which
        // leaves sea for any `n` up to 1.
        const float land = n + 0.36f - 0.5f * (dx * dx + dy * dy);
        // The tests run from low to high and rely on that order: sea below 0.4, then a thin beach
        // up to 0.425, rock above 0.86 and green between. The water is palest at the shore and
        // reaches its full depth colour at 0.1.
        if (land < 0.4f) {
            const float depth = std::clamp((0.4f - land) / 0.3f, 0.0f, 1.0f);
            return Color::Lerp(shallow, deep, depth);
        }
        if (land < 0.425f) {
            return sand;
        }
        if (land > 0.86f) {
            // Rocky hills, lighter at the top.
            return Color::Lerp(rock, Palette::lighten(rock, 0.25f),
                               std::clamp((land - 0.86f) / 0.1f, 0.0f, 1.0f));
        }
        // Woods where a second pattern rises, open meadow elsewhere.
        const float woods = Palette::noise(p.x / unit * 2, p.y / unit * 2, 64, 34);
        // A narrow ramp instead of a hard limit softens the edge of the woods: 0.5 gives none,
        // 0.54 half and 0.58 or more full cover. The 0.85 below lets some of the ground colour
        // through even there.
        const float shade = std::clamp((woods - 0.5f) / 0.08f, 0.0f, 1.0f);
        const Color ground = Color::Lerp(meadow, kGrass, std::clamp((land - 0.425f) / 0.35f, 0.0f, 1.0f));
        return Color::Lerp(ground, forest, shade * 0.85f);
    });
    return c;
}

} // namespace tools
