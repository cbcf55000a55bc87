/*
 * Builds a sprite from a shared texture and a region, either given by the caller or covering the
 * whole image.
 */
#include "engine/render/Sprite.h"

namespace engine {

// A pixelsPerUnit that is not positive becomes 100, because worldSize() divides by it.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               std::string name)
    : image(std::move(texture)),
      region(rect),
      pivotPoint(pivot),
      ppu(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      spriteName(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture2D> texture, std::string name) {
    // Measured before the pointer is moved into the sprite below; a null texture gives an empty
    // rect.
    const Rect all{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
                   texture ? static_cast<float>(texture->height()) : 0.0f};
    if (name.empty() && texture) {
        name = texture->name();
    }
    return std::make_shared<Sprite>(std::move(texture), all, Vector2{0.5f, 0.5f}, 100.0f, std::move(name));
}

} // namespace engine
