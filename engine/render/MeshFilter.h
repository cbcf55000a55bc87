#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

// Holds the mesh that the object's MeshRenderer draws; flip-books and builders swap it.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
