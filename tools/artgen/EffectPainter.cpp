/*
 * Fills the effect atlas from two tables, one row per projectile or effect. For each picture
 * `addTo` makes a fresh transparent canvas, has `shot` or `frame` draw on it by a switch on the
 * row's kind, and moves it into the atlas under the row's name, with the frame number added for
 * effects. Movement comes only from the frame index and t, so no frame depends on the one before.
 * The same atlas is then handed to the shell and homing painters.
 */
#include "tools/artgen/EffectPainter.h"

#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/HomingPainter.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/ShellPainter.h"

#include <array>
#include <cmath>
#include <string>

namespace tools {
namespace {

using engine::Color;

constexpr float kPi = 3.14159265f;

enum class Shot { Arrow, Beam, Ball, Missile, Orb, Shard, Sword, Petal, Chain };

struct Projectile {
    const char* name;
    Shot shot;
    Color colour;
    int width;
    int height;
};

enum class Play { Burst, Bolt, Fire, Mark, Aura, Rain, Coins, Whoosh, Strokes };

struct Effect {
    const char* name;
    Play play;
    Color colour;
    // Must be at least 2, since `addTo` divides by frames - 1 to get t.
    int frames;
    // Read by Mark, Aura and Rain; the other plays draw their own shapes and ignore it.
    Glyph glyph = Glyph::Star;
};

// These colours stay above the tables that use them, because constants in one file are initialised
// in the order they are defined.
const Color kMetal = Palette::element(1);
const Color kWood = Palette::element(2);
const Color kWater = Palette::element(3);
const Color kFire = Palette::element(4);
const Color kEarth = Palette::element(5);
const Color kIce{0.7f, 0.92f, 1.0f};
const Color kPoison{0.55f, 0.85f, 0.2f};
const Color kHeal{0.4f, 0.95f, 0.5f};
const Color kDark{0.35f, 0.15f, 0.45f};

// The array size has to match the rows: a spare slot would be filled with a null name and a zero
// size, and `addTo` would still try to draw it.
const std::array<Projectile, 20> kProjectiles{{
    {"feihua", Shot::Petal, {1.0f, 0.6f, 0.8f}, 20, 12},
    {"arrow", Shot::Arrow, kWood, 32, 12},
    {"guangjian", Shot::Arrow, Palette::gold(), 32, 12},
    {"bingrenbingci", Shot::Shard, kIce, 32, 12},
    {"bingci", Shot::Shard, kIce, 32, 12},
    {"thorns", Shot::Shard, kWood, 32, 12},
    {"jiguang", Shot::Beam, Palette::gold(), 32, 12},
    {"fireLine", Shot::Beam, kFire, 32, 12},
    {"line1", Shot::Beam, kWater, 32, 12},
    {"shalujianline", Shot::Beam, kFire, 32, 12},
    {"suolian", Shot::Chain, Palette::stone(), 32, 12},
    {"paodan", Shot::Ball, Palette::darken(Palette::stone(), 0.6f), 20, 20},
    {"jinPuppetPaoDan", Shot::Ball, kMetal, 20, 20},
    {"zidan", Shot::Missile, Palette::gold(), 16, 8},
    {"paodan1", Shot::Missile, kFire, 32, 14},
    {"daodan", Shot::Missile, Palette::stone(), 32, 14},
    {"duyao", Shot::Orb, kPoison, 24, 24},
    {"huixue", Shot::Orb, kHeal, 24, 24},
    {"shuipao", Shot::Orb, kWater, 24, 24},
    {"feijian", Shot::Sword, kMetal, 32, 12},
}};

const std::array<Effect, 30> kEffects{{
    {"baozha", Play::Burst, kFire, 8},
    {"liuxing", Play::Fire, kFire, 6},
    {"shandian", Play::Bolt, {0.75f, 0.85f, 1.0f}, 6},
    {"huoyan", Play::Fire, kFire, 6},
    {"jisha", Play::Mark, kFire, 6, Glyph::Skull},
    {"baoji", Play::Mark, Palette::gold(), 6, Glyph::Burst},
    {"shanbi", Play::Whoosh, Palette::yang(), 4},
    {"goldCoins", Play::Coins, Palette::gold(), 6},
    {"tuxi", Play::Burst, kEarth, 6},
    {"bingxuejianglin", Play::Rain, kIce, 6, Glyph::Snowflake},
    {"lieyanjianglin", Play::Rain, kFire, 6, Glyph::Flame},
    {"heishuifushi", Play::Burst, kDark, 6},
    {"duyejianshe", Play::Burst, kPoison, 6},
    {"tengmanchanrao", Play::Aura, kWood, 4, Glyph::Vine},
    {"jingjizhihuan", Play::Aura, kWood, 4, Glyph::Thorn},
    {"renjia", Play::Aura, kMetal, 4, Glyph::Shield},
    {"changjian", Play::Aura, kMetal, 4, Glyph::Sword},
    {"guangquan", Play::Aura, Palette::gold(), 4, Glyph::Star},
    {"dun", Play::Aura, kWater, 4, Glyph::Shield},
    {"jiansudu", Play::Aura, kIce, 4, Glyph::ArrowLeft},
    {"jiagongsu", Play::Aura, kFire, 4, Glyph::ArrowUp},
    {"jiangongsu", Play::Aura, kDark, 4, Glyph::ArrowLeft},
    {"jianfangyu", Play::Aura, kDark, 4, Glyph::Cross},
    {"huilan", Play::Aura, kWater, 4, Glyph::Drop},
    {"zixue", Play::Aura, kHeal, 4, Glyph::Heart},
    {"chenmo", Play::Aura, Palette::stone(), 4, Glyph::Lock},
    {"fushi", Play::Aura, kPoison, 4, Glyph::Drop},
    {"1009", Play::Aura, Palette::gold(), 4, Glyph::Sword},
    {"dadaobiEffect", Play::Strokes, Palette::ink(), 6},
    {"xuanhuangta", Play::Aura, Palette::gold(), 4, Glyph::Pagoda},
}};

// Works in pixels of the row's own canvas, later calls covering earlier ones. Heights are tight:
// in a 12-pixel row the arrow head reaches 4.5 from the middle and its outline 0.8 more, 5.3 of
// the 6 available.
void shot(Canvas& c, const Projectile& p) {
    const float w = static_cast<float>(p.width);
    const float h = static_cast<float>(p.height);
    const float mid = h / 2;
    const Color col = p.colour;
    switch (p.shot) {
    case Shot::Arrow:
        c.fillShaded(Shape::segment({3, mid}, {w - 8, mid}, 1.0f), Palette::element(5), 0.8f);
        c.fillShaded(Shape::polygon({{w - 1, mid}, {w - 10, mid - 4.5f}, {w - 10, mid + 4.5f}}), col, 0.8f);
        c.fill(Shape::polygon({{1, mid - 4}, {7, mid}, {1, mid + 4}}), Palette::yang());
        break;
    case Shot::Shard:
        c.fillShaded(
            Shape::polygon({{w - 1, mid}, {w * 0.35f, mid - 4.5f}, {1, mid}, {w * 0.35f, mid + 4.5f}}), col,
            0.8f);
        break;
    case Shot::Beam:
        // Three bars of height 10, 5 and 2 share one centre line, from faint glow to pale core.
        // The corner radius is half of each height, which rounds the ends.
        c.fill(Shape::box(0, mid - 5, w, 10, 5), Palette::withAlpha(col, 0.35f));
        c.fill(Shape::box(0, mid - 2.5f, w, 5, 2.5f), col);
        c.fill(Shape::box(0, mid - 1, w, 2, 1), Palette::lighten(col, 0.8f));
        break;
    case Shot::Chain:
        // Links sit 8 apart starting at 4, so a 32-pixel row gets them at 4, 12, 20 and 28, with
        // the same half gap at both ends.
        for (float x = 4; x < w; x += 8) {
            c.fill(Shape::ring({x, mid}, 3.2f, 1.1f).grown(0.6f), Palette::ink());
            c.fill(Shape::ring({x, mid}, 3.2f, 1.1f), col);
        }
        break;
    case Shot::Ball:
        // The radius comes from the width alone, so Ball and Orb rows need square canvases. At 20
        // x 20 the ball is 8 plus a 1.2 outline, inside the 10 available.
        c.fillShaded(Shape::circle({w / 2, mid}, w / 2 - 2), col, 1.2f);
        c.fill(Shape::circle({w / 2 - 3, mid - 3}, 2.5f), Palette::withAlpha(Palette::yang(), 0.6f));
        break;
    case Shot::Missile:
        // Thickness follows the height, which lets one drawing serve the 16 x 8 and 32 x 14 rows.
        // The body ends at w - 4 and the nose starts at w - 6, so the two overlap without a gap.
        c.fillShaded(Shape::box(2, mid - h * 0.25f, w - 6, h * 0.5f, h * 0.25f), col, 1.0f);
        c.fill(Shape::polygon({{w - 1, mid}, {w - 6, mid - h * 0.25f}, {w - 6, mid + h * 0.25f}}),
               Palette::element(4));
        c.fill(Shape::polygon({{2, mid}, {0, mid - h * 0.45f}, {6, mid}})
                   .united(Shape::polygon({{2, mid}, {0, mid + h * 0.45f}, {6, mid}})),
               Palette::darken(col, 0.4f));
        break;
    case Shot::Orb:
        c.fill(Shape::circle({w / 2, mid}, w / 2), Palette::withAlpha(col, 0.35f));
        c.fillShaded(Shape::circle({w / 2, mid}, w / 2 - 4), col, 1.0f);
        c.fill(Shape::circle({w / 2 - 2.5f, mid - 2.5f}, 2), Palette::withAlpha(Palette::yang(), 0.8f));
        break;
    case Shot::Sword:
        c.fillShaded(Shape::polygon({{w - 1, mid}, {10, mid - 2.5f}, {10, mid + 2.5f}}),
                     Palette::lighten(col, 0.4f), 0.8f);
        // The guard is drawn after the blade to hide its blunt end at x 10.
        c.fillShaded(Shape::box(8, mid - 5, 2.5f, 10, 1), Palette::gold(), 0.8f);
        c.fillShaded(Shape::segment({2, mid}, {8, mid}, 1.3f), Palette::element(5), 0.8f);
        break;
    case Shot::Petal:
        c.fillShaded(Shape::ellipse({w / 2, mid}, w / 2 - 2, mid - 2), col, 0.8f);
        c.fill(Shape::segment({3, mid}, {w - 3, mid}, 0.6f), Palette::darken(col, 0.3f));
        break;
    }
}

// t runs 0 at the first frame to 1 at the last.
void frame(Canvas& c, const Effect& e, int index, float t) {
    const Color col = e.colour;
    // Never quite gone: the last frame still shows where the effect was.
    const float fade = 1 - 0.75f * t * t;
    switch (e.play) {
    case Play::Burst: {
        // The square root makes the blast grow fast and then slow: radius 8 at the start, 19 at a
        // quarter of the way and 30 at the end, just inside the 32 available.
        const float r = 8 + 22 * std::sqrt(t);
        c.fill(Shape::circle({32, 32}, r), Palette::withAlpha(Palette::darken(col, 0.3f), 0.6f * fade));
        c.fill(Shape::circle({32, 32}, r * 0.72f), Palette::withAlpha(col, fade));
        // The bright core shrinks as t rises and has radius 0 in the last frame, which colours no
        // pixel.
        c.fill(Shape::circle({32, 32}, r * 0.4f * (1 - t)),
               Palette::withAlpha(Palette::lighten(Palette::gold(), 0.4f), fade));
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3 + 0.3f;
            // Debris rides just inside the blast's rim: at the end it is 27 from the centre with
            // radius 1.75, still within the picture.
            const float d = r * 0.9f;
            c.fill(Shape::circle({32 + d * std::cos(a), 32 + d * std::sin(a)}, 3 * fade + 1),
                   Palette::withAlpha(Palette::stone(), 0.7f * fade));
        }
        break;
    }
    case Play::Bolt: {
        std::vector<Point> path{{32, 0}};
        for (int i = 1; i <= 6; ++i) {
            // Neighbouring corners swing to opposite sides of x 32 by 4 to 9, and each corner
            // changes side from frame to frame, so the bolt flickers without random numbers. In
            // frame 0 corner 1 goes 4 + 7 % 6 = 5 left to x 27, and corner 2 goes 4 + 14 % 6 = 6
            // right to x 38.
            const float swing =
                ((i + index) % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(4 + (i * 7 + index * 3) % 6);
            path.push_back({32 + swing, static_cast<float>(i) * 10});
        }
        for (std::size_t i = 1; i < path.size(); ++i) {
            c.fill(Shape::segment(path[i - 1], path[i], 4), Palette::withAlpha(col, 0.4f * fade));
            c.fill(Shape::segment(path[i - 1], path[i], 1.5f), Palette::withAlpha(Palette::yang(), fade));
        }
        c.fill(Shape::ellipse({path.back().x, 60}, 12 * (0.5f + t), 3), Palette::withAlpha(col, 0.6f * fade));
        break;
    }
    case Play::Fire:
        for (int i = 0; i < 3; ++i) {
            // Sway and height come from the frame index rather than t, so the fire flickers at
            // full strength instead of fading. In frame 0 the three tips are at 14, 22 and 14;
            // adding i keeps the tongues out of step with each other.
            const float sway = std::sin(static_cast<float>(index + i) * 1.9f) * 4;
            const float x = 20 + static_cast<float>(i) * 12 + sway;
            const float top = 14 + static_cast<float>((index + i * 2) % 4) * 4;
            const Shape tongue =
                Shape::circle({x, 48}, 9)
                    .united(Shape::polygon({{x + sway * 0.5f, top}, {x - 8.5f, 46}, {x + 8.5f, 46}}));
            c.fill(tongue, Palette::withAlpha(col, 0.85f));
            c.fill(tongue.grown(-4), Palette::withAlpha(Palette::gold(), 0.9f));
        }
        break;
    case Play::Mark: {
        // Grows from 24 to 44 in the first half and then holds, while the whole glyph drifts up 8.
        // The last frame occupies x 10 to 54 and y 2 to 46.
        const float size = 24 + 20 * std::min(1.0f, t * 2);
        GlyphPainter::draw(c, e.glyph, 32 - size / 2, 32 - size / 2 - t * 8, size, col);
        break;
    }
    case Play::Aura: {
        // One full sine wave over the frames, so the last picture matches the first and a repeat
        // does not jump. Four frames give pulses of about 0.5, 0.93, 0.07 and 0.5.
        const float pulse = 0.5f + 0.5f * std::sin(t * 2 * kPi);
        c.fill(Shape::ellipse({32, 50}, 26, 10), Palette::withAlpha(col, 0.25f + 0.15f * pulse));
        c.fill(Shape::ring({32, 50}, 22 + 3 * pulse, 2), Palette::withAlpha(col, 0.9f));
        GlyphPainter::draw(c, e.glyph, 22, 10 - 4 * pulse, 20, col);
        break;
    }
    case Play::Rain:
        for (int i = 0; i < 5; ++i) {
            // Multiplying by i and taking the remainder scatters the columns the same way on each
            // run: 13, 36, 7, 30 and 53.
            const float x = 6 + static_cast<float>((i * 23 + 7) % 52);
            // A piece that passes 56 starts again from the top: piece 2 at t 0.4 is at 34 + 25.6 =
            // 59.6, so it is drawn at 3.6.
            const float y = std::fmod(static_cast<float>(i * 17) + t * 64, 56.0f);
            GlyphPainter::draw(c, e.glyph, x - 6, y, 12, col);
        }
        break;
    case Play::Coins:
        for (int i = 0; i < 3; ++i) {
            const float x = 16 + static_cast<float>(i) * 16;
            // Coins rise 30 pixels over the effect, the middle one 6 above its neighbours.
            const float y = 44 - t * 30 - static_cast<float>(i % 2) * 6;
            GlyphPainter::draw(c, Glyph::Coin, x - 8, y, 16, col);
        }
        break;
    case Play::Whoosh:
        // Light strokes on a dark edge, so they read on the pale ground too.
        for (int i = 0; i < 3; ++i) {
            const float y = 20 + static_cast<float>(i) * 12;
            // The tail moves 20 while the head moves 16, so each stroke shortens as it travels;
            // lower strokes are thinner.
            const Shape stroke =
                Shape::segment({8 + t * 20, y}, {40 + t * 16, y - 4}, 2.5f - static_cast<float>(i) * 0.5f);
            c.fill(stroke.grown(1.2f), Palette::withAlpha(Palette::outline(col), 0.7f * fade));
            c.fill(stroke, Palette::withAlpha(col, 0.9f * fade));
        }
        break;
    case Play::Strokes:
        // Strokes already made are drawn again because each frame starts blank. Frame 5 has six,
        // from y 12 to y 52, so more than six frames would soon run off the picture.
        for (int i = 0; i <= index; ++i) {
            const float y = 12 + static_cast<float>(i) * 8;
            c.fill(Shape::segment({10, y}, {54, y + (i % 2 == 0 ? 4.0f : -4.0f)}, 3),
                   Palette::withAlpha(col, 0.9f));
        }
        break;
    }
}

} // namespace

void EffectPainter::addTo(SpriteAtlas& atlas) {
    for (const Projectile& p : kProjectiles) {
        Canvas canvas(p.width, p.height);
        shot(canvas, p);
        atlas.add(p.name, std::move(canvas));
    }
    for (const Effect& e : kEffects) {
        for (int i = 0; i < e.frames; ++i) {
            Canvas canvas(64, 64);
            frame(canvas, e, i, static_cast<float>(i) / static_cast<float>(e.frames - 1));
            atlas.add(std::string(e.name) + "_" + std::to_string(i), std::move(canvas));
        }
    }
    ShellPainter::addTo(atlas);
    HomingPainter::addTo(atlas);
}

} // namespace tools
