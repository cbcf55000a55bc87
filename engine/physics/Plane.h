#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// An infinite plane: the points p with Dot(normal, p) + distance = 0. The ground the maps lie
// on is Plane(Vector3::up(), Vector3::zero()).
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    // Through `point`, facing along `normal` (normalised here).
    Plane(Vector3 normal, Vector3 point);

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True when the ray meets the plane in front of its origin; `enter` is the distance along
    // the ray. A ray running parallel (enter 0) or meeting the plane behind its origin (enter
    // negative) gives false.
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace engine
