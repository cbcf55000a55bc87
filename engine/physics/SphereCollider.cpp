/*
 * Intersects a ray with the scaled sphere, or with a horizontal circle when `flat` is set. Both
 * shapes reduce to a ray parameter t, then share one range check, so `distance` is written only on
 * a hit.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Plane.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SphereCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Vector3 c = transform().TransformPoint(center);
    const Vector3 s = transform().lossyScale();
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    float t = 0;
    if (flat) {
        if (!Plane(Vector3::up(), c).Raycast(ray, t) || Vector3::Distance(ray.GetPoint(t), c) > r) {
            return false;
        }
    } else {
        // |o + t d - c|^2 = r^2 with |d| = 1: t^2 + 2 b t + k = 0.
        const Vector3 oc = ray.origin - c;
        const float b = Vector3::Dot(oc, ray.direction);
        // Squared distance from origin to centre, less the squared radius: zero or below means
        // starting inside. From 5 away, aimed at the centre with r = 1: b = -5, k = 24,
        // discriminant = 1, and t = 5 - 1 = 4.
        const float k = oc.sqrMagnitude() - r * r;
        const float discriminant = b * b - k;
        if (k <= 0 || b > 0 || discriminant < 0) {
            return false; // starts inside, points away, or passes beside
        }
        t = -b - std::sqrt(discriminant);
    }
    if (t <= 0 || t > maxDistance) {
        return false;
    }
    distance = t;
    return true;
}

} // namespace engine
