/*
 * Draws small symbols from a few shapes each, at the place and size the caller gives. `draw` sets
 * up a Box that maps a 16-unit grid onto the caller's square, then paints the chosen glyph through
 * it from back to front; the helper functions use the same grid. Nothing is kept between calls.
 * `forSkillName` stands apart: it only chooses a glyph, by looking for known words in a name.
 */
#include "tools/artgen/GlyphPainter.h"

#include "tools/artgen/Palette.h"

#include <array>
#include <cmath>
#include <utility>

namespace tools {
namespace {

using engine::Color;

constexpr float kPi = 3.14159265f;

// Glyphs are drawn in a 0..16 box, mapped onto the caller's square.
struct Box {
    // Left and top of the square, with `s` its side, in the canvas's drawing units. With x 10 and
    // s 24, grid position 8 lands at 10 + 8 * 24 / 16 = 22.
    float x;
    float y;
    float s;
    Point at(float u, float v) const { return {x + u * s / 16, y + v * s / 16}; }
    float len(float u) const { return u * s / 16; }
};

// Takes corners in grid units, in order around the outline; the outline may be concave, as the
// arrows and the bolt are.
Shape poly(const Box& b, std::initializer_list<std::pair<float, float>> uv) {
    std::vector<Point> corners;
    for (const auto& [u, v] : uv) {
        corners.push_back(b.at(u, v));
    }
    return Shape::polygon(std::move(corners));
}

// Walks clockwise from the top, alternating outer and inner radius, so `points` tips need twice as
// many corners. With five points each step is 36 degrees: the first corner is (8, 1) and the
// second, at radius 3, about (9.8, 5.6). `turn` is in radians.
Shape starShape(const Box& b, int points, float outer, float inner, float turn) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        corners.push_back(b.at(8 + r * std::sin(a), 8 - r * std::cos(a)));
    }
    return Shape::polygon(std::move(corners));
}

void yinYang(Canvas& c, const Box& b) {
    const Point centre = b.at(8, 8);
    const float r = b.len(6.5f);
    // A larger ink disc underneath leaves an even rim once the light disc covers its middle.
    c.fill(Shape::circle(centre, r).grown(b.len(0.8f)), Palette::ink());
    c.fill(Shape::circle(centre, r), Palette::yang());
    // The dark half: the right half-disc plus the lower small disc, less the upper small disc.
    const Shape half = Shape::circle(centre, r).without(Shape::box(centre.x - r, centre.y - r, r, 2 * r));
    // Each small disc has half the radius and is centred half a radius from the middle, so it
    // touches both the centre and the rim. That is what makes the dividing line a smooth S.
    const Shape dark = half.united(Shape::circle(b.at(8, 8 + 3.25f), r / 2))
                           .without(Shape::circle(b.at(8, 8 - 3.25f), r / 2));
    c.fill(dark, Palette::yin());
    // Each dot takes the colour opposite to its lobe, so these must follow the dark fill: the
    // upper lobe is light and gets the dark dot.
    c.fill(Shape::circle(b.at(8, 8 - 3.25f), r / 7), Palette::yin());
    c.fill(Shape::circle(b.at(8, 8 + 3.25f), r / 7), Palette::yang());
}

void gear(Canvas& c, const Box& b, Color colour) {
    Shape teeth = Shape::circle(b.at(8, 8), b.len(5));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        // Teeth are spokes from the centre out to 7, joined to a disc of radius 5, so only their
        // outer ends show.
        teeth = teeth.united(
            Shape::segment(b.at(8, 8), b.at(8 + 7 * std::cos(a), 8 + 7 * std::sin(a)), b.len(1.3f)));
    }
    // The hole is cut after all the spokes are joined, since they start at the centre and would
    // fill it again.
    c.fillShaded(teeth.without(Shape::circle(b.at(8, 8), b.len(2.2f))), colour, b.len(0.8f));
}

} // namespace

// The square is not a clip: outlines may pass its edge, as with the thorns, which start at 0.5 and
// have a rim of 0.8. `colour` has no effect on YinYang, Coin and Brush, which use fixed palette
// colours. A glyph value with no case here draws nothing.
void GlyphPainter::draw(Canvas& c, Glyph glyph, float x, float y, float size, Color colour) {
    const Box b{x, y, size};
    // Scales with the glyph, so a size of 20 gets an outline of 1 unit and a size of 40 one of 2.
    const float edge = b.len(0.8f);
    const Color white = Palette::yang();
    switch (glyph) {
    case Glyph::Bolt:
        c.fillShaded(poly(b, {{9, 1}, {3, 9}, {7.5f, 9}, {6, 15}, {13, 6}, {8.5f, 6}, {10.5f, 1}}), colour,
                     edge);
        break;
    case Glyph::Meteor:
        // The trail is translucent and without an outline, and the head covers its lower end.
        c.fill(Shape::segment(b.at(14, 2), b.at(6, 10), b.len(2.5f)),
               Palette::withAlpha(Palette::gold(), 0.6f));
        c.fillShaded(Shape::circle(b.at(6, 10), b.len(4)), colour, edge);
        break;
    case Glyph::Shield:
        c.fillShaded(poly(b, {{2, 2}, {14, 2}, {14, 8}, {8, 15}, {2, 8}}), colour, edge);
        c.fill(Shape::segment(b.at(8, 4), b.at(8, 11), b.len(0.9f)), Palette::lighten(colour, 0.6f));
        break;
    case Glyph::Sword:
        c.fillShaded(poly(b, {{12.5f, 1.5f}, {14.5f, 3.5f}, {6, 12}, {4, 10}}),
                     Palette::lighten(colour, 0.4f), edge);
        // Guard and grip come after the blade so that they cover its lower end.
        c.fillShaded(Shape::segment(b.at(3, 9), b.at(7, 13), b.len(1)), Palette::gold(), edge);
        c.fillShaded(Shape::segment(b.at(4, 12), b.at(1.5f, 14.5f), b.len(1.1f)),
                     Palette::darken(colour, 0.4f), edge);
        break;
    case Glyph::Arrow:
        c.fillShaded(Shape::segment(b.at(2, 14), b.at(12, 4), b.len(0.8f)), Palette::element(5), edge);
        c.fillShaded(poly(b, {{14.5f, 1.5f}, {13, 8}, {8, 3}}), colour, edge);
        c.fillShaded(poly(b, {{1, 12}, {4, 12}, {4, 15}}), white, edge);
        break;
    case Glyph::Thorn:
        for (int i = 0; i < 3; ++i) {
            // Three spikes with centres at 3, 8 and 13 and bases 5 wide stand edge to edge; the
            // middle tip is 3 lower than the others.
            const float u = 3 + static_cast<float>(i) * 5;
            c.fillShaded(
                poly(b, {{u - 2.5f, 15}, {u + 2.5f, 15}, {u + 0.5f, 2.0f + static_cast<float>(i % 2) * 3}}),
                colour, edge);
        }
        break;
    case Glyph::Vine:
        // The rim is filled by hand here because `fillShaded` would add a gradient; the ring stays
        // flat and the leaves on it carry the shading.
        c.fill(Shape::ring(b.at(8, 8), b.len(5), b.len(1.2f)).grown(edge), Palette::outline(colour));
        c.fill(Shape::ring(b.at(8, 8), b.len(5), b.len(1.2f)), colour);
        for (int i = 0; i < 4; ++i) {
            // Leaves sit a quarter turn apart on the ring's own radius of 5, turned by 0.6 radians
            // to keep them off the axes.
            const float a = static_cast<float>(i) * kPi / 2 + 0.6f;
            c.fillShaded(
                Shape::ellipse(b.at(8 + 5 * std::cos(a), 8 + 5 * std::sin(a)), b.len(2.2f), b.len(1.3f)),
                Palette::lighten(colour, 0.3f), edge);
        }
        break;
    case Glyph::Drop:
        // Disc and triangle are joined before filling, so the outline runs around the whole drop
        // and not across its middle. The other united shapes below rely on the same thing.
        c.fillShaded(
            Shape::circle(b.at(8, 10), b.len(4.5f)).united(poly(b, {{8, 1}, {4.2f, 8.5f}, {11.8f, 8.5f}})),
            colour, edge);
        c.fill(Shape::circle(b.at(6.5f, 10), b.len(1.2f)), Palette::withAlpha(white, 0.8f));
        break;
    case Glyph::Snowflake:
        for (int i = 0; i < 3; ++i) {
            // Three bars through the centre, 60 degrees apart, make six arms.
            const float a = static_cast<float>(i) * kPi / 3;
            const Point p{7 * std::cos(a), 7 * std::sin(a)};
            c.fillShaded(Shape::segment(b.at(8 - p.x, 8 - p.y), b.at(8 + p.x, 8 + p.y), b.len(1)), colour,
                         edge);
        }
        // Hides the centre, where each bar's outline cuts across the ones before it.
        c.fill(Shape::circle(b.at(8, 8), b.len(1.8f)), white);
        break;
    case Glyph::Flame:
        c.fillShaded(
            Shape::circle(b.at(8, 10.5f), b.len(4.5f)).united(poly(b, {{8, 1}, {3.7f, 9}, {12.3f, 9}})),
            colour, edge);
        // A smaller copy of the same disc and triangle, set lower so that more of the outer colour
        // shows at the tip.
        c.fill(Shape::circle(b.at(8, 11.5f), b.len(2.2f)).united(poly(b, {{8, 6}, {5.9f, 11}, {10.1f, 11}})),
               Palette::gold());
        break;
    case Glyph::Missile:
        c.fillShaded(Shape::box(b.x + b.len(6), b.y + b.len(3), b.len(4), b.len(9), b.len(2)),
                     Palette::lighten(colour, 0.5f), edge);
        c.fillShaded(poly(b, {{6, 10}, {3, 14}, {6, 13}}).united(poly(b, {{10, 10}, {13, 14}, {10, 13}})),
                     colour, edge);
        c.fill(poly(b, {{6.5f, 12}, {9.5f, 12}, {8, 15.5f}}), Palette::gold());
        break;
    case Glyph::Bullet:
        for (int i = 0; i < 3; ++i) {
            // Bullets are 3 wide with centres at 3.5, 8 and 12.5, which leaves 1.5 between them
            // before outlines.
            const float u = 3.5f + static_cast<float>(i) * 4.5f;
            c.fillShaded(Shape::box(b.x + b.len(u - 1.5f), b.y + b.len(4), b.len(3), b.len(10), b.len(1.5f)),
                         colour, edge);
            c.fill(Shape::box(b.x + b.len(u - 1.5f), b.y + b.len(11), b.len(3), b.len(3)),
                   Palette::darken(colour, 0.4f));
        }
        break;
    case Glyph::Mirror:
        c.fillShaded(Shape::ellipse(b.at(8, 7), b.len(5), b.len(6)), Palette::gold(), edge);
        // Both radii are 1.4 less than the frame's, so the gold rim shows around the glass.
        c.fill(Shape::ellipse(b.at(8, 7), b.len(3.6f), b.len(4.6f)), Palette::lighten(colour, 0.5f));
        c.fillShaded(Shape::segment(b.at(8, 13), b.at(8, 15), b.len(1.2f)), Palette::gold(), edge);
        break;
    case Glyph::Puppet:
        c.fillShaded(Shape::box(b.x + b.len(4), b.y + b.len(6), b.len(8), b.len(7), b.len(1)), colour, edge);
        // Head and body meet at 6, and the head is drawn second so its outline marks the neck.
        c.fillShaded(Shape::box(b.x + b.len(5), b.y + b.len(1), b.len(6), b.len(5), b.len(1)),
                     Palette::lighten(colour, 0.3f), edge);
        c.fill(Shape::box(b.x + b.len(6), b.y + b.len(3), b.len(4), b.len(1)), Palette::element(4));
        c.fillShaded(Shape::segment(b.at(5, 13), b.at(5, 15), b.len(1))
                         .united(Shape::segment(b.at(11, 13), b.at(11, 15), b.len(1))),
                     Palette::darken(colour, 0.3f), edge);
        break;
    case Glyph::Star:
        c.fillShaded(starShape(b, 5, 7, 3, 0), colour, edge);
        break;
    case Glyph::Heart:
        // The discs reach from 2 to 14 across, and the triangle's top edge, 2.2 to 13.8 at height
        // 7.3, lies just within them, so the sides run on smoothly.
        c.fillShaded(Shape::circle(b.at(5.2f, 6), b.len(3.2f))
                         .united(Shape::circle(b.at(10.8f, 6), b.len(3.2f)))
                         .united(poly(b, {{2.2f, 7.3f}, {13.8f, 7.3f}, {8, 14}})),
                     colour, edge);
        break;
    case Glyph::YinYang:
        yinYang(c, b);
        break;
    case Glyph::Coin:
        c.fillShaded(Shape::circle(b.at(8, 8), b.len(6.5f)), Palette::gold(), edge);
        // The square hole is painted in darker gold rather than cut out, so the background does
        // not show through it.
        c.fill(Shape::box(b.x + b.len(6.5f), b.y + b.len(6.5f), b.len(3), b.len(3)),
               Palette::darken(Palette::gold(), 0.35f));
        c.fill(Shape::ring(b.at(8, 8), b.len(5), b.len(0.5f)), Palette::lighten(Palette::gold(), 0.5f));
        break;
    case Glyph::Diamond:
        c.fillShaded(poly(b, {{4, 2}, {12, 2}, {15, 6}, {8, 15}, {1, 6}}), colour, edge);
        // The facets reuse corners of the stone's outline; if the outline moves, these points must
        // move with it.
        c.fill(poly(b, {{4, 2}, {8, 6}, {1, 6}}), Palette::lighten(colour, 0.55f));
        c.fill(poly(b, {{8, 6}, {15, 6}, {8, 15}}), Palette::darken(colour, 0.25f));
        break;
    case Glyph::Lock:
        // The shackle is a full ring centred on the body's top edge at 7, so the body drawn next
        // hides its lower half.
        c.fill(Shape::ring(b.at(8, 7), b.len(3.5f), b.len(1)).grown(edge), Palette::ink());
        c.fill(Shape::ring(b.at(8, 7), b.len(3.5f), b.len(1)), Palette::lighten(colour, 0.3f));
        c.fillShaded(Shape::box(b.x + b.len(3), b.y + b.len(7), b.len(10), b.len(8), b.len(1.5f)), colour,
                     edge);
        c.fill(Shape::circle(b.at(8, 10.5f), b.len(1.3f)), Palette::ink());
        break;
    case Glyph::Brush:
        c.fillShaded(Shape::segment(b.at(13.5f, 2.5f), b.at(7, 9), b.len(1.2f)), Palette::element(5), edge);
        c.fillShaded(poly(b, {{6, 8}, {8, 10}, {4, 15}, {1.5f, 14.5f}}), Palette::ink(), edge);
        // Drawn last to cover the joint between handle and bristles.
        c.fill(Shape::box(b.x + b.len(5.5f), b.y + b.len(7.5f), b.len(3), b.len(2)), Palette::gold());
        break;
    case Glyph::Pagoda:
        for (int i = 0; i < 3; ++i) {
            // Roofs get wider downwards: half-widths 3, 4.8 and 6.6, with peaks at 1, 5 and 9.
            // Each wall is 2 high and ends 2 below the next peak, so going from the top down lets
            // the lower roof overlap the wall above it.
            const float top = 3 + static_cast<float>(i) * 4;
            const float half = 3 + static_cast<float>(i) * 1.8f;
            c.fillShaded(poly(b, {{8, top - 2}, {8 + half, top + 2}, {8 - half, top + 2}}), colour, edge);
            c.fill(
                Shape::box(b.x + b.len(8 - half * 0.6f), b.y + b.len(top + 2), b.len(half * 1.2f), b.len(2)),
                Palette::darken(colour, 0.3f));
        }
        break;
    case Glyph::Lantern:
        c.fillShaded(Shape::ellipse(b.at(8, 9), b.len(5.5f), b.len(5)), colour, edge);
        c.fill(Shape::box(b.x + b.len(5), b.y + b.len(2.5f), b.len(6), b.len(2)), Palette::gold());
        c.fill(Shape::box(b.x + b.len(5), b.y + b.len(13.5f), b.len(6), b.len(1.5f)), Palette::gold());
        // The glow goes on top of the shaded body; being translucent, it lets the gradient show
        // through.
        c.fill(Shape::ellipse(b.at(8, 9), b.len(2), b.len(3.5f)), Palette::withAlpha(Palette::gold(), 0.7f));
        break;
    case Glyph::Burst:
        // The slight turn, about 11 degrees, keeps the eight tips off the vertical and horizontal.
        c.fillShaded(starShape(b, 8, 7.5f, 4, 0.2f), colour, edge);
        c.fill(Shape::circle(b.at(8, 8), b.len(2.5f)), Palette::lighten(colour, 0.7f));
        break;
    case Glyph::Cross:
        c.fillShaded(Shape::segment(b.at(3, 3), b.at(13, 13), b.len(1.8f))
                         .united(Shape::segment(b.at(13, 3), b.at(3, 13), b.len(1.8f))),
                     colour, edge);
        break;
    case Glyph::Check:
        c.fillShaded(Shape::segment(b.at(2.5f, 8.5f), b.at(6.5f, 12.5f), b.len(1.8f))
                         .united(Shape::segment(b.at(6.5f, 12.5f), b.at(13.5f, 3.5f), b.len(1.8f))),
                     colour, edge);
        break;
    case Glyph::Pause:
        c.fillShaded(
            Shape::box(b.x + b.len(3.5f), b.y + b.len(2.5f), b.len(3), b.len(11), b.len(0.8f))
                .united(Shape::box(b.x + b.len(9.5f), b.y + b.len(2.5f), b.len(3), b.len(11), b.len(0.8f))),
            colour, edge);
        break;
    case Glyph::Play:
        c.fillShaded(poly(b, {{4, 2}, {14, 8}, {4, 14}}), colour, edge);
        break;
    case Glyph::Gear:
        gear(c, b, colour);
        break;
    case Glyph::Note:
        c.fillShaded(Shape::ellipse(b.at(5, 12.5f), b.len(3), b.len(2.2f))
                         .united(Shape::box(b.x + b.len(6.7f), b.y + b.len(2), b.len(1.5f), b.len(10.5f)))
                         .united(poly(b, {{6.7f, 2}, {13, 4}, {13, 7}, {8, 5.5f}})),
                     colour, edge);
        break;
    case Glyph::Speaker:
        c.fillShaded(poly(b, {{2, 6}, {5, 6}, {10, 2}, {10, 14}, {5, 10}, {2, 10}}), colour, edge);
        // Only the part of the ring right of 12 is kept, which leaves a single arc as the sound
        // wave. The cut spans the full height, so nothing of the ring remains over the speaker.
        c.fill(Shape::ring(b.at(9, 8), b.len(5), b.len(0.7f))
                   .without(Shape::box(b.x, b.y, b.len(12), b.len(16))),
               colour);
        break;
    case Glyph::ArrowLeft:
        c.fillShaded(poly(b, {{2, 8}, {9, 2}, {9, 5.5f}, {14, 5.5f}, {14, 10.5f}, {9, 10.5f}, {9, 14}}),
                     colour, edge);
        break;
    case Glyph::ArrowRight:
        // Mirror image of ArrowLeft about the middle, each u becoming 16 - u (2 to 14, 9 to 7), so
        // the two should be changed together.
        c.fillShaded(poly(b, {{14, 8}, {7, 2}, {7, 5.5f}, {2, 5.5f}, {2, 10.5f}, {7, 10.5f}, {7, 14}}),
                     colour, edge);
        break;
    case Glyph::ArrowUp:
        c.fillShaded(poly(b, {{8, 2}, {14, 9}, {10.5f, 9}, {10.5f, 14}, {5.5f, 14}, {5.5f, 9}, {2, 9}}),
                     colour, edge);
        break;
    case Glyph::Skull:
        c.fillShaded(
            Shape::circle(b.at(8, 7), b.len(5.5f))
                .united(Shape::box(b.x + b.len(5), b.y + b.len(10), b.len(6), b.len(4.5f), b.len(1))),
            colour, edge);
        c.fill(Shape::circle(b.at(6, 7.5f), b.len(1.5f)).united(Shape::circle(b.at(10, 7.5f), b.len(1.5f))),
               Palette::ink());
        // The nose triangle points up and is plain ink, like the eyes, with no outline of its own.
        c.fill(poly(b, {{8, 9}, {7, 11}, {9, 11}}), Palette::ink());
        break;
    case Glyph::Hourglass:
        c.fillShaded(
            poly(b, {{3.5f, 2.5f}, {12.5f, 2.5f}, {8.8f, 8}, {12.5f, 13.5f}, {3.5f, 13.5f}, {7.2f, 8}}),
            Palette::lighten(colour, 0.55f), edge);
        // The sand stops at 12.6, above the lower cap's top edge at 13, and stays inside the
        // narrowing glass.
        c.fill(poly(b, {{5.2f, 12.6f}, {10.8f, 12.6f}, {8, 9.5f}}), colour);
        // The caps go on last to cover the glass's flat ends at 2.5 and 13.5.
        c.fillShaded(
            Shape::box(b.x + b.len(2.5f), b.y + b.len(1), b.len(11), b.len(2), b.len(0.8f))
                .united(Shape::box(b.x + b.len(2.5f), b.y + b.len(13), b.len(11), b.len(2), b.len(0.8f))),
            Palette::element(5), edge);
        break;
    case Glyph::Target:
        // From the outside in, each coloured ring lies on a wider ink ring that serves as its
        // outline, so the ink must come first.
        c.fill(Shape::ring(b.at(8, 8), b.len(6), b.len(1.1f)).grown(edge), Palette::ink());
        c.fill(Shape::ring(b.at(8, 8), b.len(6), b.len(1.1f)), colour);
        c.fill(Shape::ring(b.at(8, 8), b.len(3), b.len(1)).grown(edge), Palette::ink());
        c.fill(Shape::ring(b.at(8, 8), b.len(3), b.len(1)), Palette::yang());
        c.fillShaded(Shape::circle(b.at(8, 8), b.len(1.2f)), colour, edge);
        break;
    case Glyph::Speed:
        for (int i = 0; i < 2; ++i) {
            // The second chevron is the first moved 6 to the right, with its outline over the
            // first one's tip.
            const float u = static_cast<float>(i) * 6;
            c.fillShaded(poly(b, {{1.5f + u, 2},
                                  {5.5f + u, 2},
                                  {10.5f + u, 8},
                                  {5.5f + u, 14},
                                  {1.5f + u, 14},
                                  {6.5f + u, 8}}),
                         colour, edge);
        }
        break;
    }
}

// The first word found in table order wins, not the longest or the earliest in the name, and case
// matters. "Iceman" must therefore stay above "Ice", or such names would get the snowflake;
// likewise a name with both "Ice" and "Arrow" gets the snowflake.
Glyph GlyphPainter::forSkillName(std::string_view name, int fallback) {
    static constexpr std::array<std::pair<std::string_view, Glyph>, 19> kByWord{{
        {"meteor", Glyph::Meteor},    {"lightning", Glyph::Bolt},  {"guard", Glyph::Shield},
        {"WuXing", Glyph::YinYang},   {"FeiJin", Glyph::Sword},    {"Reflection", Glyph::Mirror},
        {"Puppet", Glyph::Puppet},    {"Thorns", Glyph::Thorn},    {"Vine", Glyph::Vine},
        {"Musketeer", Glyph::Bullet}, {"Iceman", Glyph::Puppet},   {"Ice", Glyph::Snowflake},
        {"BlackWater", Glyph::Drop},  {"Gatling", Glyph::Bullet},  {"Flames", Glyph::Flame},
        {"Acid", Glyph::Drop},        {"Missile", Glyph::Missile}, {"heal", Glyph::Heart},
        {"Arrow", Glyph::Arrow},
    }};
    for (const auto& [word, glyph] : kByWord) {
        if (name.find(word) != std::string_view::npos) {
            return glyph;
        }
    }
    static constexpr std::array kSpare{Glyph::Star, Glyph::Burst, Glyph::Heart, Glyph::Shield, Glyph::Bolt};
    // The cast to unsigned comes before the remainder, so a negative fallback still gives an index
    // from 0 to 4. A fallback of 7 gives 2, the heart, and the same number gives the same glyph
    // each time.
    return kSpare[static_cast<std::size_t>(fallback) % kSpare.size()];
}

} // namespace tools
