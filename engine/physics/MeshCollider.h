#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The triangles of a mesh, hit from either side: roads are picked on their ribbon. Shares the
// mesh with the renderer, so a rebuilt road is picked by its new shape at once.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;

    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;

protected:
    Vector3 localCenter() const override { return sharedMesh ? sharedMesh->bounds().center : Vector3{}; }
};

} // namespace engine
