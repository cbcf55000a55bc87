#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box in local space, turned and scaled with its object: the pick shape of decorations,
// sized from their mesh bounds.
class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;

protected:
    Vector3 localCenter() const override { return center; }
};

} // namespace engine
