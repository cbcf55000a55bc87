#pragma once

#include "tests/support/BundleFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace battle {

// The game's authored templates of the bundles `bundles` (folders of content/assets) and the
// generated atlases, as bundle entries under their resource paths, so a test makes towers,
// shots and marks from the very templates the game ships.
inline tests::BundleFolder::Entries shippedEntries(std::initializer_list<const char*> bundles) {
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_TRUE(in) << file;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
    };
    const auto resource = [](const std::filesystem::path& relative) {
        std::string path = "assets/gamelogic/res/" + relative.generic_string();
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return path;
    };
    tests::BundleFolder::Entries entries;
    for (const char* bundle : bundles) {
        const std::filesystem::path root = std::filesystem::path(TALLOWFEN_CONTENT_ASSETS) / bundle;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.is_regular_file()) {
                entries[resource(std::filesystem::relative(file.path(), root))] = read(file.path());
            }
        }
    }
    const std::filesystem::path images(TALLOWFEN_GENERATED_IMAGES);
    for (const auto& file : std::filesystem::directory_iterator(images)) {
        if (file.is_regular_file()) {
            entries[resource("image/" + file.path().filename().string())] = read(file.path());
        }
    }
    return entries;
}

} // namespace battle
