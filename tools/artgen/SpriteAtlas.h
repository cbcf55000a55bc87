#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/ShelfPacker.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// One sprite-list asset in the making: named pictures in list order, packed into one texture
// and written as NAME.png beside NAME.asset (the JSON list the game's TextureAtals loads).
class SpriteAtlas final {
public:
    // `name` is the file name without extension, e.g. "towerIconAtlas".
    explicit SpriteAtlas(std::string name) : atlasName(std::move(name)) {}

    // Pivot in 0..1 of the sprite, x from the left, y from the top. A repeated name is refused
    // (printed), since the game would only ever find the first.
    void add(const std::string& spriteName, Canvas image, Point pivot = {0.5f, 0.5f});

    const std::string& name() const { return atlasName; }
    std::size_t size() const { return sprites.size(); }

    // The packed texture and the sprite list that goes with it.
    Canvas texture() const;
    std::string list(const std::string& resourceFolder) const;

    // Writes into `folder`; the texture is referred to as `resourceFolder` + NAME.png. False
    // (printed) when a file cannot be written.
    bool write(const std::filesystem::path& folder, const std::string& resourceFolder) const;

private:
    Packing packing() const;

    struct Entry {
        std::string name;
        Canvas image;
        Point pivot;
    };

    std::string atlasName;
    std::vector<Entry> sprites;
};

} // namespace tools
