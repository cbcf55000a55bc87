/*
 * Paints the interface sprites in code and files them in the atlas under string names.
 * `UiPainter::addTo` drives it: the small painters return one finished `Canvas` for it to add,
 * while the two that make several related sprites take the atlas and add their own. A picture is
 * built back to front, so the order of the fill calls is the stacking order, and moving a shadow
 * or outline below its face would cover the face. Most colours come from `Palette`, which keeps
 * buttons, bars and icons in matching tones. The atlas is the one thing the painters share.
 */
#include "tools/artgen/UiPainter.h"

#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/Palette.h"

#include <array>
#include <string>
#include <utility>

namespace tools {
namespace {

using engine::Color;

// Stacks three layers: a dark base, the coloured face and a pale gloss, so one colour gives a
// whole raised button.
Canvas button(Color colour) {
    Canvas c(160, 56);
    // The base spans y 6 to 54 and the face below spans 2 to 48, which leaves a dark lip of 6
    // pixels under the button. It has to be painted first.
    c.fill(Shape::box(2, 6, 156, 48, 14), Palette::darken(colour, 0.55f));
    c.fillShaded(Shape::box(2, 2, 156, 46, 14), colour, 2.0f);
    // A translucent band over the top of the face. It stays inside the face's outline, so no gloss
    // shows on the transparent corners.
    c.fill(Shape::box(10, 6, 140, 16, 8), Palette::withAlpha(Palette::yang(), 0.25f));
    return c;
}

// The glyph gets a 44-pixel square at (2, 2), which ends at 46 and so keeps a 2-pixel margin on
// every side of the 48-pixel canvas.
Canvas icon(Glyph glyph, Color colour) {
    Canvas c(48, 48);
    GlyphPainter::draw(c, glyph, 2, 2, 44, colour);
    return c;
}

// Paints a disc in the element's colour with a symbol on it. `e` picks both, so the numbering here
// must agree with the one in `Palette::element`.
Canvas element(int e) {
    Canvas c(48, 48);
    const Color colour = Palette::element(e);
    c.fillShaded(Shape::circle({24, 24}, 21), colour, 1.5f);
    // The symbol is a lighter tone of the disc's own colour, so a change in the palette carries
    // over to both.
    const Color mark = Palette::lighten(colour, 0.7f);
    switch (e) {
    case 1:
        GlyphPainter::draw(c, Glyph::Coin, 12, 12, 24, mark);
        break;
    case 2:
        c.fillShaded(Shape::ellipse({24, 22}, 7, 12), mark, 1.0f);
        // The vein goes on after the leaf, or the leaf would hide it. It runs down to y 36 while
        // the leaf ends at 22 + 12 = 34, so the last bit sticks out as a stalk.
        c.fill(Shape::segment({24, 14}, {24, 36}, 1), Palette::darken(colour, 0.3f));
        break;
    case 3:
        GlyphPainter::draw(c, Glyph::Drop, 12, 11, 24, mark);
        break;
    case 4:
        // Lightened by 0.4 instead of the 0.7 in `mark`, so the flame stays closer to the disc's
        // colour.
        GlyphPainter::draw(c, Glyph::Flame, 12, 11, 24, Palette::lighten(colour, 0.4f));
        break;
    // Takes 5, the last number `addTo` passes, and also any number without a case above. The
    // polygon is a flat base at y 34 with a high peak at x 20 and a lower one at x 31.
    default:
        c.fillShaded(Shape::polygon({{8, 34}, {20, 14}, {27, 24}, {31, 19}, {40, 34}}), mark, 1.0f);
        break;
    }
    return c;
}

// The world map's level medallion: a bronze rim around a warm disc, white enough to be tinted
// grey for a locked level.
Canvas levelButton() {
    Canvas c(96, 96);
    // The shadow's centre is 5 lower and its radius 1 larger than the bronze disc's. It ends at 52
    // + 44 = 96, exactly the canvas edge, so a larger offset would be cut off.
    c.fill(Shape::circle({48, 52}, 44), Palette::withAlpha(Palette::ink(), 0.4f));
    c.fillShaded(Shape::circle({48, 47}, 43), {0.78f, 0.55f, 0.28f}, 2.5f);
    // The inner disc shares the bronze disc's centre, so the part left uncovered is an even rim of
    // 43 - 33 = 10 pixels.
    c.fillShaded(Shape::circle({48, 47}, 33), {0.98f, 0.9f, 0.7f}, 1.5f);
    c.fill(Shape::ellipse({40, 34}, 16, 8), Palette::withAlpha(Palette::yang(), 0.45f));
    return c;
}

// The early-wave button: a dark disc with a red rim (the monsters are coming), the ring the
// countdown fills over it, and the arrow that turns along the road. The arrow's picture is a
// chevron on the left of a square as large as the button's reach, pointing left, so turning the
// square about its centre swings the chevron around the button.
void addWaveButton(SpriteAtlas& atlas) {
    Canvas back(96, 96);
    back.fillShaded(Shape::circle({48, 48}, 44), Palette::darken(Palette::element(4), 0.25f), 2.5f);
    // Covers the red disc up to radius 34 and leaves the band from 34 to 44 as the rim.
    back.fill(Shape::circle({48, 48}, 34), Palette::withAlpha(Palette::ink(), 0.75f));
    atlas.add("waveBtn", std::move(back));
    Canvas ring(96, 96);
    // Radius 39 is the middle of that rim. The canvas size and centre match the back's, so the two
    // sprites line up when drawn at the same place and scale.
    ring.fill(Shape::ring({48, 48}, 39, 4.5f), Palette::gold());
    atlas.add("waveRing", std::move(ring));
    Canvas arrow(144, 144);
    // The outline is symmetric about y 72, the middle of the 144-pixel square, so a turn about the
    // centre keeps the chevron pointing straight outwards. Its tip is 70 from the centre and its
    // tail 42, just inside the disc's radius of 44.
    const Shape chevron =
        Shape::polygon({{2, 72}, {20, 52}, {20, 64}, {30, 64}, {30, 80}, {20, 80}, {20, 92}});
    // The grown copy is painted first and shows as a dark outline. Growing by 2 brings the tip
    // from x 2 to x 0, so a thicker outline would not fit the canvas.
    arrow.fill(chevron.grown(2), Palette::ink());
    arrow.fillShaded(chevron, Palette::gold(), 0);
    atlas.add("waveArrow", std::move(arrow));
}

// A ribbon behind a result title.
Canvas ribbon(Color colour) {
    Canvas c(360, 80);
    // The tails come before the band, which starts at x 24 and so hides their inner 16 pixels. The
    // point at (14, 46) cuts the notch, halfway between the tail's top at 22 and bottom at 70.
    c.fill(Shape::polygon({{0, 22}, {40, 22}, {40, 70}, {0, 70}, {14, 46}}), Palette::darken(colour, 0.35f));
    // The left tail mirrored, with each x replaced by 360 - x. A change to one side needs the same
    // change on the other.
    c.fill(Shape::polygon({{360, 22}, {320, 22}, {320, 70}, {360, 70}, {346, 46}}),
           Palette::darken(colour, 0.35f));
    c.fillShaded(Shape::box(24, 6, 312, 56, 10), colour, 2.5f);
    c.fill(Shape::box(36, 12, 288, 12, 6), Palette::withAlpha(Palette::yang(), 0.3f));
    return c;
}

// The battle's pop-up menus: the round offer of a tower (a dark disc in a gold rim), the same
// greyed for a locked offer, the price tag under it and the skill menu's level pips.
void addMenuParts(SpriteAtlas& atlas) {
    // The two offers differ in nothing but the rim colour, so they share one drawing and can be
    // swapped without shifting.
    const std::array<std::pair<const char*, Color>, 2> offers{
        {{"menuOffer", Palette::gold()}, {"menuOfferLocked", Palette::stone()}}};
    for (const auto& [name, rim] : offers) {
        Canvas offer(88, 88);
        // A shadow 3 lower and 1 wider than the rim disc. It reaches 47 + 41 = 88, the bottom edge
        // of the canvas.
        offer.fill(Shape::circle({44, 47}, 41), Palette::withAlpha(Palette::ink(), 0.45f));
        offer.fillShaded(Shape::circle({44, 44}, 40), rim, 2.0f);
        // Leaves a rim of 40 - 33 = 7 pixels and darkens the middle, so that a picture laid on it
        // stands out.
        offer.fill(Shape::circle({44, 44}, 33), Palette::withAlpha(Palette::ink(), 0.8f));
        offer.fill(Shape::ellipse({44, 30}, 22, 10), Palette::withAlpha(Palette::yang(), 0.12f));
        atlas.add(name, std::move(offer));
    }
    Canvas tag(80, 28);
    // The corner radius 13 is half the height of 26, which makes the tag a pill. The outline grows
    // it by 0.8 and still fits in the 1-pixel margin.
    tag.fill(Shape::box(1, 1, 78, 26, 13).grown(0.8f), Palette::darken(Palette::gold(), 0.5f));
    tag.fill(Shape::box(1, 1, 78, 26, 13), Palette::withAlpha(Palette::ink(), 0.9f));
    atlas.add("priceTag", std::move(tag));
    // The skill menu's level pips: a gold bead for a level bought over an empty socket.
    Canvas socket(16, 16);
    socket.fill(Shape::circle({8, 8}, 7), Palette::darken(Palette::stone(), 0.4f));
    socket.fill(Shape::circle({8, 8}, 5), Palette::withAlpha(Palette::ink(), 0.9f));
    atlas.add("skillPipEmpty", std::move(socket));
    Canvas pip(16, 16);
    // With radius 6 on the same 16-pixel canvas, the bead leaves the outer pixel of the socket's
    // radius 7 visible when laid over it.
    pip.fillShaded(Shape::circle({8, 8}, 6), Palette::gold(), 1.5f);
    pip.fill(Shape::ellipse({7, 6}, 3, 2), Palette::withAlpha(Palette::yang(), 0.5f));
    atlas.add("skillPip", std::move(pip));
}

// The tutorial's pointing hand: the index finger over a fist with a blue cuff, outlined dark so
// it reads over any part of the map. Drawn pointing up in 64 x 80, then turned: `Pointing::Down`
// mirrors it top to bottom, `Pointing::Left` lays it on its side (80 x 64, the thumb on top).
enum class Pointing { Up, Down, Left };

// The hand is described once, in the coordinates of the upright pose, and `box` and `at` convert
// every part to the wanted pose. A new part must go through them, or it will be right in one pose
// and misplaced in the others.
Canvas hand(Pointing pointing) {
    constexpr float kWidth = 64;
    constexpr float kHeight = 80;
    const bool side = pointing == Pointing::Left;
    const bool down = pointing == Pointing::Down;
    // The side pose swaps x with y and width with height: the finger (20, 2, 14, 42) becomes (2,
    // 20, 42, 14), with its tip at the left. The downward pose flips y and has to subtract the
    // height too, because a box is placed by its top edge: 80 - 2 - 42 = 36.
    const auto box = [&](float x, float y, float w, float h, float r) {
        if (side) {
            return Shape::box(y, x, h, w, r);
        }
        return Shape::box(x, down ? kHeight - y - h : y, w, h, r);
    };
    // The same conversion for a point, which has no height to subtract.
    const auto at = [&](float x, float y) {
        return side ? Point{y, x} : Point{x, down ? kHeight - y : y};
    };
    const Shape finger = box(20, 2, 14, 42, 7);
    const Shape fist = box(14, 32, 40, 34, 12);
    // `at` moves just the centre, so the two radii are swapped by hand for the side pose.
    const Shape thumb = side ? Shape::ellipse(at(14, 48), 11, 8) : Shape::ellipse(at(14, 48), 8, 11);
    const Shape cuff = box(16, 62, 36, 16, 4);
    const Color skin{1.0f, 0.84f, 0.68f};
    Canvas c(static_cast<int>(side ? kHeight : kWidth), static_cast<int>(side ? kWidth : kHeight));
    // Joined into one shape, so the shading and the outline treat finger, fist and thumb as a
    // single body without seams between them.
    const Shape flesh = finger.united(fist).united(thumb);
    // The outline of the whole hand, cuff included, lies under everything else. The cuff ends at
    // 62 + 16 = 78, so growing by 2 uses up the 80-pixel height.
    c.fill(flesh.united(cuff).grown(2.0f), Palette::ink());
    c.fillShaded(flesh, skin, 0.0f);
    // Three short creases, 8 apart, divide the right part of the fist into folded fingers.
    for (const float y : {38.0f, 46.0f, 54.0f}) {
        c.fill(Shape::segment(at(36, y), at(52, y), 0.9f), Palette::darken(skin, 0.35f));
    }
    c.fill(box(24, 5, 6, 7, 3), Palette::withAlpha(Palette::yang(), 0.7f));
    // Painted last to cover the lower end of the fist, which reaches y 66 while the cuff starts at
    // 62.
    c.fillShaded(cuff, Palette::element(3), 0.0f);
    return c;
}

} // namespace

// The names given here are what the sprites are looked up by, so renaming one means changing its
// users as well.
void UiPainter::addTo(SpriteAtlas& atlas) {
    const std::array<std::pair<const char*, Color>, 5> buttons{{
        {"buttonBlue", Palette::element(3)},
        {"buttonGreen", Palette::element(2)},
        {"buttonRed", Palette::element(4)},
        {"buttonYellow", Palette::element(1)},
        {"buttonGrey", Palette::stone()},
    }};
    for (const auto& [name, colour] : buttons) {
        atlas.add(name, button(colour));
    }

    Canvas panel(192, 192);
    // The outer box starts at 3 and the inner one at 14, giving a border of 11 pixels around the
    // lighter sheet.
    panel.fillShaded(Shape::box(3, 3, 186, 186, 20), {0.86f, 0.76f, 0.58f}, 3.0f);
    panel.fill(Shape::box(14, 14, 164, 164, 12), {0.95f, 0.89f, 0.75f});
    atlas.add("panel", std::move(panel));
    Canvas dim(16, 16);
    // One flat tone throughout, so a tiny sprite is enough: stretching it over a screen changes
    // nothing in its look.
    dim.fill(Shape::box(0, 0, 16, 16), Palette::withAlpha(Palette::ink(), 0.6f));
    atlas.add("screenDim", std::move(dim));

    const std::array<std::pair<const char*, Color>, 2> frames{
        {{"frame", Palette::stone()}, {"frameSelected", Palette::gold()}}};
    for (const auto& [name, colour] : frames) {
        Canvas frame(72, 72);
        // Cutting the inner box out of the outer one leaves a band 6 wide. Growing that band by
        // 0.8 puts dark lines along both its outer and its inner edge.
        frame.fill(Shape::box(2, 2, 68, 68, 12).without(Shape::box(8, 8, 56, 56, 8)).grown(0.8f),
                   Palette::ink());
        frame.fill(Shape::box(2, 2, 68, 68, 12).without(Shape::box(8, 8, 56, 56, 8)), colour);
        // Translucent, so whatever lies behind the frame shows through darkened.
        frame.fill(Shape::box(8, 8, 56, 56, 8), Palette::withAlpha(Palette::ink(), 0.35f));
        atlas.add(name, std::move(frame));
    }

    Canvas barBack(160, 20);
    barBack.fill(Shape::box(0, 0, 160, 20, 10), Palette::ink());
    // The pivot is the middle of the left edge, so a bar scaled in width keeps its left end in
    // place.
    atlas.add("barBack", std::move(barBack), {0.0f, 0.5f});
    const std::array<std::pair<const char*, Color>, 3> bars{{{"barRed", {0.85f, 0.15f, 0.12f}},
                                                             {"barGreen", Palette::element(2)},
                                                             {"barBlue", Palette::element(3)}}};
    for (const auto& [name, colour] : bars) {
        // Smaller than the back by 4 both ways. Both are anchored at the left, so a fill centred
        // in the back sits 2 pixels further right.
        Canvas bar(156, 16);
        bar.fillShaded(Shape::box(0, 0, 156, 16, 8), colour, 0);
        atlas.add(name, std::move(bar), {0.0f, 0.5f});
    }

    const Color white = Palette::yang();
    // The size must match the rows: with too few rows the rest would be entries with a null name,
    // and too many do not compile. Several names share a glyph, such as `defense` and
    // `magicDefense`, which differ just in colour.
    const std::array<std::tuple<const char*, Glyph, Color>, 27> icons{{
        {"gold", Glyph::Coin, Palette::gold()},
        {"diamond", Glyph::Diamond, {0.45f, 0.85f, 1.0f}},
        {"star", Glyph::Star, Palette::gold()},
        {"starEmpty", Glyph::Star, {0.35f, 0.33f, 0.38f}},
        {"life", Glyph::Heart, {0.9f, 0.2f, 0.25f}},
        {"lock", Glyph::Lock, Palette::stone()},
        {"close", Glyph::Cross, {0.9f, 0.2f, 0.15f}},
        {"pause", Glyph::Pause, white},
        {"play", Glyph::Play, white},
        {"settings", Glyph::Gear, Palette::stone()},
        {"sound", Glyph::Speaker, white},
        {"music", Glyph::Note, white},
        {"back", Glyph::ArrowLeft, white},
        {"next", Glyph::ArrowRight, white},
        {"upgrade", Glyph::ArrowUp, Palette::element(2)},
        {"confirm", Glyph::Check, Palette::element(2)},
        {"sell", Glyph::Coin, Palette::gold()},
        {"wave", Glyph::Skull, white},
        {"yinyang", Glyph::YinYang, white},
        // The rows of the selected-unit panel.
        {"attack", Glyph::Sword, Palette::stone()},
        {"attackSpeed", Glyph::Hourglass, Palette::gold()},
        {"attackRange", Glyph::Target, Palette::element(4)},
        {"hp", Glyph::Heart, {0.9f, 0.2f, 0.25f}},
        {"moveSpeed", Glyph::Speed, Palette::element(2)},
        {"defense", Glyph::Shield, Palette::stone()},
        {"magicDefense", Glyph::Shield, Palette::element(3)},
        {"lifeCost", Glyph::Pagoda, {0.9f, 0.2f, 0.25f}},
    }};
    for (const auto& [name, glyph, colour] : icons) {
        atlas.add(name, icon(glyph, colour));
    }
    // Gives `wuxing_1` to `wuxing_5`, the number in the name being the one passed to `element`.
    for (int e = 1; e <= 5; ++e) {
        atlas.add("wuxing_" + std::to_string(e), element(e));
    }
    Canvas yin(48, 48);
    // The same disc size and shading as in `element`, so these two match the element icons when
    // shown beside them.
    yin.fillShaded(Shape::circle({24, 24}, 21), Palette::yin(), 1.5f);
    atlas.add("yin", std::move(yin));
    Canvas yang(48, 48);
    yang.fillShaded(Shape::circle({24, 24}, 21), Palette::yang(), 1.5f);
    atlas.add("yang", std::move(yang));

    atlas.add("levelBtn", levelButton());
    addMenuParts(atlas);
    addWaveButton(atlas);
    atlas.add("ribbonWin", ribbon(Palette::gold()));
    atlas.add("ribbonLose", ribbon({0.55f, 0.16f, 0.14f}));
    atlas.add("finger", hand(Pointing::Left));
    atlas.add("fingerDown", hand(Pointing::Down));
}

} // namespace tools
