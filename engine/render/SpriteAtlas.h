#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named set of sprites cut from one texture, in the order of its table: the pictures of
// towers, monsters and map parts that screens look up by a name built from an id.
class SpriteAtlas final {
public:
    struct Entry {
        std::string name;
        Rect rect; // texture pixels, y down
        Vector2 pivot{0.5f, 0.5f};
    };

    // Entries reaching outside the texture are skipped with one log line each.
    SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture, const std::vector<Entry>& entries,
                float pixelsPerUnit = 100.0f);

    const std::string& name() const { return atlasName; }
    // The first sprite with exactly this name; null when there is none.
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return list; }

private:
    std::string atlasName;
    std::vector<std::shared_ptr<Sprite>> list;
};

} // namespace engine
