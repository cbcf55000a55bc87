#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Shows a Texture2D (a generated picture, a render of a unit) through a region of it.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    // In 0..1 texture coordinates with v = 0 at the top row, as Texture2D reads them.
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rect to the pixels of the shown region.
    void SetNativeSize();
    void draw(Renderer& renderer, const RectGeometry& geometry, float alpha) override;
};

} // namespace engine
