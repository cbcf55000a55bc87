#pragma once

#include "engine/assets/BundleArchive.h"
#include "engine/platform/Paths.h"
#include "library/assets/AssetBundleConfig.h"
#include "library/assets/AssetBundleLoader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tests {

// A persistent data folder of asset bundles for one test, listed for the asset loader. Bundles
// have no dependencies. The loader starts and ends empty.
class BundleFolder final {
public:
    using Entries = std::map<std::string, std::vector<std::uint8_t>>;

    BundleFolder() {
        engine::AppPaths::set(dir.path(), dir.path());
        library::AssetBundleLoader::reset();
    }
    ~BundleFolder() { library::AssetBundleLoader::reset(); }
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;

    static std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

    // Writes "bundles/NAME.bundle" with `entries` under their resource paths (lower case).
    void add(const std::string& name, const Entries& entries) {
        const std::string path = "bundles/" + name + ".bundle";
        ASSERT_TRUE(engine::BundleArchive::write(dir.path() / path, entries));
        std::vector<std::string> resources;
        for (const auto& [resource, content] : entries) {
            resources.push_back(resource);
        }
        config.add({name, path, "h", resources});
    }
    // Writes an empty manifest and hands the list to the loader; call after the last add.
    void install() {
        ASSERT_TRUE(engine::BundleArchive::write(dir.path() / "Android/Android",
                                                 {{"AssetBundleManifest", bytes("{}")}}));
        library::AssetBundleLoader::convertResPathToAssetBundlePath(config);
    }

private:
    TempDir dir;
    library::AssetBundleConfig config;
};

} // namespace tests
