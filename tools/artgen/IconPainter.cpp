/*
 * Composes icons in a fixed 64-unit square: the badge goes down first, then a glyph from
 * GlyphPainter, then any small marks on top. Items and technologies look up their glyph and colour
 * by id through the shared `drawLook`, while a skill takes its colour from its element and its
 * glyph from its name.
 */
#include "tools/artgen/IconPainter.h"

#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/Palette.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace tools {
namespace {

// The search is case-sensitive and the first word in table order wins, wherever it stands in the
// name: "firewater" gives 3, not 4. A name with none of the words gives 0, which `skill` passes on
// to the palette.
int elementWord(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kWords{
        {{"metal", 1}, {"wood", 2}, {"water", 3}, {"fire", 4}, {"earth", 5}}};
    for (const auto& [word, element] : kWords) {
        if (name.find(word) != std::string_view::npos) {
            return element;
        }
    }
    return 0;
}

// A glyph in a colour, picked by an id; any other id gets a gold star.
struct Look {
    int id;
    Glyph glyph;
    engine::Color colour;
};

// Starts from the star, so an id missing from the table needs no further handling. The loop runs
// to the end, so the last of two equal ids would win. The glyph's box, 10..54, leaves 6 units of
// badge on each side.
template <std::size_t N>
void drawLook(Canvas& c, const std::array<Look, N>& looks, int id, engine::Color badgeColour) {
    Look look{id, Glyph::Star, Palette::gold()};
    for (const Look& l : looks) {
        if (l.id == id) {
            look = l;
        }
    }
    IconPainter::badge(c, badgeColour);
    GlyphPainter::draw(c, look.glyph, 10, 10, 44, look.colour);
}

} // namespace

void IconPainter::badge(Canvas& c, engine::Color colour) {
    c.fillShaded(Shape::box(4, 4, 56, 56, 12), colour, 2.0f);
    c.fill(Shape::box(9, 8, 46, 20, 9), Palette::withAlpha(Palette::yang(), 0.18f));
}

// A `wuXing` other than 0 takes precedence over the name. Badge and glyph share one hue, so
// darkening the first and lightening the second is what sets them apart.
void IconPainter::skill(Canvas& c, const ArtContent::Skill& skill, int index) {
    const int element = skill.wuXing != 0 ? skill.wuXing : elementWord(skill.name);
    badge(c, Palette::darken(Palette::element(element), 0.2f));
    const Glyph glyph = GlyphPainter::forSkillName(skill.name, index);
    GlyphPainter::draw(c, glyph, 12, 12, 40, Palette::lighten(Palette::element(element), 0.35f));
    // A corner letter of sorts: the A and B skills of a tower differ by one or two dots.
    const int dots = skill.name.ends_with("B") ? 2 : skill.name.ends_with("A") ? 1 : 0;
    // The dots run leftwards from the corner: A has one at x = 50, B adds one at x = 43, and the
    // radius of 3 leaves a unit between them.
    for (int i = 0; i < dots; ++i) {
        c.fillShaded(Shape::circle({50.0f - static_cast<float>(i) * 7, 50}, 3), Palette::gold(), 1.0f);
    }
}

void IconPainter::item(Canvas& c, int itemId) {
    static const std::array<Look, 4> kItems{{
        {1001, Glyph::Brush, Palette::element(5)},
        {1002, Glyph::Pagoda, Palette::gold()},
        {1003, Glyph::Sword, Palette::element(4)},
        {1004, Glyph::Lantern, Palette::element(4)},
    }};
    drawLook(c, kItems, itemId, {0.32f, 0.2f, 0.45f});
}

void IconPainter::payPack(Canvas& c, int place, bool free) {
    badge(c, {0.18f, 0.3f, 0.5f});
    const engine::Color diamond{0.45f, 0.85f, 1.0f};
    // Place 0 shows one diamond and place 3 or later shows four; a negative place also shows one.
    const int count = std::clamp(place + 1, 1, 4);
    // Drawn from the last to the first, so the top left diamond ends up in front of those it
    // overlaps. Two sit side by side at x 16 and 30, y 20; three or four use rows at y 8 and 20; a
    // single one moves to (22, 20).
    for (int i = count - 1; i >= 0; --i) {
        const float x = 16 + static_cast<float>(i % 2) * 14;
        const float y = 14 + static_cast<float>(i / 2) * 12 - static_cast<float>(count > 2 ? 6 : 0);
        GlyphPainter::draw(c, Glyph::Diamond, x + (count == 1 ? 6.0f : 0.0f), y + (count <= 2 ? 6.0f : 0.0f),
                           26, diamond);
    }
    if (free) {
        c.fillShaded(Shape::circle({48, 48}, 10), Palette::element(4), 1.5f);
        GlyphPainter::draw(c, Glyph::Play, 41, 41, 14, Palette::yang());
    }
}

void IconPainter::technology(Canvas& c, int buffType) {
    static const std::array<Look, 11> kBoosts{{
        {1001, Glyph::Coin, Palette::gold()},
        {1002, Glyph::Sword, Palette::element(4)},
        {1003, Glyph::Pagoda, Palette::gold()},
        {1004, Glyph::Shield, Palette::element(3)},
        {1005, Glyph::Skull, Palette::yang()},
        {1006, Glyph::Burst, Palette::element(4)},
        {1007, Glyph::Missile, Palette::stone()},
        {1008, Glyph::Drop, Palette::element(2)},
        {1009, Glyph::ArrowLeft, Palette::yang()},
        {1010, Glyph::Heart, {0.9f, 0.2f, 0.25f}},
        {1011, Glyph::Target, Palette::element(4)},
    }};
    drawLook(c, kBoosts, buffType, {0.42f, 0.26f, 0.12f});
}

} // namespace tools
