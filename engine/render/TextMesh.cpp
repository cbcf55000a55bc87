#include "engine/render/TextMesh.h"

#include "engine/render/Renderer.h"
#include "engine/render/SizeSteps.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldDrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A line's height in pixel sizes, with room for accents and descenders.
constexpr float kLineHeights = 1.5f;

// Where the box starts, in box widths (x) and heights (y) from the origin, y up.
Vector2 boxStart(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float column[3] = {0.0f, -0.5f, -1.0f};
    const float row[3] = {-1.0f, -0.5f, 0.0f};
    return {column[index % 3], row[index / 3]};
}

} // namespace

float TextMesh::boundingRadius() const {
    if (pixelsPerUnit <= 0) {
        return -1.0f;
    }
    const float em = static_cast<float>(std::max(pixelSize, 0)) / pixelsPerUnit;
    return std::hypot(em * static_cast<float>(text.size()), em * kLineHeights) * planarScale();
}

void TextMesh::draw(WorldDrawContext& context) {
    if (text.empty() || pixelSize <= 0 || pixelsPerUnit <= 0) {
        return;
    }
    // Screen pixels per local unit of the label.
    const float scale = context.view().pixelsPerUnit() * std::fabs(transform().lossyScale().y);
    // Stepped, so a label following the zoom is rasterised again only at each step.
    const int rasterSize =
        static_cast<int>(stepPixels(static_cast<float>(pixelSize) * scale / pixelsPerUnit));
    if (rasterSize < 1) {
        return;
    }
    const auto texture = context.renderer().textTexture(text, rasterSize);
    if (!texture) {
        return;
    }
    const float w = static_cast<float>(texture->width()) / scale;
    const float h = static_cast<float>(texture->height()) / scale;
    const Vector2 start = boxStart(anchor);
    const float left = start.x * w;
    const float bottom = start.y * h;
    const Transform& t = transform();
    context.drawQuad(texture.get(),
                     {t.TransformPoint({left, bottom + h, 0}), t.TransformPoint({left + w, bottom + h, 0}),
                      t.TransformPoint({left + w, bottom, 0}), t.TransformPoint({left, bottom, 0})},
                     {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}, color, true);
}

} // namespace engine
