#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/SpriteAtlas.h"

#include <filesystem>
#include <vector>

namespace tools {

// Draws every atlas and loose texture of the game from its content. The output tree is
// OUT/image/image/...: the bundle "image" with resources "assets/gamelogic/res/image/...".
class ArtGenerator final {
public:
    static constexpr const char* kResourceFolder = "assets/gamelogic/res/image/";

    // The sprite-list assets: towerIconAtlas, monsterIconAtlas, soldierIconAtlas, heroIconAtlas,
    // skillAtlas, itemAtlas, mapPartAtlas, effectAtlas, battleAtlas and uiAtlas.
    static std::vector<SpriteAtlas> atlases(const ArtContent& content);

    // Writes the atlases and the loose textures under texture/; false (printed) on a failed write.
    static bool generate(const ArtContent& content, const std::filesystem::path& out);
    // All atlas textures one under another on grey, for looking over the art.
    static Canvas contactSheet(const std::vector<SpriteAtlas>& atlases);
};

} // namespace tools
