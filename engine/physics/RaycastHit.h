#pragma once

#include "engine/math/Vector3.h"

#include <memory>

namespace engine {

class Collider;

// Where a ray met a collider: the world point, the distance along the ray and the collider hit.
struct RaycastHit {
    Vector3 point;
    float distance = 0;
    std::shared_ptr<Collider> collider;
};

} // namespace engine
