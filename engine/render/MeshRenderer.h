#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderVertex.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Draws the mesh of the object's MeshFilter in world space. Sub-mesh i takes material i; sub-
// meshes past the end of the list take the last material, and with none at all the mesh is
// drawn plain white.
class MeshRenderer final : public RenderComponent {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // Replaces the colour of every material for this renderer only, leaving shared materials
    // untouched: how roads take the map's road colour.
    std::optional<Color> baseColorOverride;

    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material) { sharedMaterials = {std::move(material)}; }
    // This renderer's own copy of its first material, made on first use (a fresh material when
    // it has none), so animating it leaves other renderers alone.
    const std::shared_ptr<Material>& material();

    // The centre of the mesh bounds in world space.
    Vector3 sortingPoint() const override;
    float boundingRadius() const override;

protected:
    void draw(WorldDrawContext& context) override;

private:
    std::shared_ptr<Material> ownCopy;
    std::vector<RenderVertex> scratch;
};

} // namespace engine
