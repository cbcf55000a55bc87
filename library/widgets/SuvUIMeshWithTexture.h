#pragma once

#include "library/widgets/SuvMeshWithTexture.h"
#include "library/widgets/SuvUIMeshGraphic.h"

namespace library {

// A mesh graphic given its mesh and texture by one data asset.
class SuvUIMeshWithTexture final : public SuvUIMeshGraphic {
public:
    std::shared_ptr<SuvMeshWithTexture> meshWithTexture() const { return m_MeshWithTexture; }
    void setMeshWithTexture(std::shared_ptr<SuvMeshWithTexture> value);

    std::shared_ptr<engine::Mesh> meshRef() const override;
    std::shared_ptr<engine::Texture2D> mainTexture() const override;

private:
    std::shared_ptr<SuvMeshWithTexture> m_MeshWithTexture;
};

} // namespace library
