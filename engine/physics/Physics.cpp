#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Plane.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!Scene::hasCurrent() || ray.direction.sqrMagnitude() == 0) {
        return false;
    }
    Collider* nearest = nullptr;
    float best = maxDistance;
    InstanceRegistry<Collider>::forEachLive(Scene::current(), [&](Collider& collider) {
        float distance = 0;
        if (collider.raycast(ray, best, distance) && (nearest == nullptr || distance < best)) {
            nearest = &collider;
            best = distance;
        }
    });
    if (nearest == nullptr) {
        return false;
    }
    hit.collider = std::static_pointer_cast<Collider>(nearest->shared_from_this());
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    return true;
}

bool Physics::ScenePoint(const Ray& ray, Vector3& point) {
    RaycastHit hit;
    if (Raycast(ray, hit)) {
        point = hit.point;
        return true;
    }
    float enter = 0;
    if (Plane(Vector3::up(), Vector3::zero()).Raycast(ray, enter)) {
        point = ray.GetPoint(enter);
        return true;
    }
    return false;
}

} // namespace engine
