#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Affine2.h"

#include <array>

namespace engine {

// Where a UI rectangle is: its rect in its own space (canvas units, y up, origin at the pivot)
// and the map from that space to window pixels.
struct RectGeometry {
    Affine2 toScreen;
    Rect rect;

    // Window-pixel corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> corners() const {
        return {toScreen.apply({rect.xMin(), rect.yMin()}), toScreen.apply({rect.xMin(), rect.yMax()}),
                toScreen.apply({rect.xMax(), rect.yMax()}), toScreen.apply({rect.xMax(), rect.yMin()})};
    }
    // A point given in 0..1 across the rect (v up) in window pixels.
    Vector2 screenAt(Vector2 uv) const {
        return toScreen.apply({rect.x + uv.x * rect.width, rect.y + uv.y * rect.height});
    }
};

} // namespace engine
