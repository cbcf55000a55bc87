// Checks the art the build generated from the real content: every id the game looks up has its
// sprite, and every atlas is a sound texture with its sprites inside and apart.
#include "engine/io/AtomicFile.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/ArtGenerator.h"
#include "tools/configfile/ConfigFile.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Each atlas is a pair here, a JSON description in name.asset and its picture in name.png. Loose
// pictures lie in the "texture" folder below.
const fs::path kImages = fs::path(TALLOWFEN_GENERATED_ASSETS) / "image" / "image";

// A rect in texture pixels whose far edges are exclusive: x 10 with w 64 covers columns 10 to 73.
struct Sprite {
    std::string name;
    int x, y, w, h;
};

// Sprites keep the file's order and any repeated names, so a test can still detect a duplicate.
struct Atlas {
    std::string texture;
    std::vector<Sprite> sprites;
};

// A missing file records a failure and gives an empty atlas, so callers keep running and must cope
// with no sprites. Malformed JSON or an absent key throws instead, which ends the calling test as
// failed.
Atlas readAtlas(const std::string& name) {
    const auto bytes = engine::readFileBytes(kImages / (name + ".asset"));
    EXPECT_TRUE(bytes) << name;
    Atlas atlas;
    if (!bytes) {
        return atlas;
    }
    const auto json = nlohmann::json::parse(bytes->begin(), bytes->end());
    atlas.texture = json.at("texture").get<std::string>();
    for (const auto& s : json.at("sprites")) {
        const auto& r = s.at("rect");
        // The rect is stored as an array in the order x, y, width, height.
        atlas.sprites.push_back({s.at("name").get<std::string>(), r[0], r[1], r[2], r[3]});
    }
    return atlas;
}

ArtContent realContent() {
    const auto configs = ConfigFile::load(TALLOWFEN_CONFIG_BLOB);
    EXPECT_TRUE(configs);
    // After a failed load the content is empty. The lookup test then stops at its check for empty
    // lists.
    return configs ? ArtContent::from(*configs) : ArtContent{};
}

// `name` turns a row into its sprite name, so one loop serves both rows with an `id` and plain
// numbers.
template <class Rows, class Name>
std::vector<std::string> names(const Rows& rows, Name name) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        out.push_back(name(row));
    }
    return out;
}

std::vector<std::string> atlasNames() {
    std::vector<std::string> out;
    // Empty content is enough because just the names are read. This relies on the generator
    // returning the same set of atlases whatever the content.
    for (const SpriteAtlas& atlas : ArtGenerator::atlases(ArtContent{})) {
        out.push_back(atlas.name());
    }
    return out;
}

TEST(GeneratedArtTest, EveryLookedUpIdHasItsSprite) {
    const ArtContent art = realContent();
    // Two ways to name a sprite: by the row's `id` field, or by the number itself where the
    // content lists bare ids, as for soldiers and items.
    const auto id = [](const auto& row) {
        return std::to_string(row.id);
    };
    const auto number = [](int v) {
        return std::to_string(v);
    };
    std::vector<std::string> skillNames = names(art.skills, id);
    // These shop rows draw their icons from the skill atlas, so their numbers join the skill ids
    // expected there.
    for (const int row : art.shopRowsInSkillAtlas) {
        skillNames.push_back(number(row));
    }
    std::vector<std::string> itemNames = names(art.items, number);
    for (const int pack : art.payPacks) {
        // The prefix keeps packs and items apart in their shared atlas: pack 3 is "pay_3" and item
        // 3 is "3".
        itemNames.push_back("pay_" + number(pack));
    }
    struct Case {
        std::string atlas;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"towerIconAtlas", names(art.towers, id)},
        {"monsterIconAtlas", names(art.monsters, id)},
        {"soldierIconAtlas", names(art.soldiers, number)},
        {"heroIconAtlas", names(art.heroes, id)},
        {"skillAtlas", skillNames},
        {"itemAtlas", itemNames},
        {"mapPartAtlas", art.mapParts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        // With no expected names the loop below would pass without checking a thing. Being fatal,
        // a failure here also skips the cases that follow.
        ASSERT_FALSE(c.expected.empty()) << "the content lists none";
        std::set<std::string> present;
        // The range is a member of the returned atlas, which keeps that temporary alive for the
        // whole loop.
        for (const Sprite& s : readAtlas(c.atlas).sprites) {
            present.insert(s.name);
        }
        for (const std::string& name : c.expected) {
            // The check runs one way: extra sprites in the atlas are allowed.
            EXPECT_TRUE(present.contains(name)) << "no sprite '" << name << "'";
        }
    }
    // The active skills the skill bar shows are among them.
    for (const std::string active : {"10000", "10001", "10002"}) {
        // This looks in the expected names, not the atlas. Together with the loop above it shows
        // that the content lists these skills and that they have sprites.
        EXPECT_NE(std::find(skillNames.begin(), skillNames.end(), active), skillNames.end()) << active;
    }
}

TEST(GeneratedArtTest, SpritesLieInsideTheirTextureApartAndNotBlank) {
    for (const std::string& name : atlasNames()) {
        SCOPED_TRACE(name);
        const Atlas atlas = readAtlas(name);
        // The description names its texture by resource path, not by its place on disk, so the two
        // are built separately here.
        EXPECT_EQ(atlas.texture, std::string(ArtGenerator::kResourceFolder) + name + ".png");
        const auto texture = engine::Texture2D::loadPng(kImages / (name + ".png"));
        // Fatal, because the checks below read through the texture.
        ASSERT_TRUE(texture);
        ASSERT_FALSE(atlas.sprites.empty());
        std::set<std::string> seen;
        for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
            const Sprite& a = atlas.sprites[i];
            // insert reports false for a name already seen, and a lookup by name could not tell
            // such sprites apart.
            EXPECT_TRUE(seen.insert(a.name).second) << "'" << a.name << "' twice";
            // A sprite may touch the far edge: in a texture 256 wide, x 192 with w 64 is still
            // inside.
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.w > 0 && a.h > 0 && a.x + a.w <= texture->width() &&
                        a.y + a.h <= texture->height())
                << a.name;
            // Starting at i + 1 compares each pair once and no sprite with itself.
            for (std::size_t j = i + 1; j < atlas.sprites.size(); ++j) {
                const Sprite& b = atlas.sprites[j];
                // Two rects are apart when one ends at or before the other's start on either axis.
                // Neighbours that share an edge pass, such as x 0 with w 64 beside x 64.
                const bool apart =
                    a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
            int opaque = 0;
            for (int y = a.y; y < a.y + a.h; ++y) {
                for (int x = a.x; x < a.x + a.w; ++x) {
                    // Faint pixels, with alpha 40 or less out of 255, do not count as drawn.
                    opaque += texture->getPixel32(x, y).a > 40 ? 1 : 0;
                }
            }
            // More than about a fiftieth must be drawn. For a 64 x 64 sprite 4096 / 50 is 81, so
            // at least 82 pixels are needed.
            EXPECT_GT(opaque, a.w * a.h / 50) << "'" << a.name << "' is next to empty";
        }
    }
}

// Towers of one line must differ by level and branch, and monsters by kind, or the menus and
// the monster book would show look-alikes.
TEST(GeneratedArtTest, TowersAndMonstersAllLookDifferent) {
    for (const std::string name :
         {"towerIconAtlas", "monsterIconAtlas", "soldierIconAtlas", "heroIconAtlas", "skillAtlas"}) {
        SCOPED_TRACE(name);
        const Atlas atlas = readAtlas(name);
        const auto texture = engine::Texture2D::loadPng(kImages / (name + ".png"));
        ASSERT_TRUE(texture);
        std::map<std::string, std::string> pictures; // raw RGBA bytes to sprite name
        for (const Sprite& s : atlas.sprites) {
            std::string pixels;
            for (int y = s.y; y < s.y + s.h; ++y) {
                for (int x = s.x; x < s.x + s.w; ++x) {
                    const engine::Color32 c = texture->getPixel32(x, y);
                    // Four bytes per pixel, zeros included, since a std::string may hold them.
                    // Alpha is part of the key, so two sprites that differ just in transparency
                    // count as different.
                    pixels.append({static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                                   static_cast<char>(c.a)});
                }
            }
            // When the key exists, emplace changes nothing and returns the older entry, which lets
            // the message name both sprites.
            const auto [at, fresh] = pictures.emplace(pixels, s.name);
            EXPECT_TRUE(fresh) << "'" << s.name << "' looks exactly like '" << at->second << "'";
        }
    }
}

TEST(GeneratedArtTest, TheLooseTexturesExist) {
    // A missing texture does not stop the loop, so one run reports each name that fails to load.
    for (const std::string name : {"ground", "road", "menuBackground", "worldMap", "spout"}) {
        EXPECT_TRUE(engine::Texture2D::loadPng(kImages / "texture" / (name + ".png"))) << name;
    }
}

// The build's run and this one are separate processes: equal bytes mean no clock, address or
// unseeded randomness leaks into the art.
TEST(GeneratedArtTest, AnotherRunWritesTheSameBytes) {
    tests::TempDir again;
    // Uses the same content as the build, so any difference in the files comes from the generator.
    // Fatal, since a failed run leaves nothing sound to compare.
    ASSERT_TRUE(ArtGenerator::generate(realContent(), again.path()));
    int files = 0;
    // Walks the new run's files, not the build's, because the build's folder also holds the
    // sounds.
    for (const auto& entry : fs::recursive_directory_iterator(again.path())) {
        if (entry.is_regular_file()) {
            ++files;
            const fs::path relative = fs::relative(entry.path(), again.path());
            // A file the build did not write reads as an empty optional, which differs from the
            // new file's bytes and so fails as well.
            EXPECT_EQ(engine::readFileBytes(entry.path()),
                      engine::readFileBytes(fs::path(TALLOWFEN_GENERATED_ASSETS) / relative))
                << relative;
        }
    }
    // Guards against a run that writes next to nothing, where the loop would have had little or
    // nothing to compare.
    EXPECT_GT(files, 10);
}

} // namespace
} // namespace tools
