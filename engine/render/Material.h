#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

// How a mesh's surface looks: a main texture placed by scale and offset (texture coordinates
// are multiplied by the scale, then the offset is added), multiplied by a colour. Shared by
// every renderer that holds it; MeshRenderer::material() makes a renderer its own copy.
struct Material {
    std::string name;
    std::shared_ptr<Texture2D> mainTexture; // none draws the colour alone
    Vector2 mainTextureScale = Vector2::one();
    Vector2 mainTextureOffset = Vector2::zero();
    Color color = Color::white();
};

} // namespace engine
