#pragma once

#include <memory>
#include <string>

namespace engine {
class Component;
class Image;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// The picture atlases of the battle's buttons and panels (towers, monsters, soldiers by id).
class IconAtlas final {
public:
    IconAtlas() = delete;

    // The atlas at `path`, its bundle held for `owner`'s object; null (logged) when it cannot be
    // loaded, so the owner shows no pictures but still works.
    static std::shared_ptr<library::TextureAtals> load(const engine::Component& owner,
                                                       const std::string& path);
    // `image` shows the sprite named by `id` in decimal at its own size; nothing without an
    // image or atlas.
    static void show(const std::shared_ptr<engine::Image>& image,
                     const std::shared_ptr<library::TextureAtals>& atlas, int id);
};

} // namespace screens
