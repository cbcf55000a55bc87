#include "engine/ui/UIMesh.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

int UIMesh::addVertex(Vector2 position, Color color, Vector2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

void UIMesh::addTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void UIMesh::addQuad(const RectGeometry& geometry, const Rect& area, const Rect& uv, Color color) {
    const int bl = addVertex(geometry.screenAt({area.xMin(), area.yMin()}), color, {uv.xMin(), uv.yMax()});
    const int tl = addVertex(geometry.screenAt({area.xMin(), area.yMax()}), color, {uv.xMin(), uv.yMin()});
    const int tr = addVertex(geometry.screenAt({area.xMax(), area.yMax()}), color, {uv.xMax(), uv.yMin()});
    const int br = addVertex(geometry.screenAt({area.xMax(), area.yMin()}), color, {uv.xMax(), uv.yMax()});
    addTriangle(bl, tl, tr);
    addTriangle(bl, tr, br);
}

void UIMesh::draw(Renderer& renderer, const Texture* texture) const {
    if (indices.empty()) {
        return;
    }
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        const Color32 c(v.color);
        out.push_back(SDL_Vertex{SDL_FPoint{v.position.x, v.position.y}, SDL_Color{c.r, c.g, c.b, c.a},
                                 SDL_FPoint{v.uv.x, v.uv.y}});
    }
    SDL_Texture* native = texture != nullptr ? texture->native() : nullptr;
    if (native != nullptr) {
        // The text and sprite textures are shared and tinted elsewhere; the vertices carry the tint here.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(renderer.native(), SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer.native(), native, out.data(), static_cast<int>(out.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        spdlog::error("{}:{}: UI mesh not drawn: {}", __FILE__, __LINE__, SDL_GetError());
    }
}

} // namespace engine
