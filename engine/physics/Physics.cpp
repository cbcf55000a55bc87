/*
 * Finds the nearest collider along a ray by asking each live one in the current scene in turn. The
 * public queries share one search and differ in range, in what they ignore and in falling back to
 * the ground plane. Output arguments are written only on success.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Plane.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Climbs the parent chain from the object itself, so root counts as within root; the cost grows
// with depth.
bool within(const GameObject& object, const GameObject* root) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == root) {
            return true;
        }
    }
    return false;
}

bool nearestHit(const Ray& ray, RaycastHit& hit, float maxDistance, const GameObject* ignore) {
    if (!Scene::hasCurrent() || ray.direction.sqrMagnitude() == 0) {
        return false;
    }
    Collider* nearest = nullptr;
    float best = maxDistance;
    InstanceRegistry<Collider>::forEachLive(Scene::current(), [&](Collider& collider) {
        if (ignore != nullptr && within(collider.gameObject(), ignore)) {
            return;
        }
        float distance = 0;
        // Passing best lets a collider reject farther hits itself. The first hit may equal
        // maxDistance, but later ones must be strictly nearer: with a limit of 10, a first hit at
        // 10 is kept and a second at 10 is not.
        if (collider.raycast(ray, best, distance) && (nearest == nullptr || distance < best)) {
            nearest = &collider;
            best = distance;
        }
    });
    if (nearest == nullptr) {
        return false;
    }
    // The hit shares ownership, so the collider object outlives the search for as long as the
    // caller keeps the hit.
    hit.collider = std::static_pointer_cast<Collider>(nearest->shared_from_this());
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    return true;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return nearestHit(ray, hit, maxDistance, nullptr);
}

bool Physics::ScenePoint(const Ray& ray, Vector3& point) {
    return ScenePoint(ray, point, nullptr);
}

bool Physics::ScenePoint(const Ray& ray, Vector3& point, const GameObject* ignore) {
    RaycastHit hit;
    if (nearestHit(ray, hit, std::numeric_limits<float>::infinity(), ignore)) {
        point = hit.point;
        return true;
    }
    float enter = 0;
    // The ground counts only when no collider was hit, even if it is nearer. From (0, 10, 0)
    // straight down, enter is 10 and the point is the origin.
    if (Plane(Vector3::up(), Vector3::zero()).Raycast(ray, enter)) {
        point = ray.GetPoint(enter);
        return true;
    }
    return false;
}

} // namespace engine
