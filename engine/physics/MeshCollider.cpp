/*
 * Tests a ray against each triangle of the shared mesh in local space and keeps the nearest hit.
 * The mesh is read afresh on each call, so nothing here needs updating when its vertices change.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

namespace engine {
namespace {

// Moller-Trumbore; both faces count. Returns the ray parameter, or a negative value on a miss.
float intersect(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(direction, ac);
    const float det = Vector3::Dot(ab, p);
    // The sign of det tells which face the ray meets; taking its absolute value lets both through
    // and rejects only values too small to divide by.
    if (std::fabs(det) < 1e-12f) {
        return -1; // edge-on
    }
    const float inv = 1.0f / det;
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) {
        return -1;
    }
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(direction, q) * inv;
    // u and v are the weights of b and c, leaving 1 - u - v for a: 0.7 and 0.5 each fit, but their
    // sum of 1.2 lies outside the triangle.
    if (v < 0 || u + v > 1) {
        return -1;
    }
    return Vector3::Dot(ac, q) * inv;
}

} // namespace

bool MeshCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    Vector3 origin;
    Vector3 direction;
    if (!sharedMesh || !toLocal(ray, origin, direction)) {
        return false;
    }
    const auto& v = sharedMesh->vertices();
    bool found = false;
    // Starting from maxDistance makes one comparison serve as both the range limit and the
    // nearest-so-far test.
    float nearest = maxDistance;
    for (int sub = 0; sub < sharedMesh->subMeshCount(); ++sub) {
        const auto& tris = sharedMesh->triangles(sub);
        // The i + 2 bound skips an incomplete group of indices at the end.
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const float t = intersect(origin, direction, v[tris[i]], v[tris[i + 1]], v[tris[i + 2]]);
            if (t > 0 && t <= nearest) {
                nearest = t;
                found = true;
            }
        }
    }
    if (found) {
        distance = nearest;
    }
    return found;
}

} // namespace engine
