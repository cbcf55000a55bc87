/*
 * Paints the homing shots and files them in a SpriteAtlas. Each painter fills a canvas from back
 * to front, so later fills cover earlier ones: glows and tails first, bodies next, highlights
 * last. Most positions derive from the canvas width and height, but many offsets are fixed units,
 * so the sizes chosen in `addTo` and the painters' numbers belong together. Single sprites are
 * built in place, while flickering ones go through `addFrames`, which runs a painter once per
 * frame with its index.
 */
#include "tools/artgen/HomingPainter.h"

#include "tools/artgen/Palette.h"

#include <cmath>
#include <string>

namespace tools {
namespace {

using engine::Color;

constexpr float kPi = 3.14159265f;

const Color kFire = Palette::element(4);
const Color kWave{0.78f, 0.6f, 1.0f};
const Color kPlasma{1.0f, 0.45f, 0.15f};
const Color kHoly{1.0f, 0.95f, 0.6f};
const Color kSpirit{0.45f, 1.0f, 0.85f};

// The bat's cry: three arcs opening forward, the front one widest; `t` in 0..1 swells them.
void soundWave(Canvas& c, float t) {
    // Radii step by 6 and swell by up to 3: 6, 12 and 18 at `t` = 0 become 9, 15 and 21 at `t` =
    // 1. The widest then reaches x = 4 + 21 = 25, inside the 28 units that `addTo` gives it.
    const float mid = static_cast<float>(c.height()) / 2;
    for (int i = 0; i < 3; ++i) {
        const float r = 6 + static_cast<float>(i) * 6 + t * 3;
        // Opacity falls with both distance and swelling, from 0.95 for the inner arc at `t` = 0 to
        // 0.95 - 0.4 - 0.2 = 0.35 for the outer one at `t` = 1, so it stays positive for `t` in
        // 0..1.
        const float alpha = 0.95f - static_cast<float>(i) * 0.2f - t * 0.2f;
        // The rectangle cut away ends at 0.45 of the radius ahead of the centre, which leaves
        // about 63 degrees of arc either side of +x. Its other sides lie 4 units outside the ring,
        // so the thickness of the line is removed too.
        const Point centre{4, mid};
        // Only the forward part of each ring, a quarter turn either side of +x.
        const Shape arc = Shape::ring(centre, r, 1.6f)
                              .without(Shape::polygon({{centre.x - r - 4, mid - r - 4},
                                                       {centre.x + r * 0.45f, mid - r - 4},
                                                       {centre.x + r * 0.45f, mid + r + 4},
                                                       {centre.x - r - 4, mid + r + 4}}));
        // The grown dark copy goes down first and shows as an outline round the coloured arc; half
        // of `alpha` makes both fade together.
        c.fill(arc.grown(1.2f), Palette::withAlpha(Palette::ink(), 0.5f * alpha));
        c.fill(arc, Palette::withAlpha(kWave, alpha));
    }
}

// A small rocket with its flame behind it.
void rocket(Canvas& c) {
    // The length follows the width while the heights are fixed. At 32 x 14 the body spans x 8..24
    // and the nose 23..31, overlapping by one unit so that no gap shows, and the fins reach 6
    // units from the middle, y 1..13.
    const float w = static_cast<float>(c.width());
    const float mid = static_cast<float>(c.height()) / 2;
    c.fill(Shape::polygon({{9, mid - 3}, {0, mid}, {9, mid + 3}}), Palette::withAlpha(kFire, 0.85f));
    c.fill(Shape::polygon({{9, mid - 1.5f}, {4, mid}, {9, mid + 1.5f}}), Palette::gold());
    c.fillShaded(Shape::box(8, mid - 3, w - 16, 6, 3), Palette::stone(), 1.0f);
    c.fillShaded(Shape::polygon({{w - 1, mid}, {w - 9, mid - 3}, {w - 9, mid + 3}}), Palette::element(4),
                 1.0f);
    c.fill(Shape::polygon({{9, mid - 3}, {6, mid - 6}, {13, mid - 3}}),
           Palette::darken(Palette::stone(), 0.4f));
    c.fill(Shape::polygon({{9, mid + 3}, {6, mid + 6}, {13, mid + 3}}),
           Palette::darken(Palette::stone(), 0.4f));
}

// A glowing slug of the robots' and the tanks' guns.
void slug(Canvas& c) {
    // The body sits 2 units ahead of the glow's centre, so more glow trails behind it. At 20 x 12
    // the body has radii 5 and 3; a width of 10 or a height of 6 would bring them down to zero.
    const float w = static_cast<float>(c.width());
    const float mid = static_cast<float>(c.height()) / 2;
    c.fill(Shape::ellipse({w / 2, mid}, w / 2, mid), Palette::withAlpha(kPlasma, 0.3f));
    c.fillShaded(Shape::ellipse({w / 2 + 2, mid}, w / 2 - 5, mid - 3), kPlasma, 1.0f);
    c.fill(Shape::ellipse({w / 2 + 4, mid - 1}, w / 4 - 1, mid / 3),
           Palette::withAlpha(Palette::gold(), 0.9f));
}

// A beam of light, brightest along its core; `width` sets its thickness.
void lightRay(Canvas& c, Color col, float width, float flicker) {
    // Three strokes of falling thickness lie on one line, its ends drawn in by `width` to leave
    // the glow room. A `flicker` of 1 instead of 0 lifts the halo's opacity from 0.3 to 0.4 and,
    // for a `width` of 4, the core's thickness from 0.88 to 1.28.
    const float w = static_cast<float>(c.width());
    const float mid = static_cast<float>(c.height()) / 2;
    c.fill(Shape::segment({width, mid}, {w - width, mid}, width),
           Palette::withAlpha(col, 0.3f + 0.1f * flicker));
    c.fill(Shape::segment({width, mid}, {w - width, mid}, width * 0.55f), Palette::withAlpha(col, 0.85f));
    c.fill(Shape::segment({width + 2, mid}, {w - width, mid}, width * 0.22f + 0.4f * flicker),
           Palette::withAlpha(Palette::yang(), 0.95f));
}

// The robot's bolt: a plasma ball with a ragged tail that shifts from frame to frame.
void plasmaBolt(Canvas& c, int index) {
    const float w = static_cast<float>(c.width());
    const float mid = static_cast<float>(c.height()) / 2;
    // The beads grow and become denser towards the ball. Since the sine takes `index * 2 + i`,
    // bead 2 of frame 0 swings just like bead 0 of frame 1, so the wave runs back along the tail.
    for (int i = 0; i < 4; ++i) {
        const float x = 4 + static_cast<float>(i) * 4;
        const float swing = std::sin(static_cast<float>(index * 2 + i) * 1.7f) * 2;
        c.fill(Shape::circle({x, mid + swing}, 1.5f + static_cast<float>(i) * 0.7f),
               Palette::withAlpha(kPlasma, 0.3f + 0.12f * static_cast<float>(i)));
    }
    const float r = mid - 2 + (index % 2 == 0 ? 0.0f : 0.8f);
    c.fill(Shape::circle({w - mid, mid}, r + 1.5f), Palette::withAlpha(kPlasma, 0.35f));
    c.fillShaded(Shape::circle({w - mid, mid}, r - 1), kPlasma, 1.0f);
    c.fill(Shape::circle({w - mid + 1, mid - 1}, r * 0.45f), Palette::withAlpha(Palette::gold(), 0.95f));
}

// The dragon's fireball, seen from above whichever way it flies: a burning core low in the
// picture with flame tongues rising from it, licking in turn.
void fireball(Canvas& c, int index) {
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    // At 28 x 36 the radius is 13 and the core lies at (14, 22), one unit clear of the bottom
    // edge, with the rest of the height left to the tongues.
    const float r = w / 2 - 1;
    const Point core{w / 2, h - r - 1};
    for (int i = 0; i < 3; ++i) {
        const float x = core.x + (static_cast<float>(i) - 1) * r * 0.55f;
        // The lengths repeat every four frames, matching the four that `addTo` asks for. In frame
        // 0 the tongues reach 17, 22 and 17 units, in frame 1 19.5, 24.5 and 19.5.
        const float reach = r + 4 + static_cast<float>((index + i * 2) % 4) * 2.5f;
        const float sway = std::sin(static_cast<float>(index + i) * 1.9f) * 2;
        const Shape tongue =
            Shape::polygon({{x - r * 0.45f, core.y}, {x + sway, core.y - reach}, {x + r * 0.45f, core.y}});
        c.fill(tongue, Palette::withAlpha(kFire, 0.8f));
        c.fill(tongue.grown(-2), Palette::withAlpha(Palette::gold(), 0.85f));
    }
    // Goes 0.5, 1, 0.5, 0 over frames 0 to 3, so the hot centre also closes its cycle in four
    // frames.
    const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(index) * kPi / 2);
    c.fill(Shape::circle(core, r), Palette::withAlpha(kFire, 0.4f));
    c.fillShaded(Shape::circle(core, r - 2.5f), Palette::lighten(kFire, 0.1f), 1.2f);
    c.fill(Shape::circle({core.x - 1, core.y - 1}, (r - 2.5f) * (0.45f + 0.1f * pulse)),
           Palette::withAlpha(Palette::lighten(Palette::gold(), 0.5f), 0.95f));
}

// Gives each frame a fresh canvas and moves it into the atlas as NAME_0, NAME_1 and so on. `paint`
// is a plain function pointer, so a lambda passed here must capture nothing; extra settings are
// written into its body instead.
void addFrames(SpriteAtlas& atlas, const char* name, int count, int width, int height,
               void (*paint)(Canvas&, int)) {
    for (int i = 0; i < count; ++i) {
        Canvas canvas(width, height);
        paint(canvas, i);
        atlas.add(std::string(name) + "_" + std::to_string(i), std::move(canvas));
    }
}

} // namespace

void HomingPainter::addTo(SpriteAtlas& atlas) {
    // Dividing by 3, the frame count less one, makes `t` run 0, 1/3, 2/3, 1; the divisor has to
    // follow if the count changes.
    addFrames(atlas, "shengbo", 4, 28, 36, [](Canvas& c, int i) { soundWave(c, static_cast<float>(i) / 3); });
    {
        Canvas c(32, 14);
        rocket(c);
        atlas.add("monster1018_attackEffect", std::move(c));
    }
    {
        Canvas c(20, 12);
        slug(c);
        atlas.add("monster1014_attackEffect", std::move(c));
    }
    // With three frames `i % 2` gives 0, 1, 0, so the first and last frames of each ray look the
    // same and only the middle one is brighter.
    addFrames(atlas, "monster1025_attackEffect_guangshu", 3, 36, 12,
              [](Canvas& c, int i) { lightRay(c, kSpirit, 4.0f, static_cast<float>(i % 2)); });
    addFrames(atlas, "monster1031_skill1Effect_guangzhu", 3, 44, 18,
              [](Canvas& c, int i) { lightRay(c, kHoly, 7.0f, static_cast<float>(i % 2)); });
    addFrames(atlas, "B1RobotEffect", 4, 28, 16, plasmaBolt);
    addFrames(atlas, "feilonghuoqiu", 4, 28, 36, fireball);
}

} // namespace tools
