#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace library {

// A mesh and the texture drawn on it, as one data asset.
struct SuvMeshWithTexture {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Texture2D> texture;
};

} // namespace library
