#include "tools/artgen/AllyPainter.h"

#include "tools/artgen/FigurePainter.h"
#include "tools/artgen/GlyphPainter.h"
#include "tools/artgen/Palette.h"

#include <array>
#include <string_view>
#include <utility>

namespace tools {
namespace {

struct SoldierKind {
    int id;
    int wuXing;
    Weapon weapon;
    Headgear headgear;
    bool shield;
};

// The soldier kinds fix their attributes in code, so their looks are listed here too: frost
// blade, metal puppet, dryad, warrior, barbarian, paladin, mage, warlock, guard.
constexpr std::array<SoldierKind, 9> kSoldiers{{
    {1001, 3, Weapon::IceBlade, Headgear::Hood, false},
    {1002, 1, Weapon::Fists, Headgear::Helmet, false},
    {1003, 2, Weapon::Staff, Headgear::Leaves, false},
    {1004, 5, Weapon::Sword, Headgear::Helmet, true},
    {1005, 5, Weapon::Axe, Headgear::Horns, false},
    {1006, 5, Weapon::Hammer, Headgear::Helmet, true},
    {1007, 5, Weapon::Staff, Headgear::Hood, false},
    {1008, 5, Weapon::Staff, Headgear::Crown, false},
    {1009, 2, Weapon::Spear, Headgear::Helmet, true},
}};

int heroElement(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kWords{
        {{"Jin", 1}, {"Mu", 2}, {"Shui", 3}, {"Huo", 4}, {"Tu", 5}}};
    for (const auto& [word, element] : kWords) {
        if (name.find(word) != std::string_view::npos) {
            return element;
        }
    }
    return 0;
}

} // namespace

void AllyPainter::soldier(Canvas& c, int soldierId) {
    SoldierKind kind{soldierId, 1 + soldierId % 5, Weapon::Sword, Headgear::Helmet, false};
    for (const SoldierKind& k : kSoldiers) {
        if (k.id == soldierId) {
            kind = k;
        }
    }
    FigureLook look{Palette::element(kind.wuXing)};
    look.weapon = kind.weapon;
    look.headgear = kind.headgear;
    look.shield = kind.shield;
    look.scale = 0.85f;
    if (kind.weapon == Weapon::Fists) { // the puppet is all metal
        look.skin = Palette::lighten(look.body, 0.35f);
    }
    FigurePainter::paint(c, look);
}

void AllyPainter::hero(Canvas& c, const ArtContent::Named& hero) {
    const int element = heroElement(hero.name);
    FigureLook look{element == 0 ? engine::Color{0.75f, 0.15f, 0.2f} : Palette::element(element)};
    look.cape = true;
    look.headgear = Headgear::Crown;
    look.weapon = element == 0 ? Weapon::Sword : Weapon::Staff;
    look.shield = element == 0;
    FigurePainter::paint(c, look);
    // Yin and yang on the captain's chest, a star of its element on a spirit's.
    GlyphPainter::draw(c, element == 0 ? Glyph::YinYang : Glyph::Star, 26, 29, 12,
                       Palette::lighten(look.body, 0.5f));
}

} // namespace tools
