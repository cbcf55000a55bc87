/*
 * Cuts one shared texture into named sprites at construction and finds them by name afterwards.
 * Each sprite holds its own reference to the texture, so a sprite handed out stays usable after
 * the atlas is gone.
 */
#include "engine/render/SpriteAtlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture,
                         const std::vector<Entry>& entries, float pixelsPerUnit)
    : atlasName(std::move(name)) {
    // Without a texture the list stays empty, so every lookup returns null.
    if (!texture) {
        spdlog::error("sprite atlas \"{}\" has no texture", atlasName);
        return;
    }
    const Rect bounds(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    for (const Entry& e : entries) {
        // Touching an edge is allowed: in a texture 64 wide, x 48 with width 16 ends at 64 and is
        // kept.
        if (e.rect.width <= 0 || e.rect.height <= 0 || e.rect.xMin() < bounds.xMin() ||
            e.rect.yMin() < bounds.yMin() || e.rect.xMax() > bounds.xMax() || e.rect.yMax() > bounds.yMax()) {
            spdlog::error("sprite atlas \"{}\": sprite \"{}\" lies outside its {}x{} texture, skipped",
                          atlasName, e.name, texture->width(), texture->height());
            continue;
        }
        list.push_back(std::make_shared<Sprite>(texture, e.rect, e.pivot, pixelsPerUnit, e.name));
    }
}

// A linear scan in table order, so with duplicate names the earlier entry wins. It compares the
// sprites' current names, so a setName() on a shared sprite changes what is found here.
std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [name](const std::shared_ptr<Sprite>& s) { return s->name() == name; });
    return found != list.end() ? *found : nullptr;
}

} // namespace engine
