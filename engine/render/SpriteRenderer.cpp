/*
 * Turns a sprite into a textured quad: its world size and pivot give local corners, the object's
 * transform places them, and its pixel rect gives the texture coordinates. The bounding radius
 * comes from the same size and pivot, without needing the GPU texture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Texture.h"
#include "engine/render/WorldDrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SpriteRenderer::boundingRadius() const {
    if (!sprite) {
        return 0.0f;
    }
    // From the pivot to the farthest corner.
    const Vector2 size = sprite->worldSize();
    const Vector2 pivot = sprite->pivot();
    // The pivot splits each side in two and the longer part counts: 0.25 across a width of 2
    // reaches 1.5.
    const float x = std::max(pivot.x, 1.0f - pivot.x) * std::fabs(size.x);
    const float y = std::max(pivot.y, 1.0f - pivot.y) * std::fabs(size.y);
    return std::hypot(x, y) * planarScale();
}

void SpriteRenderer::draw(WorldDrawContext& context) {
    if (!sprite || !sprite->texture()) {
        return;
    }
    const auto texture = context.gpu(sprite->texture().get());
    if (!texture) {
        return;
    }
    const Vector2 size = sprite->worldSize();
    const Vector2 pivot = sprite->pivot(); // y down from the top edge
    // Local y points up while the pivot's y runs down, so pivot.y 0 puts the top edge at 0 and the
    // bottom at -size.y.
    float left = -pivot.x * size.x;
    float right = (1.0f - pivot.x) * size.x;
    float top = pivot.y * size.y;
    float bottom = -(1.0f - pivot.y) * size.y;
    // Negating both edges mirrors about the pivot, not the picture's centre: -0.5 and 1.5 become
    // 0.5 and -1.5. The texture coordinates stay as they are.
    if (flipX) {
        left = -left;
        right = -right;
    }
    if (flipY) {
        top = -top;
        bottom = -bottom;
    }
    const Transform& t = transform();
    // Top-left, top-right, bottom-right, bottom-left; the texture coordinates passed to drawQuad
    // must keep this order.
    const std::array<Vector3, 4> corners = {
        t.TransformPoint({left, top, 0}), t.TransformPoint({right, top, 0}),
        t.TransformPoint({right, bottom, 0}), t.TransformPoint({left, bottom, 0})};
    const Rect r = sprite->rect();
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const float u0 = r.xMin() / w;
    const float u1 = r.xMax() / w;
    const float v0 = r.yMin() / h;
    const float v1 = r.yMax() / h;
    context.drawQuad(texture.get(), corners,
                     {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)}, color, true);
}

} // namespace engine
