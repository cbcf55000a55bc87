#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceRegistry.h"

namespace engine {

// A shape that rays can hit, for picking scene objects under the pointer. Shapes are given in
// the object's local space and follow its transform.
class Collider : public Component {
public:
    // The distance along `ray` (unit direction, world space) to the nearest point of the shape
    // in front of its origin, when there is one no farther than maxDistance. A ray starting
    // inside a solid shape does not hit it.
    virtual bool raycast(const Ray& ray, float maxDistance, float& distance) const = 0;

    // The middle of the shape in world space: where a scripted press aims to hit it.
    Vector3 worldCenter() const;

protected:
    virtual Vector3 localCenter() const { return {}; }

    // The ray in local space, its direction scaled as the transform scales it, so a distance
    // along it is the same distance along the world ray. False for a transform of zero scale.
    bool toLocal(const Ray& ray, Vector3& origin, Vector3& direction) const;

private:
    InstanceRegistry<Collider>::Listing listing{this};
};

} // namespace engine
