/*
 * Turns the content lists into finished art by handing each entry to its painter and collecting
 * the canvases in named atlases. Sprites drawn per table row are named by id or key, so a picture
 * is found by the same value the configuration uses. Writing builds the atlases first, then saves
 * the loose textures and sheets beside them, carrying on after a failure and reporting it at the
 * end. The contact sheet works on atlases already built and writes nothing.
 */
#include "tools/artgen/ArtGenerator.h"

#include "tools/artgen/AllyPainter.h"
#include "tools/artgen/AreaPainter.h"
#include "tools/artgen/BeamPainter.h"
#include "tools/artgen/EffectPainter.h"
#include "tools/artgen/IconPainter.h"
#include "tools/artgen/MapPainter.h"
#include "tools/artgen/MonsterPainter.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/PngFile.h"
#include "tools/artgen/SeaPainter.h"
#include "tools/artgen/ShellPainter.h"
#include "tools/artgen/TowerPainter.h"
#include "tools/artgen/UiPainter.h"

#include <algorithm>
#include <string>

namespace tools {
namespace {

// Every unit and icon sprite is this many pixels square, so lists and panels lay out alike.
constexpr int kIconPixels = 64;
// Units stand on this point of their sprite.
constexpr Point kFeet{0.5f, 0.92f};

// Gives the painter a fresh canvas, runs it at once and moves the result into the atlas. As draw
// is not kept, callers can capture loop variables by reference.
template <class Draw>
void addIcon(SpriteAtlas& atlas, const std::string& name, Point pivot, Draw draw) {
    // The last argument is 1 at 64 pixels and would be 2 at 128, so painters can keep their
    // coordinates in a 64-unit box if the pixel size changes.
    Canvas canvas(kIconPixels, kIconPixels, kIconPixels / 64.0f);
    draw(canvas);
    atlas.add(name, std::move(canvas), pivot);
}

} // namespace

std::vector<SpriteAtlas> ArtGenerator::atlases(const ArtContent& content) {
    // Each reference taken from emplace_back below is valid only until the next emplace_back,
    // which may move the atlases to new storage. Finish filling one atlas before starting another,
    // or reserve space first.
    std::vector<SpriteAtlas> out;

    SpriteAtlas& towers = out.emplace_back("towerIconAtlas");
    for (const auto& t : content.towers) {
        addIcon(towers, std::to_string(t.id), kFeet, [&](Canvas& c) { TowerPainter::paint(c, t); });
    }
    SpriteAtlas& monsters = out.emplace_back("monsterIconAtlas");
    for (const auto& m : content.monsters) {
        addIcon(monsters, std::to_string(m.id), kFeet, [&](Canvas& c) { MonsterPainter::paint(c, m); });
        // A monster's separate parts go in the same atlas under names chosen by the painter, with
        // the default pivot instead of the feet.
        for (auto& [name, part] : MonsterPainter::parts(m)) {
            monsters.add(name, std::move(part));
        }
    }
    SpriteAtlas& soldiers = out.emplace_back("soldierIconAtlas");
    for (const int id : content.soldiers) {
        addIcon(soldiers, std::to_string(id), kFeet, [&](Canvas& c) { AllyPainter::soldier(c, id); });
    }
    SpriteAtlas& heroes = out.emplace_back("heroIconAtlas");
    for (const auto& h : content.heroes) {
        addIcon(heroes, std::to_string(h.id), kFeet, [&](Canvas& c) { AllyPainter::hero(c, h); });
    }

    SpriteAtlas& skills = out.emplace_back("skillAtlas");
    for (std::size_t i = 0; i < content.skills.size(); ++i) {
        const auto& s = content.skills[i];
        addIcon(skills, std::to_string(s.id), {0.5f, 0.5f},
                [&](Canvas& c) { IconPainter::skill(c, s, static_cast<int>(i)); });
    }
    // The shop shows rows without an item id from the skill atlas, under the row's id.
    for (const int row : content.shopRowsInSkillAtlas) {
        // Skill ids and shop row ids share one set of names here. A repeated name keeps the first
        // sprite, so if a row id equals a skill id, the skill's icon added above stays.
        addIcon(skills, std::to_string(row), {0.5f, 0.5f}, [&](Canvas& c) { IconPainter::item(c, row); });
    }
    SpriteAtlas& items = out.emplace_back("itemAtlas");
    for (const int id : content.items) {
        addIcon(items, std::to_string(id), {0.5f, 0.5f}, [&](Canvas& c) { IconPainter::item(c, id); });
    }
    for (std::size_t i = 0; i < content.payPacks.size(); ++i) {
        const int id = content.payPacks[i];
        // The last pack in the table is the free advert offer.
        const bool free = i + 1 == content.payPacks.size();
        // The prefix keeps packs apart from items in the shared atlas: pack 3 is "pay_3" and item
        // 3 is "3".
        addIcon(items, "pay_" + std::to_string(id), {0.5f, 0.5f},
                [&](Canvas& c) { IconPainter::payPack(c, static_cast<int>(i), free); });
    }

    SpriteAtlas& parts = out.emplace_back("mapPartAtlas");
    for (const std::string& key : content.mapParts) {
        addIcon(parts, key, kFeet, [&](Canvas& c) { MapPainter::mapPart(c, key); });
    }
    EffectPainter::addTo(out.emplace_back("effectAtlas"));
    AreaPainter::addTo(out.emplace_back("areaEffectAtlas"));
    MapPainter::addBattleSprites(out.emplace_back("battleAtlas"));
    UiPainter::addTo(out.emplace_back("uiAtlas"));
    SeaPainter::addTo(out.emplace_back("seaAtlas"));
    SpriteAtlas& technologies = out.emplace_back("technologyAtlas");
    for (const auto& [id, boost] : content.technologies) {
        // The sprite is named by the technology's id but drawn from its boost alone, so
        // technologies with the same boost are given the same drawing input.
        addIcon(technologies, std::to_string(id), {0.5f, 0.5f},
                [&](Canvas& c) { IconPainter::technology(c, boost); });
    }
    return out;
}

bool ArtGenerator::generate(const ArtContent& content, const std::filesystem::path& out) {
    const std::filesystem::path folder = out / "image" / "image";
    bool ok = true;
    for (const SpriteAtlas& atlas : atlases(content)) {
        // The write comes before && ok; the other way round, one failure would skip all later
        // writes. The saves below keep the same order for this reason.
        ok = atlas.write(folder, kResourceFolder) && ok;
    }
    const std::filesystem::path textures = folder / "texture";
    ok = PngFile::save(MapPainter::ground(256), textures / "ground.png") && ok;
    ok = PngFile::save(MapPainter::road(256, 64), textures / "road.png") && ok;
    ok = PngFile::save(MapPainter::menuBackground(960, 540), textures / "menuBackground.png") && ok;
    ok = PngFile::save(MapPainter::worldMap(1280, 720), textures / "worldMap.png") && ok;
    ok = AreaPainter::writeTextures(textures) && ok;
    ok = BeamPainter::writeTextures(textures) && ok;
    ok = PngFile::save(ShellPainter::explosionSheet(), textures / "baozhaSheet.png") && ok;
    for (const auto& t : content.towers) {
        // Towers without a turret get no file, which does not count as a failure.
        if (TowerPainter::hasTurret(t)) {
            ok = PngFile::save(TowerPainter::turretSheet(t),
                               textures / ("turret" + std::to_string(t.id) + ".png")) &&
                 ok;
        }
    }
    for (const auto& m : content.monsters) {
        // An empty result means the monster has no sheet; it is passed over and ok stays as it
        // was.
        if (const auto book = MonsterPainter::sheet(m)) {
            ok = PngFile::save(*book, textures / ("monster" + std::to_string(m.id) + ".png")) && ok;
        }
    }
    ok = PngFile::save(SeaPainter::spout(), textures / "spout.png") && ok;
    return ok;
}

Canvas ArtGenerator::contactSheet(const std::vector<SpriteAtlas>& atlases) {
    // The textures are kept from the measuring pass so that each is composed once and the sheet
    // can be sized before anything is drawn.
    std::vector<Canvas> textures;
    int width = 0;
    int height = 0;
    for (const SpriteAtlas& atlas : atlases) {
        textures.push_back(atlas.texture());
        width = std::max(width, textures.back().width());
        // The 8 is the gap below each texture and must match the step in the drawing loop. Heights
        // 64 and 128 give a sheet 208 high, with the second texture at y = 72.
        height += textures.back().height() + 8;
    }
    Canvas sheet(width, height);
    // The grey must go down before the textures, as it covers the whole canvas and would hide them
    // afterwards.
    sheet.paintAll([](Point) { return engine::Color{0.45f, 0.47f, 0.5f}; });
    int y = 0;
    for (const Canvas& texture : textures) {
        sheet.drawOver(texture, 0, y);
        y += texture.height() + 8;
    }
    return sheet;
}

} // namespace tools
