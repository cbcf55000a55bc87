/*
 * Takes both the mesh and the texture from one shared asset, falling back to the material's
 * texture when the asset has none.
 */
#include "library/widgets/SuvUIMeshWithTexture.h"

namespace library {

void SuvUIMeshWithTexture::setMeshWithTexture(std::shared_ptr<SuvMeshWithTexture> value) {
    // Compares pointers only, so contents edited inside the same asset need SetVerticesDirty.
    if (value != m_MeshWithTexture) {
        m_MeshWithTexture = std::move(value);
        SetVerticesDirty();
    }
}

std::shared_ptr<engine::Mesh> SuvUIMeshWithTexture::meshRef() const {
    return m_MeshWithTexture ? m_MeshWithTexture->mesh : nullptr;
}

std::shared_ptr<engine::Texture2D> SuvUIMeshWithTexture::mainTexture() const {
    if (m_MeshWithTexture && m_MeshWithTexture->texture) {
        return m_MeshWithTexture->texture;
    }
    return materialTexture();
}

} // namespace library
