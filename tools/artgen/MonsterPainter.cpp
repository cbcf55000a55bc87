/*
 * Draws a monster as layered vector shapes in a 64-unit box, and builds the extra sprites and
 * frame sheets some monsters need. paint() turns the name into a Kind, lets draw() lay down that
 * silhouette in the element's colour, then adds the armour studs and crown on top. parts() and
 * sheet() don't go through Kind: they test the name for words themselves, so a word changed in the
 * kindOf() table has to be changed there too. Shapes are painted back to front, so the order of
 * the fill calls decides what covers what. The helpers share no state beyond the canvas passed to
 * them.
 */
#include "tools/artgen/MonsterPainter.h"

#include "tools/artgen/FigurePainter.h"
#include "tools/artgen/Palette.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace tools {
namespace {

using engine::Color;

// Integer division by this drops the remainder: armour 59 shows two studs, armour 19 shows none.
constexpr int kArmorPerStud = 20;
// Rows this tough are the waves' bosses.
constexpr int kBossHp = 500;

// A new value needs a table entry in kindOf() to be reachable and a case in draw(), which has no
// default and would leave the body unpainted.
enum class Kind {
    Humanoid,
    Robot,
    Ball,
    Beast,
    Crocodile,
    Tree,
    Bat,
    Balloon,
    Vehicle,
    Walker,
    Scorpion,
    Spider,
    Dragon,
    Airship
};

// Takes the first table entry whose word occurs anywhere in the name, so the table's order decides
// and not the position inside the name. A name with "QiuRobot" becomes a Ball because that entry
// precedes "Robot", and "ELong" has to stay ahead of "Long" or the crocodile would turn into a
// dragon. Matching is case-sensitive.
Kind kindOf(std::string_view name) {
    // More specific words first: "SiZuTanKe" is a walker before it is a tank.
    static constexpr std::array<std::pair<std::string_view, Kind>, 17> kWords{{
        {"SiZu", Kind::Walker},
        {"XieZI", Kind::Scorpion},
        {"QiuRobot", Kind::Ball},
        {"Robot", Kind::Robot},
        {"Cow", Kind::Beast},
        {"ELong", Kind::Crocodile},
        {"ShuGuai", Kind::Tree},
        {"Bat", Kind::Bat},
        {"BianFu", Kind::Bat},
        {"FeiXingQiu", Kind::Balloon},
        {"Che", Kind::Vehicle},
        {"Tank", Kind::Vehicle},
        {"ZhiZhu", Kind::Spider},
        {"FeiLong", Kind::Dragon},
        {"FeiTing", Kind::Airship},
        {"Long", Kind::Dragon},
        {"Spider", Kind::Spider},
    }};
    for (const auto& [word, kind] : kWords) {
        if (name.find(word) != std::string_view::npos) {
            return kind;
        }
    }
    // Names with none of the words are drawn as people, and humanoid() then looks for its own
    // words.
    return Kind::Humanoid;
}

// Builds the look in two steps: a default from the id, then overrides from the first matching word
// in the name. Later words are not tried once one has matched, so a name with both "Shield" and
// "WuShi" gets the shield and no sword.
FigureLook humanoid(const ArtContent::Monster& m, Color colour) {
    FigureLook look{colour};
    look.skin = Palette::lighten(Palette::element(2), 0.45f);
    const std::string_view name = m.name;
    static constexpr std::array kHeadgear{Headgear::Horns, Headgear::Hood, Headgear::Helmet};
    // The id modulo three picks the headgear, so id 7 gives index 1, the hood. Casting before the
    // modulo keeps the index inside the array even for a negative id.
    look.headgear = kHeadgear[static_cast<std::size_t>(m.id) % kHeadgear.size()];
    look.weapon = Weapon::Fists;
    // This branch leaves the weapon at the default fists, since the shield is the thing carried.
    if (name.find("Shield") != std::string_view::npos) {
        look.shield = true;
        look.headgear = Headgear::Bandage;
    } else if (name.find("MuShi") != std::string_view::npos) {
        look.headgear = Headgear::Bandage;
        look.weapon = Weapon::Staff;
    } else if (name.find("Thunder") != std::string_view::npos) {
        // Hooded and caped, so it is not taken for the shaman who hastes.
        look.headgear = Headgear::Hood;
        look.weapon = Weapon::Staff;
        look.cape = true;
    } else if (name.find("SaMan") != std::string_view::npos) {
        look.headgear = Headgear::Leaves;
        look.weapon = Weapon::Staff;
    } else if (name.find("WuShi") != std::string_view::npos) {
        look.headgear = Headgear::Horns;
        look.weapon = Weapon::Sword;
        look.cape = true;
    }
    return look;
}

// The pupils are 0.45 of the eye's radius and go on second, otherwise the yellow would hide them.
void eyes(Canvas& c, Point left, Point right, float r) {
    c.fill(Shape::circle(left, r).united(Shape::circle(right, r)), {1.0f, 0.95f, 0.3f});
    c.fill(Shape::circle(left, r * 0.45f).united(Shape::circle(right, r * 0.45f)), Palette::ink());
}

// The ground shadow is centred at y 59, so it reaches 62.5 and stays inside the box. Callers paint
// it first so that the feet and wheels overlap it.
void shadow(Canvas& c, float rx) {
    c.fill(Shape::ellipse({32, 59}, rx, 3.5f), Palette::withAlpha(Palette::ink(), 0.35f));
}

// With centre 52 and radius 6 a tyre ends at y 58, just inside the shadow. Only the x positions
// vary between wheels.
void wheels(Canvas& c, std::initializer_list<float> xs) {
    for (const float x : xs) {
        c.fillShaded(Shape::circle({x, 52}, 6), Palette::darken(Palette::stone(), 0.55f));
        c.fill(Shape::circle({x, 52}, 2.2f), Palette::stone());
    }
}

// Spreads the legs evenly around x 32, with y as the hip height and the feet fixed at y 57. t runs
// from -0.5 to 0.5, so outer legs lean out further and mirror each other. For count 4 and spread
// 28 the hips lie at about 18, 27.3, 36.7 and 46, and the leftmost foot lands near 11.6.
void legs(Canvas& c, int count, float y, float spread, Color colour) {
    for (int i = 0; i < count; ++i) {
        // A single leg has no spread to divide by count - 1, so it is placed in the middle.
        const float t = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f;
        const float x = 32 + t * spread;
        const float out = t * spread * 0.35f;
        c.fillShaded(Shape::segment({x, y}, {x + out, y + 6}, 2)
                         .united(Shape::segment({x + out, y + 6}, {x + out * 1.3f, 57}, 2)),
                     colour, 1.0f);
    }
}

// Two mirrored polygons meet at x 32; the tips are 14 units higher than the root because y runs
// down. A span of 30 puts the tips at x 2 and 62, so a wider one would soon leave the box.
void wings(Canvas& c, float y, float span, Color colour) {
    c.fillShaded(
        Shape::polygon({{32, y}, {32 - span, y - 14}, {32 - span + 4, y + 2}, {32 - span * 0.6f, y + 6}}),
        colour);
    c.fillShaded(
        Shape::polygon({{32, y}, {32 + span, y - 14}, {32 + span - 4, y + 2}, {32 + span * 0.6f, y + 6}}),
        colour);
}

// Paints the body for one kind, from the shadow up to the details. The name is read again in some
// cases to pick a variant within the kind, such as the gun of a vehicle or walker.
void draw(Canvas& c, Kind kind, const ArtContent::Monster& m, Color col) {
    const Color dark = Palette::darken(col, 0.4f);
    switch (kind) {
    case Kind::Humanoid:
        FigurePainter::paint(c, humanoid(m, col));
        break;
    case Kind::Robot:
        shadow(c, 15);
        legs(c, 2, 44, 12, Palette::stone());
        c.fillShaded(Shape::box(18, 26, 28, 20, 2), col);
        c.fillShaded(Shape::box(22, 10, 20, 15, 2), Palette::lighten(col, 0.2f));
        c.fill(Shape::box(25, 15, 14, 5, 2), Palette::element(4));
        c.fillShaded(Shape::segment({32, 10}, {32, 3}, 0.8f), Palette::stone(), 0.6f);
        c.fill(Shape::circle({32, 3}, 2), Palette::element(4));
        c.fill(Shape::box(24, 31, 16, 3), dark);
        // The test is for the absence of "B1", so any other robot name gets the gun arm.
        if (m.name.find("B1") == std::string::npos) {
            // The shooting robot carries a gun arm; the B1 fights with its fists.
            c.fillShaded(Shape::segment({44, 32}, {58, 28}, 3), Palette::darken(Palette::stone(), 0.3f));
            c.fill(Shape::circle({58, 28}, 2), Palette::ink());
        }
        break;
    case Kind::Ball:
        shadow(c, 16);
        c.fillShaded(Shape::circle({32, 36}, 20), col);
        // Cutting the box away from the ring leaves only the part below y 34, which reads as a
        // seam around the lower half of the ball.
        c.fill(Shape::ring({32, 36}, 20, 1.2f).without(Shape::box(0, 0, 64, 34)), dark);
        c.fill(Shape::box(20, 27, 24, 7, 3), Palette::ink());
        eyes(c, {26, 30.5f}, {38, 30.5f}, 2.4f);
        break;
    case Kind::Beast:
        shadow(c, 20);
        legs(c, 4, 42, 28, dark);
        c.fillShaded(Shape::ellipse({30, 36}, 19, 11), col);
        c.fillShaded(Shape::ellipse({49, 29}, 9, 8), Palette::lighten(col, 0.15f));
        c.fillShaded(Shape::polygon({{44, 23}, {41, 12}, {48, 21}})
                         .united(Shape::polygon({{53, 22}, {58, 12}, {56, 23}})),
                     Palette::yang(), 1.0f);
        eyes(c, {47, 28}, {53, 28}, 1.6f);
        break;
    case Kind::Crocodile:
        shadow(c, 24);
        legs(c, 4, 44, 26, dark);
        c.fillShaded(Shape::ellipse({28, 40}, 22, 9).united(Shape::polygon({{8, 38}, {2, 46}, {14, 44}})),
                     col);
        c.fillShaded(Shape::polygon({{40, 33}, {62, 37}, {62, 42}, {40, 45}}), Palette::lighten(col, 0.1f));
        // The teeth start at x 44 and step by 4.5, so the last one ends at 59.5, short of the
        // snout's tip at 62. A fifth would hang past it.
        for (int i = 0; i < 4; ++i) {
            const float x = 44 + static_cast<float>(i) * 4.5f;
            c.fill(Shape::polygon({{x, 41}, {x + 2, 41}, {x + 1, 44}}), Palette::yang());
        }
        // The back ridges have their base at y 32 and their points at 27, and sit at x 14, 21, 28
        // and 35 along the body.
        for (int i = 0; i < 4; ++i) {
            const float x = 14 + static_cast<float>(i) * 7;
            c.fillShaded(Shape::polygon({{x, 32}, {x + 4, 32}, {x + 2, 27}}), dark, 0.8f);
        }
        eyes(c, {42, 33}, {47, 33}, 1.8f);
        break;
    case Kind::Tree:
        shadow(c, 16);
        c.fillShaded(Shape::box(24, 28, 16, 28, 4)
                         .united(Shape::segment({26, 34}, {12, 26}, 2.5f))
                         .united(Shape::segment({38, 34}, {52, 26}, 2.5f)),
                     Palette::element(5));
        c.fillShaded(
            Shape::circle({32, 18}, 13).united(Shape::circle({20, 22}, 8)).united(Shape::circle({44, 22}, 8)),
            col);
        eyes(c, {28, 36}, {36, 36}, 2.2f);
        c.fill(Shape::box(28, 44, 8, 3, 1.5f), Palette::ink());
        break;
    case Kind::Bat:
        // Flyers use a smaller and fainter shadow than shadow() gives, and their bodies end well
        // above it, so they appear to hover.
        c.fill(Shape::ellipse({32, 59}, 10, 2.5f), Palette::withAlpha(Palette::ink(), 0.25f));
        wings(c, 30, 30, dark);
        c.fillShaded(Shape::ellipse({32, 32}, 9, 11), col);
        c.fillShaded(Shape::polygon({{25, 25}, {24, 15}, {30, 22}})
                         .united(Shape::polygon({{39, 25}, {40, 15}, {34, 22}})),
                     col, 1.0f);
        eyes(c, {28.5f, 30}, {35.5f, 30}, 2);
        break;
    case Kind::Balloon:
        c.fill(Shape::ellipse({32, 60}, 9, 2.5f), Palette::withAlpha(Palette::ink(), 0.25f));
        // The ropes go on before the envelope and the basket, which then cover their ends: the
        // upper ends lie inside the circle and the lower ones reach one unit into the basket.
        c.fill(Shape::segment({24, 36}, {27, 48}, 0.6f).united(Shape::segment({40, 36}, {37, 48}, 0.6f)),
               Palette::ink());
        c.fillShaded(Shape::circle({32, 22}, 18), col);
        c.fill(Shape::box(30, 4, 4, 36), Palette::withAlpha(Palette::lighten(col, 0.5f), 0.5f));
        c.fillShaded(Shape::box(25, 47, 14, 8, 2), Palette::element(5));
        break;
    // The braces give the two flags their own scope; without them the jump to a later case would
    // cross their initialisation, which C++ forbids.
    case Kind::Vehicle: {
        shadow(c, 24);
        c.fillShaded(Shape::box(8, 32, 48, 16, 4), col);
        c.fillShaded(Shape::box(18, 22, 22, 12, 4), Palette::lighten(col, 0.15f));
        const bool rocket = m.name.find("HuoJian") != std::string::npos;
        const bool thrower = m.name.find("TouShi") != std::string::npos;
        // A name with both words is drawn as the rocket carrier, as that is tested first. With
        // neither, the vehicle gets a plain gun barrel.
        if (rocket) {
            c.fillShaded(Shape::box(14, 14, 30, 7, 3.5f), Palette::yang());
            c.fill(Shape::polygon({{44, 14}, {52, 17.5f}, {44, 21}}), Palette::element(4));
        } else if (thrower) {
            c.fillShaded(Shape::segment({28, 28}, {48, 6}, 1.8f), Palette::element(5));
            c.fillShaded(Shape::circle({48, 6}, 4.5f), Palette::stone());
        } else {
            c.fillShaded(Shape::segment({36, 27}, {58, 24}, 2.5f), Palette::darken(Palette::stone(), 0.3f));
        }
        // The wheels come last because they overlap the lower edge of the hull, which ends at y 48
        // while the tyres begin at 46.
        wheels(c, {16, 32, 48});
        break;
    }
    case Kind::Walker:
        shadow(c, 22);
        legs(c, 4, 40, 36, Palette::darken(Palette::stone(), 0.4f));
        c.fillShaded(Shape::ellipse({32, 34}, 20, 10), col);
        if (m.name.find("JiGuang") != std::string::npos) {
            c.fillShaded(Shape::segment({38, 28}, {60, 20}, 2), Palette::stone());
            c.fill(Shape::circle({60, 20}, 3), Palette::withAlpha(Palette::element(3), 0.8f));
        } else {
            c.fillShaded(Shape::box(22, 20, 20, 10, 3), Palette::lighten(col, 0.15f));
            c.fillShaded(Shape::segment({38, 24}, {58, 24}, 2.5f), Palette::darken(Palette::stone(), 0.3f));
        }
        break;
    case Kind::Scorpion:
        shadow(c, 22);
        legs(c, 6, 40, 34, dark);
        c.fillShaded(Shape::ellipse({30, 38}, 18, 9), col);
        // The two tail segments share the point (8, 20), which forms the bend; moving one end
        // means moving the other. The sting is then placed over the upper end.
        c.fillShaded(Shape::segment({14, 36}, {8, 20}, 3).united(Shape::segment({8, 20}, {18, 10}, 3)), col);
        c.fillShaded(Shape::polygon({{18, 6}, {24, 12}, {16, 14}}), Palette::element(4), 1.0f);
        c.fillShaded(Shape::circle({52, 34}, 5).united(Shape::circle({54, 44}, 5)),
                     Palette::lighten(col, 0.15f));
        c.fillShaded(Shape::segment({32, 30}, {44, 28}, 2.5f), Palette::stone());
        break;
    case Kind::Spider:
        shadow(c, 20);
        // Side is -1 and then 1, mirroring four legs around x 32. On the left the first leg runs
        // from (32, 30) to a knee at (16, 22) and a foot at (10, 56), and the fourth has its knee
        // at (13, 34). The body is painted afterwards and covers the joints.
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i < 4; ++i) {
                const float y = 30 + static_cast<float>(i) * 4;
                const float knee = 32 + static_cast<float>(side) * (16 + static_cast<float>(i));
                c.fillShaded(Shape::segment({32, y}, {knee, y - 8}, 1.5f)
                                 .united(Shape::segment({knee, y - 8},
                                                        {knee + static_cast<float>(side) * 6, 56}, 1.5f)),
                             dark, 0.8f);
            }
        }
        c.fillShaded(Shape::circle({32, 36}, 11), col);
        c.fillShaded(Shape::circle({32, 26}, 6), Palette::lighten(col, 0.15f));
        eyes(c, {29.5f, 25}, {34.5f, 25}, 1.6f);
        break;
    case Kind::Dragon:
        c.fill(Shape::ellipse({32, 59}, 14, 3), Palette::withAlpha(Palette::ink(), 0.25f));
        wings(c, 26, 30, dark);
        // The tail narrows from a half-width of 5 to 2.5 at the shared point (14, 44), and its
        // root is hidden by the body drawn next.
        c.fillShaded(Shape::segment({32, 30}, {14, 44}, 5).united(Shape::segment({14, 44}, {6, 40}, 2.5f)),
                     col);
        c.fillShaded(Shape::ellipse({32, 30}, 10, 9), col);
        c.fillShaded(Shape::segment({36, 24}, {46, 14}, 4).united(Shape::ellipse({49, 12}, 7, 5)),
                     Palette::lighten(col, 0.1f));
        c.fillShaded(Shape::polygon({{48, 8}, {50, 1}, {52, 8}}), Palette::yang(), 0.8f);
        eyes(c, {49, 11}, {53, 11}, 1.4f);
        break;
    case Kind::Airship:
        c.fill(Shape::ellipse({32, 60}, 14, 2.5f), Palette::withAlpha(Palette::ink(), 0.25f));
        c.fillShaded(Shape::ellipse({32, 22}, 26, 12), col);
        c.fill(Shape::box(8, 21, 48, 2.5f), dark);
        c.fillShaded(
            Shape::polygon({{4, 22}, {0, 12}, {10, 18}}).united(Shape::polygon({{4, 22}, {0, 32}, {10, 26}})),
            dark, 1.0f);
        c.fillShaded(Shape::box(22, 36, 20, 9, 3), Palette::stone());
        c.fillShaded(Shape::ellipse({59, 22}, 2, 8), Palette::stone(), 1.0f);
        break;
    }
}

// Side of a part and of a sheet frame in pixels. The frame painters below use 32 as their centre
// in literal numbers, so changing this alone would push their pictures off centre.
constexpr int kPart = 64;
constexpr float kPi = 3.14159265f;

// The same case-sensitive substring test as kindOf(), but without its table order: a name can
// satisfy several of these tests.
bool named(const ArtContent::Monster& m, std::string_view word) {
    return m.name.find(word) != std::string::npos;
}

// The haste cast: a ring of runes spreading from the staff, ending on the staff's glow.
Canvas hasteFrame(int n, Color col) {
    Canvas c(kPart, kPart);
    const Color glow = Palette::lighten(col, 0.45f);
    // The last frame is a separate picture, so the ring formula below only serves n 0 to 2.
    if (n == 3) {
        c.fill(Shape::circle({32, 32}, 9), Palette::withAlpha(glow, 0.45f));
        c.fillShaded(Shape::circle({32, 32}, 4.5f), glow, 0.8f);
        return c;
    }
    // The radius grows 10, 19, 28 while the ring's alpha falls 0.8, 0.6, 0.4. At 28 the runes
    // almost touch the frame's edge, so there is no room for a further step.
    const float r = 10.0f + 9.0f * static_cast<float>(n);
    c.fill(Shape::ring({32, 32}, r, 1.6f), Palette::withAlpha(glow, 0.8f - 0.2f * static_cast<float>(n)));
    for (int i = 0; i < 6; ++i) {
        // Six runes stand 60 degrees apart and turn 20 degrees per frame, a third of the gap, so
        // the rotation can be followed by eye.
        const float a = (static_cast<float>(i) * 60.0f + static_cast<float>(n) * 20.0f) * kPi / 180.0f;
        const Point at{32 + r * std::cos(a), 32 + r * std::sin(a)};
        c.fillShaded(
            Shape::polygon({{at.x, at.y - 3.5f}, {at.x + 3, at.y}, {at.x, at.y + 3.5f}, {at.x - 3, at.y}}),
            Palette::gold(), 0.8f);
    }
    return c;
}

// The thunder shaman's storm cloud, its bolt flickering from frame to frame.
Canvas stormFrame(int n) {
    Canvas c(kPart, kPart);
    const Color cloud = Palette::darken(Palette::stone(), 0.45f + 0.05f * static_cast<float>(n % 2));
    // The drift runs -4.5, -1.5, 1.5, 4.5, centred on zero. The two upper puffs move against each
    // other by a fraction of it, so the cloud churns instead of sliding.
    const float dx = static_cast<float>(n) * 3.0f - 4.5f;
    // One row of x offsets per frame, applied to the bolt's corners, so n must be 0 to 3. The
    // heights are fixed and only the zigzag changes.
    static constexpr std::array<std::array<float, 3>, 4> kBolts{
        {{0, 6, -4}, {-6, 2, 5}, {4, -5, 2}, {-2, 7, -6}}};
    const auto& k = kBolts[static_cast<std::size_t>(n)];
    c.fillShaded(Shape::polygon({{30 + k[0], 30},
                                 {36 + k[1], 42},
                                 {31 + k[2], 44},
                                 {36 + k[0], 58},
                                 {26 + k[2], 43},
                                 {31 + k[1], 41},
                                 {25 + k[0], 30}}),
                 Palette::gold(), 0.8f);
    // The cloud is painted after the bolt because it has to hide the bolt's flat top at y 30; its
    // belly reaches y 33.
    c.fillShaded(Shape::ellipse({32 + dx * 0.3f, 24}, 20, 9)
                     .united(Shape::circle({24 + dx * 0.2f, 18}, 8))
                     .united(Shape::circle({38 - dx * 0.2f, 15}, 10)),
                 cloud);
    return c;
}

// The ball robot's skill: light gathering in its eye, then a spark.
Canvas chargeFrame(int n, Color col) {
    Canvas c(kPart, kPart);
    const Color glow = Palette::lighten(col, 0.5f);
    // The ring shrinks 22, 16, 10, 4 while the core grows 3, 5, 7, 9. In the last frame the ring
    // is inside the core and only the tips of the four rays stick out, which makes the spark.
    const float r = 22.0f - 6.0f * static_cast<float>(n);
    c.fill(Shape::ring({32, 32}, r, 1.4f), Palette::withAlpha(glow, 0.5f + 0.15f * static_cast<float>(n)));
    c.fill(Shape::circle({32, 32}, 3.0f + 2.0f * static_cast<float>(n)), Palette::withAlpha(glow, 0.9f));
    for (int i = 0; i < 4; ++i) {
        const float a = (static_cast<float>(i) * 90.0f + 45.0f * static_cast<float>(n)) * kPi / 180.0f;
        c.fill(Shape::segment({32 + r * std::cos(a), 32 + r * std::sin(a)},
                              {32 + (r + 6) * std::cos(a), 32 + (r + 6) * std::sin(a)}, 1.2f),
               glow);
    }
    return c;
}

// The gas the balloon drops on what it hits, from a puff to a cloud; the last frame is empty.
Canvas puffFrame(int n, Color col) {
    Canvas c(kPart, kPart);
    if (n >= 3) {
        return c;
    }
    const Color gas = Palette::withAlpha(Palette::lighten(col, 0.3f), 0.85f - 0.25f * static_cast<float>(n));
    // The puff's half-width is 1.4 times s. For n 2, s is 22 and the lobes reach 30.8 from the
    // centre, just inside the 32 available.
    const float s = 8.0f + 7.0f * static_cast<float>(n);
    // The lobes are united before filling, so the translucent gas is laid down once and shows no
    // darker patches where they overlap.
    c.fill(Shape::circle({32, 32}, s)
               .united(Shape::circle({32 - s * 0.8f, 36}, s * 0.6f))
               .united(Shape::circle({32 + s * 0.8f, 36}, s * 0.6f)),
           gas);
    return c;
}

// The airship's gondola gun seen from above, pointing along (dx, dy).
Canvas gondolaFrame(float dx, float dy, Color col) {
    Canvas c(kPart, kPart);
    c.fillShaded(Shape::segment({32, 32}, {32 + dx * 26, 32 + dy * 26}, 3),
                 Palette::darken(Palette::stone(), 0.3f));
    c.fillShaded(Shape::circle({32, 32}, 11), Palette::darken(col, 0.25f));
    c.fill(Shape::circle({32 + dx * 4, 32 + dy * 4}, 4), Palette::stone());
    return c;
}

} // namespace

// Returns sprite names paired with their canvases, or an empty vector when no word matches. The id
// in the names keeps monsters of the same kind apart: id 12 gives "sa12_0" to "sa12_3".
std::vector<std::pair<std::string, Canvas>> MonsterPainter::parts(const ArtContent::Monster& m) {
    const std::string id = std::to_string(m.id);
    const Color col = Palette::element(m.wuXing);
    std::vector<std::pair<std::string, Canvas>> out;
    if (named(m, "ShuGuai")) {
        Canvas ball(kPart, kPart);
        ball.fillShaded(Shape::circle({32, 32}, 14), Palette::lighten(Palette::element(2), 0.2f));
        ball.fill(Shape::circle({27, 27}, 4), Palette::withAlpha(Palette::yang(), 0.6f));
        ball.fillShaded(Shape::segment({32, 18}, {36, 10}, 1.5f), Palette::element(5), 0.8f);
        out.emplace_back("qiu" + id, std::move(ball));
    } else if (named(m, "Shield")) {
        Canvas shield(kPart, kPart);
        // The coloured plate is a smaller copy of the stone one, which leaves a stone rim around
        // it.
        shield.fillShaded(Shape::polygon({{14, 10}, {50, 10}, {50, 36}, {32, 58}, {14, 36}}),
                          Palette::stone(), 2);
        shield.fillShaded(Shape::polygon({{20, 16}, {44, 16}, {44, 34}, {32, 50}, {20, 34}}), col, 1);
        shield.fillShaded(Shape::circle({32, 30}, 5), Palette::gold(), 1);
        out.emplace_back("go" + id, std::move(shield));
    }
    // The frame painters take n from 0 to 3, so this bound belongs with the bolt table and the
    // formulas above. For a name without any of the three words the loop adds nothing.
    for (int n = 0; n < 4; ++n) {
        const std::string frame = "sa" + id + "_" + std::to_string(n);
        if (named(m, "SaMan")) {
            out.emplace_back(frame, hasteFrame(n, col));
        } else if (named(m, "ThunderShaman")) {
            out.emplace_back(frame, stormFrame(n));
        } else if (named(m, "QiuRobot")) {
            out.emplace_back(frame, chargeFrame(n, col));
        }
    }
    return out;
}

std::optional<Canvas> MonsterPainter::sheet(const ArtContent::Monster& m) {
    const Color col = Palette::element(m.wuXing);
    if (named(m, "FeiXingQiu")) {
        Canvas out(4 * kPart, kPart);
        // The sheet is 256 x 64 and frame n starts at x 64 n. The fourth call returns an untouched
        // canvas, which leaves the last cell clear.
        for (int n = 0; n < 4; ++n) {
            out.drawOver(puffFrame(n, col), n * kPart, 0);
        }
        return out;
    }
    if (named(m, "FeiTing")) {
        Canvas out(8 * kPart, kPart);
        for (int d = 0; d < 8; ++d) {
            // The turrets' directions: frame d points at 45 + 45 d degrees; canvas y runs down.
            const float a = static_cast<float>(45 + 45 * d) * kPi / 180.0f;
            // The sine is negated because canvas y runs down. Frame 0 points up and right, frame 1
            // straight up, and frame 7, at 360 degrees, to the right.
            out.drawOver(gondolaFrame(std::cos(a), -std::sin(a), col), d * kPart, 0);
        }
        return out;
    }
    return std::nullopt;
}

// The body goes first and the markings afterwards, so no silhouette can cover them.
void MonsterPainter::paint(Canvas& c, const ArtContent::Monster& monster) {
    const Kind kind = kindOf(monster.name);
    draw(c, kind, monster, Palette::element(monster.wuXing));
    // Studs climb from the bottom left corner, 6 units apart: armour 60 gives three at y 58, 52
    // and 46. Ten of them, armour 200, fill the column up to y 4. Zero or negative armour draws
    // none.
    for (int i = 0; i < monster.armor / kArmorPerStud; ++i) {
        c.fillShaded(Shape::circle({5, 58 - static_cast<float>(i) * 6}, 2.2f), Palette::gold(), 0.8f);
    }
    // The threshold itself counts, so 500 hit points already earn the crown in the top right
    // corner.
    if (monster.hp >= kBossHp) {
        c.fillShaded(Shape::polygon({{50, 10}, {50, 3}, {53, 6}, {56, 1}, {59, 6}, {62, 3}, {62, 10}}),
                     Palette::gold(), 1.0f);
    }
}

} // namespace tools
