/*
 * Builds, grows and queries a box held as centre and half size, converting to and from its
 * corners. The ray test measures in multiples of the ray's direction, which need not be unit
 * length.
 */
#include "engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

void Bounds::Encapsulate(Vector3 point) {
    // Both corners are worked out before SetMinMax overwrites the centre. A default box is the
    // single point at the origin, so growing one keeps the origin inside.
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box where it is inside all three pairs of faces.
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo = min();
    const Vector3 hi = max();
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    float enter = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a zero component could give 0 / 0, so a ray parallel to these faces only has
        // to start between them.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / dir[axis];
        float t1 = (high[axis] - origin[axis]) / dir[axis];
        // A ray with a negative component meets the high face first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    // For a box reaching from -1 to 1, a ray from z = -5 along +z gets 4 and 6 from the z faces,
    // so this is 4.
    distance = enter;
    return true;
}

} // namespace engine
