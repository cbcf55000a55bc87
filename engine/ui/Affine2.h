#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 2-D affine map (x' = a x + c y + tx, y' = b x + d y + ty): how a UI rectangle's local space,
// in canvas units with y up, lands in window pixels with y down.
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine2 translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in the y-up space.
    static Affine2 rotation(float degrees);

    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The identity when the map is singular (a rectangle scaled to nothing).
    Affine2 inverse() const;
    // This map after `inner`: (outer * inner)(p) = outer(inner(p)).
    Affine2 operator*(const Affine2& inner) const;
};

} // namespace engine
