/*
 * Carries points and rays between world space and the local space in which shapes are tested.
 */
#include "engine/physics/Collider.h"

#include <cmath>

namespace engine {

Vector3 Collider::worldCenter() const {
    return transform().TransformPoint(localCenter());
}

bool Collider::toLocal(const Ray& ray, Vector3& origin, Vector3& direction) const {
    origin = transform().InverseTransformPoint(ray.origin);
    // Subtracting two transformed points cancels the translation. The result must stay
    // unnormalised: at scale 2 its length is 0.5, so a face 5 local units away gives 10, the world
    // distance.
    direction = transform().InverseTransformPoint(ray.origin + ray.direction) - origin;
    return std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z) &&
           direction.sqrMagnitude() > 0;
}

} // namespace engine
