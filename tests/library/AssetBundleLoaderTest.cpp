/*
 * Loads assets from small real bundles written to a temporary folder and checks when those bundles
 * open, who keeps them open and when they close. The fixture writes the archives, builds a config
 * that names each bundle's resources and hands it to the loader, which from then on finds bundles
 * by resource path. Loading or tying an asset records an owner object on the bundle and on its
 * open dependencies. A bundle closes in `clearCache` once no living owner is left, so the tests
 * destroy owners, step a frame and sweep, in that order. The loader's state is static and is reset
 * around each test.
 */
#include "library/assets/AssetBundleLoader.h"

#include "engine/assets/BundleArchive.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "library/assets/AssetKinds.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace library {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// These paths are all lower case, as the config lists them; some tests ask for the same resources
// in mixed case to show that the lookup ignores case.
constexpr const char* kAtlasPath = "assets/gamelogic/res/image/towericonatlas.asset";
constexpr const char* kTemplatePath = "assets/gamelogic/res/prefab/ui/mainui.prefab";
constexpr const char* kBlobPath = "assets/gamelogic/res/config/pb.bytes";

// A persistent data folder with three bundles: "ui" depends on "image"; "config" stands alone.
class AssetBundleLoaderTest : public tests::EngineFixture {
protected:
    // The order matters: the data folder is set and old loader state dropped first, then the
    // archives are written, and the config is handed over last, when its entries are complete.
    AssetBundleLoaderTest() {
        engine::AppPaths::set(dir.path(), dir.path());
        AssetBundleLoader::reset();
        std::vector<std::uint8_t> png = pngBytes();
        // The atlas names its texture with capitals ("towerIconAtlas.png") while the archive and
        // the config hold it in lower case, so loading the atlas also exercises the case folding
        // of references inside an asset.
        write("bundles/image.bundle",
              {{"assets/gamelogic/res/image/towericonatlas.png", png},
               {kAtlasPath, bytesOf(R"({"texture": "assets/gamelogic/res/image/towerIconAtlas.png",
                                             "sprites": [{"name": "10011", "rect": [0, 0, 2, 2]}]})")}});
        write("bundles/ui.bundle", {{kTemplatePath, bytesOf(R"({"name": "mainui"})")}});
        write("bundles/config.bundle", {{kBlobPath, bytesOf("blob")}});
        // The manifest maps each bundle name to the names it depends on, not to paths. Here only
        // "ui" has a dependency, so opening it must also open "image".
        write("Android/Android",
              {{"AssetBundleManifest", bytesOf(R"({"ui": ["image"], "image": [], "config": []})")}});
        config.add({"image",
                    "bundles/image.bundle",
                    "h",
                    {"assets/gamelogic/res/image/towericonatlas.png", kAtlasPath}});
        config.add({"ui", "bundles/ui.bundle", "h", {kTemplatePath}});
        config.add({"config", "bundles/config.bundle", "h", {kBlobPath}});
        config.add({"Android", "Android/Android", "h", {}});
        AssetBundleLoader::convertResPathToAssetBundlePath(config);
    }
    // The body runs before the members are destroyed, so the loader lets go of its bundles while
    // the temporary folder still exists.
    ~AssetBundleLoaderTest() override { AssetBundleLoader::reset(); }

    void write(const std::string& path, const std::map<std::string, std::vector<std::uint8_t>>& entries) {
        // ASSERT_TRUE returns from this helper only. A failed write is reported, but the
        // constructor that called it carries on.
        ASSERT_TRUE(engine::BundleArchive::write(dir.path() / path, entries));
    }
    static std::vector<std::uint8_t> pngBytes() {
        // The smallest valid PNG we need: written through the engine's own image code.
        tests::TempDir scratch;
        engine::Texture2D texture(2, 2);
        texture.setPixel32(0, 0, {255, 0, 0, 255});
        const auto file = scratch.path() / "t.png";
        // A function that returns a value cannot use ASSERT_TRUE, so a failed save is only
        // recorded here and a failed read yields an empty vector.
        EXPECT_TRUE(texture.savePng(file));
        return engine::readFileBytes(file).value_or(std::vector<std::uint8_t>{});
    }

    tests::TempDir dir;
    AssetBundleConfig config;
};

TEST_F(AssetBundleLoaderTest, MixedCasePathLoadsAndTheBundleOpensOnce) {
    auto owner = engine::GameObject::create("screen");
    auto first = AssetBundleLoader::Load<TextAsset>(owner, "Assets/GameLogic/Res/Config/PB.bytes");
    // The second load passes no owner, so the bundle's owner count stays at the one that `owner`
    // gave it.
    auto second = AssetBundleLoader::Load<TextAsset>(nullptr, kBlobPath);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "blob");
    EXPECT_EQ(first, second); // one cached asset per bundle
    EXPECT_EQ(AssetBundleLoader::ownerCount("bundles/config.bundle"), 1u);
}

TEST_F(AssetBundleLoaderTest, UnknownResourceThrowsAndChangesNothing) {
    EXPECT_THROW(AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/none.bytes"),
                 MissingResourceError);
    EXPECT_THROW(AssetBundleLoader::setReferenceGameObject(nullptr, "assets/none"), MissingResourceError);
    // A failed lookup must not open a bundle as a side effect, and neither of the two calls above
    // did.
    EXPECT_FALSE(AssetBundleLoader::isLoaded("bundles/config.bundle"));
}

TEST_F(AssetBundleLoaderTest, BundleLivesUntilTheSweepAfterItsLastOwnerDies) {
    auto a = engine::GameObject::create("a");
    auto b = engine::GameObject::create("b");
    AssetBundleLoader::Load<TextAsset>(a, kBlobPath);
    auto asset = AssetBundleLoader::Load<TextAsset>(b, kBlobPath);
    // With "a" gone, "b" still holds the bundle, so the first sweep must leave it open. Once "b"
    // is gone as well, it takes another sweep to close it.
    engine::GameObject::destroy(a);
    step();
    AssetBundleLoader::clearCache();
    EXPECT_TRUE(AssetBundleLoader::isLoaded("bundles/config.bundle"));
    engine::GameObject::destroy(b);
    step();
    EXPECT_TRUE(AssetBundleLoader::isLoaded("bundles/config.bundle")); // no unload at once
    AssetBundleLoader::clearCache();
    EXPECT_FALSE(AssetBundleLoader::isLoaded("bundles/config.bundle"));
    EXPECT_EQ(asset->text(), "blob"); // a holder keeps its asset after the sweep
}

TEST_F(AssetBundleLoaderTest, UnloadedAssetIsDecodedAgainWhileItsHolderKeepsTheOldOne) {
    auto held = AssetBundleLoader::Load<TextAsset>(nullptr, kBlobPath);
    AssetBundleLoader::unloadAsset("ASSETS/gamelogic/res/config/pb.bytes");
    auto again = AssetBundleLoader::Load<TextAsset>(nullptr, kBlobPath);
    // `held` is still alive, so its address cannot be reused; different pointers therefore prove
    // that the asset was decoded a second time.
    EXPECT_NE(again, held);
    EXPECT_EQ(held->text(), "blob");
    AssetBundleLoader::unloadAsset("assets/gamelogic/res/none.bytes"); // unknown: nothing
    EXPECT_EQ(AssetBundleLoader::Load<TextAsset>(nullptr, kBlobPath), again);
}

TEST_F(AssetBundleLoaderTest, OwnerlessLoadIsSweptUnlessTiedMeanwhile) {
    AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, kTemplatePath);
    AssetBundleLoader::Load<TextAsset>(nullptr, kBlobPath);
    auto instance = engine::GameObject::create("mainui");
    // Both bundles were loaded without an owner. Tying the instance before the sweep rescues "ui"
    // and its dependency "image", while "config" has nobody and is closed.
    AssetBundleLoader::setReferenceGameObject(instance, kTemplatePath);
    AssetBundleLoader::clearCache();
    EXPECT_TRUE(AssetBundleLoader::isLoaded("bundles/ui.bundle"));
    EXPECT_TRUE(AssetBundleLoader::isLoaded("bundles/image.bundle")); // the dependency got the owner too
    EXPECT_FALSE(AssetBundleLoader::isLoaded("bundles/config.bundle"));
}

TEST_F(AssetBundleLoaderTest, DependencyOpensWithItsBundleAndTakesTheOwner) {
    auto screen = engine::GameObject::create("screen");
    auto tpl = AssetBundleLoader::Load<engine::ObjectTemplate>(screen, kTemplatePath);
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->root().name, "mainui");
    EXPECT_TRUE(AssetBundleLoader::isLoaded("bundles/image.bundle"));
    // The screen was passed for the template in "ui" only, yet it counts as an owner of "image"
    // too; otherwise a sweep could close the texture bundle under a living screen.
    EXPECT_EQ(AssetBundleLoader::ownerCount("bundles/image.bundle"), 1u);
}

TEST_F(AssetBundleLoaderTest, TiedOwnerSkipsDependenciesThatAreNotOpen) {
    AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, kTemplatePath);
    AssetBundleLoader::clearCache(); // both swept
    auto later = engine::GameObject::create("later");
    // Tying an owner does not reopen anything: "image" stays closed and records no owner, so a
    // later load has to open it.
    AssetBundleLoader::setReferenceGameObject(later, kTemplatePath);
    EXPECT_FALSE(AssetBundleLoader::isLoaded("bundles/image.bundle"));
    EXPECT_EQ(AssetBundleLoader::ownerCount("bundles/image.bundle"), 0u);
    tests::LogCapture log;
    // With a known path, a missing owner is logged and not thrown. With an unknown path the
    // missing resource takes precedence, as the earlier test with a null owner shows.
    AssetBundleLoader::setReferenceGameObject(nullptr, kTemplatePath);
    EXPECT_TRUE(log.contains("setReferenceGameObject函数referenceGameObject参数不可以为空"));
}

TEST_F(AssetBundleLoaderTest, SpriteListLoadsItsTextureAndFindsSpritesByName) {
    auto atlas = AssetBundleLoader::Load<TextureAtals>(nullptr, kAtlasPath);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->len(), 1);
    auto sprite = atlas->getSpriteByName("10011");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->getPixel32(0, 0).r, 255);
    // A name that is not in the list gives null, but an index past the end throws; with one
    // sprite, index 1 is the first bad one.
    EXPECT_EQ(atlas->getSpriteByName("10012"), nullptr);
    EXPECT_THROW(atlas->getSpriteByIndex(1), std::out_of_range);
}

TEST_F(AssetBundleLoaderTest, BundlePathOutsideTheDataFolderIsRefused) {
    AssetBundleConfig hostile;
    hostile.add({"evil", "../evil.bundle", "h", {"assets/gamelogic/res/evil.bytes"}});
    AssetBundleLoader::convertResPathToAssetBundlePath(hostile);
    tests::LogCapture log;
    // The resource itself is listed, so this is not a MissingResourceError: the lookup succeeds
    // and the refusal comes when the bundle's path is about to be opened.
    EXPECT_THROW(AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/evil.bytes"),
                 BundleLoadError);
    EXPECT_TRUE(log.contains("refused path '../evil.bundle'"));
}

} // namespace
} // namespace library
