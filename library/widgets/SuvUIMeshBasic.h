#pragma once

#include "library/widgets/SuvUIMeshGraphic.h"

namespace library {

// A mesh graphic given its mesh and its texture separately.
class SuvUIMeshBasic final : public SuvUIMeshGraphic {
public:
    std::shared_ptr<engine::Texture2D> texture() const { return m_Texture; }
    // Only the texture changes; the vertices stay.
    void setTexture(std::shared_ptr<engine::Texture2D> value);
    std::shared_ptr<engine::Mesh> mesh() const { return m_Mesh; }
    void setMesh(std::shared_ptr<engine::Mesh> value);

    std::shared_ptr<engine::Mesh> meshRef() const override { return m_Mesh; }
    std::shared_ptr<engine::Texture2D> mainTexture() const override;

private:
    std::shared_ptr<engine::Texture2D> m_Texture;
    std::shared_ptr<engine::Mesh> m_Mesh;
};

} // namespace library
