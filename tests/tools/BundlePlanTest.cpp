/*
 * Tests how asset folders are grouped into bundles and what is written for them. Each test lays
 * out a small tree in a temporary folder, collects a plan from one or more roots, and checks the
 * outcome, the plan or the written files. In these trees the first folder under a root names the
 * bundle, and the path below it becomes the asset's path. Dependencies come from asset paths
 * mentioned inside the files.
 */
#include "tools/bundler/BundlePlan.h"

#include "engine/assets/BundleArchive.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Sha256.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace tools {
namespace {

namespace fs = std::filesystem;

// The folders are made first because ofstream does not create them. The temporary stream closes at
// the end of its statement, so the text is written out before a plan is collected.
void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and # lines are skipped, so an index into the result counts records, not
        // lines of the file.
        if (!line.empty() && line[0] != '#') {
            out.push_back(line);
        }
    }
    return out;
}

TEST(BundlePlanTest, PacksFoldersIntoBundlesWithListAndManifest) {
    tests::TempDir dir;
    const fs::path src = dir.path() / "src";
    const fs::path generated = dir.path() / "generated";
    // The first "ui" is the bundle and the second belongs to the asset path, so this file ends up
    // in bundle ui as assets/gamelogic/res/ui/mainui.json.
    put(src / "ui" / "ui" / "MainUI.json",
        R"({"components": [{"type": "Image", "sprite": "assets/gamelogic/res/images/ui.png#btn"}]})");
    put(src / "config" / "config" / "pb.bytes", "blob");
    put(generated / "images" / "images" / "ui.png", "png bytes");
    // Root order shows in the list: images comes last of the bundles because `generated` is the
    // second root. Within `src`, config is expected before ui although ui was written first.
    const auto plan = BundlePlan::collect({src, generated});
    ASSERT_TRUE(plan.has_value());
    ASSERT_TRUE(plan->write(dir.path() / "out", "Android"));

    const auto list = lines(dir.path() / "out" / "remoteFileListConfig.bytes");
    // Three bundles and one more record for the platform's manifest.
    ASSERT_EQ(list.size(), 4u);
    // rfind with position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(list[0].rfind("config,bundles/config.bundle,", 0), 0u);
    EXPECT_NE(list[0].find(",assets/gamelogic/res/config/pb.bytes"), std::string::npos);
    EXPECT_EQ(list[1].rfind("ui,bundles/ui.bundle,", 0), 0u); // bundles in the order their files came
    EXPECT_NE(list[1].find(",assets/gamelogic/res/ui/mainui.json"), std::string::npos); // lower-cased
    EXPECT_EQ(list[2].rfind("images,bundles/images.bundle,", 0), 0u);
    EXPECT_EQ(list[3].rfind("Android,Android/Android,", 0), 0u);

    // The version stamp is the bundle's SHA-256, so a download can be checked against it.
    const auto uiBytes = engine::readFileBytes(dir.path() / "out" / "bundles" / "ui.bundle");
    ASSERT_TRUE(uiBytes.has_value());
    EXPECT_NE(list[1].find("," + engine::sha256Hex(*uiBytes) + ","), std::string::npos);

    // The manifest is itself a bundle archive, named after the platform passed to write().
    auto manifest = engine::BundleArchive::open(dir.path() / "out" / "Android" / "Android");
    ASSERT_NE(manifest, nullptr);
    const auto text = manifest->read("AssetBundleManifest");
    ASSERT_TRUE(text.has_value());
    const auto deps = nlohmann::json::parse(std::string(text->begin(), text->end()));
    // The sprite reference in MainUI.json names a file packed in images. The "#btn" after it picks
    // a sprite and does not hide the dependency.
    EXPECT_EQ(deps["ui"], nlohmann::json::array({"images"}));
    // A bundle that refers to nothing is listed with an empty array.
    EXPECT_EQ(deps["images"], nlohmann::json::array());
}

TEST(BundlePlanTest, DependenciesAreTransitive) {
    tests::TempDir dir;
    // tower_1.json mentions just the arrow, and the arrow mentions the image. The tower bundle
    // must still list both, since loading it needs the whole chain.
    put(dir.path() / "tower" / "prefab" / "tower_1.json",
        "\"assets/gamelogic/res/prefab/effect/arrow.json\"");
    put(dir.path() / "effect" / "prefab" / "effect" / "arrow.json",
        "\"assets/gamelogic/res/images/fx.png#arrow\"");
    put(dir.path() / "images" / "images" / "fx.png", "png");
    const auto plan = BundlePlan::collect({dir.path()});
    ASSERT_TRUE(plan.has_value());
    for (const auto& b : plan->bundles()) {
        if (b.name == "tower") {
            EXPECT_EQ(b.dependencies, (std::vector<std::string>{"effect", "images"}));
        }
    }
}

TEST(BundlePlanTest, RefusesClashesAndLooseFiles) {
    tests::TempDir dir;
    // The two files sit in different roots and bundles, but once lower-cased both have the asset
    // path ui/button.json, so collecting must fail.
    put(dir.path() / "a" / "ui" / "ui" / "Button.json", "{}");
    put(dir.path() / "b" / "other" / "ui" / "button.json", "{}");
    EXPECT_FALSE(BundlePlan::collect({dir.path() / "a", dir.path() / "b"}).has_value());
    // A file lying directly in a root has no folder to name its bundle.
    put(dir.path() / "c" / "loose.json", "{}");
    EXPECT_FALSE(BundlePlan::collect({dir.path() / "c"}).has_value());
    // A root that does not exist is an error, not an empty plan.
    EXPECT_FALSE(BundlePlan::collect({dir.path() / "missing"}).has_value());
}

} // namespace
} // namespace tools
