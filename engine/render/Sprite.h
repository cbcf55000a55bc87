#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

// A named region of a texture: what images, sprite renderers and atlases show.
// `rect` is in texture pixels with y down from the top-left corner; `pivot` is normalised
// (0, 0 top-left; 0.5, 0.5 the centre); world size is the rect over pixelsPerUnit.
class Sprite final {
public:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, std::string name = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture2D> texture, std::string name = {});

    const std::shared_ptr<Texture2D>& texture() const { return image; }
    Rect rect() const { return region; }
    Vector2 pivot() const { return pivotPoint; }
    float pixelsPerUnit() const { return ppu; }
    const std::string& name() const { return spriteName; }
    void setName(std::string name) { spriteName = std::move(name); }
    // Size in world units.
    Vector2 worldSize() const { return {region.width / ppu, region.height / ppu}; }

private:
    std::shared_ptr<Texture2D> image;
    Rect region;
    Vector2 pivotPoint;
    float ppu;
    std::string spriteName;
};

} // namespace engine
