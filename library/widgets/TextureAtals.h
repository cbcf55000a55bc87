#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// An ordered list of named sprites, the game's sets of small pictures (tower, monster, skill
// icons...). Stored as a small JSON asset next to its texture:
//   {"texture": "assets/gamelogic/res/image/towerIconAtlas.png",
//    "sprites": [{"name": "10011", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}, ...]}
class TextureAtals final {
public:
    int len() const { return static_cast<int>(sprites.size()); }
    // Throws std::out_of_range outside the list.
    std::shared_ptr<engine::Sprite> getSpriteByIndex(int index) const;
    // The first sprite of that exact name, or null.
    std::shared_ptr<engine::Sprite> getSpriteByName(std::string_view name) const;
    void addSprite(std::shared_ptr<engine::Sprite> sprite);
    void clear() { sprites.clear(); }

    using TextureLoader = std::function<std::shared_ptr<engine::Texture2D>(const std::string& resourcePath)>;
    // Null (logged with `where`) when the text is not a valid sprite list.
    static std::shared_ptr<TextureAtals> fromJson(std::string_view json, const TextureLoader& loadTexture,
                                                  const std::string& where);

private:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

} // namespace library
