/*
 * A texture change just swaps the pointer, but a new mesh must be stored before SetVerticesDirty,
 * which reads it back through meshRef.
 */
#include "library/widgets/SuvUIMeshBasic.h"

namespace library {

void SuvUIMeshBasic::setTexture(std::shared_ptr<engine::Texture2D> value) {
    m_Texture = std::move(value);
}

void SuvUIMeshBasic::setMesh(std::shared_ptr<engine::Mesh> value) {
    if (value != m_Mesh) {
        m_Mesh = std::move(value);
        SetVerticesDirty();
    }
}

std::shared_ptr<engine::Texture2D> SuvUIMeshBasic::mainTexture() const {
    return m_Texture ? m_Texture : materialTexture();
}

} // namespace library
