/*
 * Draws the uvRect region of a texture as one tinted quad over the whole rect, and passes on a
 * null texture when none is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) {
        return;
    }
    RectTransform& rt = requireRectTransform(gameObject());
    // Merged anchors make the size delta the size itself: 256 pixels at a uvRect width of 0.5 give
    // 128.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta({static_cast<float>(texture->width()) * uvRect.width,
                     static_cast<float>(texture->height()) * uvRect.height});
}

void RawImage::draw(Renderer& renderer, const RectGeometry& geometry, float alpha) {
    UIMesh mesh;
    mesh.addQuad(geometry, Rect(0, 0, 1, 1), uvRect, tinted(alpha));
    const auto gpu = texture ? texture->gpuTexture(renderer) : nullptr;
    mesh.draw(renderer, gpu.get());
}

} // namespace engine
