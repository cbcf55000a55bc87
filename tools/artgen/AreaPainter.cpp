/*
 * Draws field effects in two forms: single 64 x 64 sprites added to an atlas, and wide strips in
 * which a brush character grows stroke by stroke. The sprites are built from translucent shapes
 * laid over one another, so the order of the fills decides what shows. For a strip, a character is
 * looked up by name, each cell is given a number of strokes, and those strokes are turned into
 * shapes scaled to the cell. Saving the strips is separate from filling the atlas, and neither
 * needs the other to run first.
 */
#include "tools/artgen/AreaPainter.h"

#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/PngFile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tools {
namespace {

using engine::Color;

constexpr float kPi = 3.14159265f;

// A brush stroke through points of a unit square (x right, y down).
using Stroke = std::vector<Point>;

// The name is the key characterStrip searches for; the order of the strokes is the order in which
// they appear along the strip.
struct Character {
    const char* name;
    std::vector<Stroke> strokes;
};

// 灭, 定 and 静, stroke by stroke in writing order.
const std::vector<Character>& characters() {
    // Built once on the first call and kept for the whole run, so the returned reference and
    // iterators into it stay valid.
    static const std::vector<Character> all{
        {"mie",
         {{{0.15f, 0.16f}, {0.85f, 0.14f}},
          {{0.27f, 0.42f}, {0.35f, 0.54f}},
          {{0.74f, 0.38f}, {0.63f, 0.52f}},
          {{0.51f, 0.28f}, {0.49f, 0.6f}, {0.2f, 0.9f}},
          {{0.5f, 0.6f}, {0.7f, 0.78f}, {0.88f, 0.9f}}}},
        {"ding",
         {{{0.5f, 0.05f}, {0.55f, 0.14f}},
          {{0.18f, 0.2f}, {0.14f, 0.32f}},
          {{0.18f, 0.2f}, {0.86f, 0.2f}, {0.8f, 0.31f}},
          {{0.3f, 0.42f}, {0.7f, 0.42f}},
          {{0.5f, 0.42f}, {0.5f, 0.76f}},
          {{0.5f, 0.58f}, {0.72f, 0.58f}},
          {{0.33f, 0.55f}, {0.3f, 0.75f}, {0.14f, 0.92f}},
          {{0.32f, 0.76f}, {0.6f, 0.86f}, {0.9f, 0.9f}}}},
        {"jing",
         {{{0.08f, 0.15f}, {0.42f, 0.15f}},
          {{0.12f, 0.27f}, {0.38f, 0.27f}},
          {{0.06f, 0.39f}, {0.44f, 0.39f}},
          {{0.25f, 0.05f}, {0.25f, 0.39f}},
          {{0.12f, 0.5f}, {0.12f, 0.93f}},
          {{0.12f, 0.5f}, {0.38f, 0.5f}, {0.38f, 0.92f}, {0.32f, 0.87f}},
          {{0.12f, 0.64f}, {0.38f, 0.64f}},
          {{0.12f, 0.77f}, {0.38f, 0.77f}},
          {{0.7f, 0.05f}, {0.55f, 0.25f}},
          {{0.6f, 0.18f}, {0.86f, 0.18f}, {0.76f, 0.3f}},
          {{0.55f, 0.38f}, {0.9f, 0.38f}, {0.9f, 0.62f}},
          {{0.52f, 0.5f}, {0.96f, 0.5f}},
          {{0.55f, 0.62f}, {0.9f, 0.62f}},
          {{0.73f, 0.3f}, {0.73f, 0.93f}, {0.64f, 0.87f}}}},
    };
    return all;
}

// A stroke that swells in its middle and tapers at its ends, as a loaded brush leaves it.
Shape strokeShape(const Stroke& stroke, float x, float y, float size) {
    // At a size of 115.2 this is 5.76: the starting circle gets a radius of 3.46, inner segments a
    // width of 5.76 and the last one 4.03. A stroke of two points has only a last segment and so
    // gets the narrower width throughout.
    const float heavy = size * 0.05f;
    // The stroke must have at least one point, since the first is read without a check.
    Shape shape = Shape::circle({x + stroke[0].x * size, y + stroke[0].y * size}, heavy * 0.6f);
    const std::size_t last = stroke.size() - 1;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Point a{x + stroke[i - 1].x * size, y + stroke[i - 1].y * size};
        const Point b{x + stroke[i].x * size, y + stroke[i].y * size};
        const float width = i == last ? heavy * 0.7f : heavy;
        // The pieces are joined into one shape so that the translucent halo is filled once per
        // stroke and does not double up at the joints.
        shape = shape.united(Shape::segment(a, b, width));
    }
    return shape;
}

void drawStrokes(Canvas& c, const Character& ch, std::size_t count, float x, float y, float size) {
    for (std::size_t i = 0; i < count && i < ch.strokes.size(); ++i) {
        const Shape s = strokeShape(ch.strokes[i], x, y, size);
        // The grown gold shape goes down before the ink, leaving a rim around the stroke. As
        // strokes are finished one at a time, a later stroke's rim also lies over earlier ink
        // where they cross.
        c.fill(s.grown(size * 0.03f), Palette::withAlpha(Palette::gold(), 0.55f));
        c.fill(s, Palette::ink());
    }
}

void ring(Canvas& c) {
    // White so the game's tint gives it its colour; brightest at the rim.
    c.fill(Shape::circle({32, 32}, 30), Palette::withAlpha(Palette::yang(), 0.18f));
    c.fill(Shape::ring({32, 32}, 27, 3), Palette::withAlpha(Palette::yang(), 0.9f));
    c.fill(Shape::ring({32, 32}, 20, 1.2f), Palette::withAlpha(Palette::yang(), 0.5f));
    // Six barbs, 60 degrees apart, run from radius 21 out to the rim at radius 27. The inner end
    // is turned 0.35 radians, about 20 degrees, from the tip, which makes the ring look as if it
    // spins.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3;
        const Point tip{32 + 27 * std::cos(a), 32 + 27 * std::sin(a)};
        const Point back{32 + 21 * std::cos(a + 0.35f), 32 + 21 * std::sin(a + 0.35f)};
        c.fill(Shape::segment(back, tip, 1.6f), Palette::withAlpha(Palette::yang(), 0.8f));
    }
}

// The tornado, frame `index` of `frames`: stacked swirling bands widening upward.
void tornado(Canvas& c, int index, int frames) {
    const Color wind{0.62f, 0.55f, 0.72f};
    // Dividing by frames rather than frames - 1 makes the cycle close without a repeated picture:
    // with six frames the turn advances 60 degrees each time, and the step from frame 5 back to
    // frame 0 is the same size.
    const float turn = static_cast<float>(index) / static_cast<float>(frames) * 2 * kPi;
    for (int band = 0; band < 7; ++band) {
        const float y = 56 - static_cast<float>(band) * 7.5f;
        const float rx = 5 + static_cast<float>(band) * 3.6f;
        // Each band lags the one below by 0.9 radians, so the column bends instead of sliding
        // sideways as a whole. The top band has rx 26.6 and sways by at most 3, which keeps it
        // inside the 64-unit width.
        const float sway = std::sin(turn + static_cast<float>(band) * 0.9f) * 3;
        c.fill(Shape::ellipse({32 + sway, y}, rx, 3.2f), Palette::withAlpha(wind, 0.55f));
        c.fill(Shape::ring({32 + sway, y}, rx, 0.9f), Palette::withAlpha(Palette::lighten(wind, 0.5f), 0.8f));
    }
    // Four bits of debris a quarter turn apart circle on a path 20 wide and 5 high, flattened to
    // look like an orbit seen from the side.
    for (int i = 0; i < 4; ++i) {
        const float a = turn + static_cast<float>(i) * kPi / 2;
        c.fill(Shape::circle({32 + std::cos(a) * 20, 26 + std::sin(a) * 5}, 1.8f),
               Palette::withAlpha(Palette::stone(), 0.9f));
    }
}

void glow(Canvas& c, Color colour) {
    // Radii 30, 24, 18 and 12 with alphas 0.08, 0.13, 0.18 and 0.23 overlap at the centre, so the
    // light builds up inwards without a gradient.
    for (int i = 0; i < 4; ++i) {
        c.fill(Shape::circle({32, 32}, 30 - static_cast<float>(i) * 6),
               Palette::withAlpha(colour, 0.08f + 0.05f * static_cast<float>(i)));
    }
}

void pen(Canvas& c) {
    // Handle from the top right down to the tip at the bottom left, where the pivot is.
    c.fillShaded(Shape::segment({56, 6}, {24, 38}, 3.2f), Color{0.55f, 0.3f, 0.15f}, 1.2f);
    c.fill(Shape::segment({52, 10}, {50, 12}, 3.6f), Palette::gold());
    c.fillShaded(Shape::polygon({{26, 34}, {30, 40}, {14, 58}, {6, 60}, {8, 52}}), Palette::stone(), 1.2f);
    c.fill(Shape::polygon({{12, 53}, {16, 56}, {6, 60}}), Palette::ink());
}

} // namespace

Canvas AreaPainter::characterStrip(const char* name, int cells, int cellPixels) {
    Canvas strip(cells * cellPixels, cellPixels);
    const auto& all = characters();
    // The stored name is wrapped in a string because comparing two char pointers would compare
    // addresses, not text.
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const Character& ch) { return std::string(ch.name) == name; });
    if (found == all.end() || cells <= 0) {
        return strip;
    }
    // The character takes 90 percent of the cell with a 5 percent margin on each side: 115.2 and
    // 6.4 in a 128-pixel cell.
    const float size = static_cast<float>(cellPixels) * 0.9f;
    const float inset = static_cast<float>(cellPixels) * 0.05f;
    const std::size_t total = found->strokes.size();
    for (int i = 0; i < cells; ++i) {
        // The last cell shows the whole character however the cells divide its strokes.
        const std::size_t shown = std::max<std::size_t>(
            1, static_cast<std::size_t>(std::lround(static_cast<float>((i + 1) * static_cast<int>(total)) /
                                                    static_cast<float>(cells))));
        drawStrokes(strip, *found, shown, static_cast<float>(i * cellPixels) + inset, inset, size);
    }
    return strip;
}

void AreaPainter::addTo(SpriteAtlas& atlas) {
    {
        Canvas c(64, 64);
        ring(c);
        atlas.add("samanSpeed", std::move(c));
    }
    constexpr int kTornadoFrames = 6;
    for (int i = 0; i < kTornadoFrames; ++i) {
        Canvas c(64, 64);
        tornado(c, i, kTornadoFrames);
        atlas.add("longjuanfeng_" + std::to_string(i), std::move(c), {0.5f, 0.9f});
    }
    {
        Canvas c(64, 64);
        glow(c, Color{1.0f, 0.35f, 0.2f});
        GlyphPainter::draw(c, Glyph::Lantern, 8, 6, 48, Color{0.9f, 0.15f, 0.12f});
        atlas.add("hongyundenglong", std::move(c));
    }
    {
        Canvas c(64, 64);
        glow(c, Palette::gold());
        GlyphPainter::draw(c, Glyph::Pagoda, 6, 4, 52, Palette::element(5));
        atlas.add("xuanhuangta", std::move(c), {0.5f, 0.9f});
    }
    {
        Canvas c(64, 64);
        glow(c, Palette::element(4));
        GlyphPainter::draw(c, Glyph::Sword, 6, 6, 52, Palette::element(1));
        atlas.add("shalujian", std::move(c));
    }
    {
        Canvas c(64, 64);
        pen(c);
        // The pivot is about (6.4, 58.9) in the 64-unit box, next to the brush tip drawn at (6,
        // 60); moving the tip means moving the pivot too.
        atlas.add("dadaobi_pen", std::move(c), {0.1f, 0.92f});
    }
}

bool AreaPainter::writeTextures(const std::filesystem::path& folder) {
    bool ok = true;
    // Each strip has more cells than its character has strokes (5, 8 and 14), so some neighbouring
    // cells repeat a picture.
    for (const auto& [name, cells] : {std::pair{"mie", 6}, std::pair{"ding", 10}, std::pair{"jing", 17}}) {
        // The save stands left of the && so that it still runs after an earlier one has failed.
        ok = PngFile::save(characterStrip(name, cells, 128), folder / (std::string(name) + ".png")) && ok;
    }
    return ok;
}

} // namespace tools
