/*
 * Moves the ray into local space and leaves the slab test to a Bounds built for each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Bounds.h"

namespace engine {

bool BoxCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    Ray local;
    if (!toLocal(ray, local.origin, local.direction)) {
        return false;
    }
    float enter = 0;
    // Bounds reports 0 for a ray that starts inside, which enter <= 0 turns into a miss.
    if (!Bounds(center, size).IntersectRay(local, enter) || enter <= 0 || enter > maxDistance) {
        return false;
    }
    distance = enter;
    return true;
}

} // namespace engine
