#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderVertex.h"

#include <optional>
#include <span>

namespace engine {

// Two triangles that together cover a rectangle lined up with the screen, in one colour, with
// texture coordinates running along its edges: most sprites, images, tiles and shadows. The
// software renderer copies such a rectangle with a blit, many times faster than it fills the
// same triangles pixel by pixel.
struct RectQuad {
    Rect screen;     // pixels, from its minimum corner
    Vector2 uvAtMin; // the texture coordinates at the screen rect's minimum corner (x and y)
    Vector2 uvAtMax; // ... and at its maximum corner; smaller than uvAtMin where mirrored
    Color32 color;

    // The part of a texture of `size` pixels it shows, in pixels and never mirrored.
    Rect sourcePixels(Vector2 size) const;
    bool flipX() const { return uvAtMax.x < uvAtMin.x; }
    bool flipY() const { return uvAtMax.y < uvAtMin.y; }
};

// The rectangle the triangles `indices[0..2]` and `indices[3..5]` cover, or nothing when they
// are not such a pair. Indices must name vertices.
std::optional<RectQuad> rectQuadOf(std::span<const RenderVertex> vertices, std::span<const int, 6> indices);

} // namespace engine
