#pragma once

#include "engine/io/AtomicFile.h"
#include "library/screens/IUIPathConfig.h"
#include "library/screens/UIManager.h"
#include "tests/support/BundleFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tests {

// The bytes of a shipped or generated file; a test failure and nothing when it cannot be read.
inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
    auto bytes = engine::readFileBytes(file);
    EXPECT_TRUE(bytes) << file;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// The resource path of a file at `relative` in a bundle folder: lower case, as the packer writes it.
inline std::string resourcePath(const std::filesystem::path& relative) {
    std::string path = "assets/gamelogic/res/" + relative.generic_string();
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return path;
}

// Every file of the authored bundle `bundle` (a folder of content/assets) under its resource path.
inline BundleFolder::Entries contentEntries(const std::string& bundle) {
    BundleFolder::Entries entries;
    const std::filesystem::path root = std::filesystem::path(TALLOWFEN_CONTENT_ASSETS) / bundle;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.is_regular_file()) {
            entries[resourcePath(file.path().lexically_relative(root))] = fileBytes(file.path());
        }
    }
    return entries;
}

// The game's authored templates of the bundles `bundles` and the generated atlases, as bundle
// entries under their resource paths, so a test makes towers, shots and marks from the very
// templates the game ships.
inline BundleFolder::Entries shippedEntries(std::initializer_list<const char*> bundles) {
    BundleFolder::Entries entries;
    for (const char* bundle : bundles) {
        entries.merge(contentEntries(bundle));
    }
    const std::filesystem::path images(TALLOWFEN_GENERATED_IMAGES);
    for (const auto& file : std::filesystem::directory_iterator(images)) {
        if (file.is_regular_file()) {
            entries[resourcePath("image/" + file.path().filename().string())] = fileBytes(file.path());
        }
    }
    return entries;
}

// What the galleries draw beside BattleMapFixture's pictures: the tower templates, the tower and
// area-effect atlases and every generated loose texture but the ground's and the road's.
inline BundleFolder::Entries galleryEntries() {
    BundleFolder::Entries entries = contentEntries("tower");
    const std::filesystem::path images = TALLOWFEN_GENERATED_IMAGES;
    for (const char* atlas : {"areaEffectAtlas", "towerIconAtlas"}) {
        for (const char* extension : {".asset", ".png"}) {
            entries[resourcePath(std::string("image/") + atlas + extension)] =
                fileBytes(images / (std::string(atlas) + extension));
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(images / "texture")) {
        const std::string name = file.path().filename().string();
        if (file.is_regular_file() && name != "ground.png" && name != "road.png") {
            entries[resourcePath("image/texture/" + name)] = fileBytes(file.path());
        }
    }
    return entries;
}

// The game's screen templates of `keys` under the resource paths ScreenPaths names.
inline BundleFolder::Entries screenTemplates(std::initializer_list<const char*> keys) {
    BundleFolder::Entries entries;
    for (const char* key : keys) {
        entries["assets/gamelogic/res/prefab/ui/" + std::string(key) + ".prefab"] =
            fileBytes(std::string(TALLOWFEN_UI_TEMPLATES) + "/" + key + ".prefab");
    }
    return entries;
}

// A screen-path table that names each key's template by the game's convention.
class ScreenPaths final : public library::IUIPathConfig {
public:
    std::optional<library::UIPathConfig> getUIPathConfig(const std::string& key) const override {
        return library::UIPathConfig{key, "assets/gamelogic/res/prefab/ui/" + key + ".prefab"};
    }
};

// The screen manager started afresh over ScreenPaths, and its state dropped again.
inline void startScreens() {
    library::UIManager::reset();
    library::UIManager::UiPathsConfig = std::make_shared<ScreenPaths>();
    library::UIManager::init();
}
inline void stopScreens() {
    library::UIManager::reset();
    library::UIManager::UiPathsConfig.reset();
}

} // namespace tests
