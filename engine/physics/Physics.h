#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace engine {

// Ray queries over the colliders of the current scene that are enabled on active objects.
class GameObject;

class Physics final {
public:
    // The nearest hit within maxDistance; ties go to the collider created first.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
    // The point of the scene under a ray: the nearest collider hit, else where the ray meets
    // the ground plane y = 0 in front of it. False when it meets neither.
    static bool ScenePoint(const Ray& ray, Vector3& point);
    // As above, with the colliders of `ignore` (and its children) left out: a dragged object
    // must not catch the ray that places it, or it climbs towards the camera.
    static bool ScenePoint(const Ray& ray, Vector3& point, const GameObject* ignore);
};

} // namespace engine
