#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre, its radius scaled by the largest axis of the object's scale.
// Flat, it is the circle of that radius in the horizontal plane through the centre: a unit's
// footprint on the ground, hit where the ray crosses the ground rather than on a dome above it.
class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    bool flat = false;

    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;

protected:
    Vector3 localCenter() const override { return center; }
};

} // namespace engine
