#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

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

    // Named values beside the main texture that an effect animates and the component drawing
    // it reads (how many strokes of a character show, the character's texture). A name never
    // set reads 0 or null.
    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    float GetFloat(std::string_view property) const {
        const auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
        textures[std::string(property)] = std::move(texture);
    }
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const {
        const auto it = textures.find(property);
        return it == textures.end() ? nullptr : it->second;
    }

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
};

} // namespace engine
