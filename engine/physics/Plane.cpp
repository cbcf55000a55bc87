#include "engine/physics/Plane.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Plane::Plane(Vector3 normal, Vector3 point)
    : normal(normal.normalized()), distance(-Vector3::Dot(this->normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // Only an exactly parallel ray misses: a grazing one still meets the plane far away.
    if (std::fabs(along) < 8.0f * Mathf::kEpsilon) {
        enter = 0;
        return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0;
}

} // namespace engine
