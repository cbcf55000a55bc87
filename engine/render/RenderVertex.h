#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// One corner of a triangle as the renderer draws it: screen pixels (y down), a colour that
// multiplies the texture, and texture coordinates in 0..1 from the top-left of the image.
struct RenderVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

} // namespace engine
