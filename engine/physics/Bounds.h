#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// An axis-aligned box from its centre and half size: mesh bounds and box colliders.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    // `size` is the full size; extents are half of it.
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    // Grows to include `point`.
    void Encapsulate(Vector3 point);
    // Faces count as inside.
    bool Contains(Vector3 point) const;
    // Distance along the ray to where it enters the box, 0 when it starts inside; false when
    // it misses or the box lies behind it.
    bool IntersectRay(const Ray& ray, float& distance) const;
};

} // namespace engine
