#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Graphic;
class Renderer;
class Texture2D;
struct RectGeometry;
} // namespace engine

namespace library {

// One vertex a mesh graphic hands the UI: a position in its rect's own space (UI units from the
// pivot, y up; z is kept but not drawn), a colour and texture coordinates with v up.
struct UIVertex {
    engine::Vector3 position;
    engine::Color32 color{0, 0, 0, 0};
    engine::Vector2 uv;
};

// The vertices and triangles of one mesh graphic, drawn in one call.
class UIVertexStream final {
public:
    std::vector<UIVertex> vertices;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    void clear();
    // Each vertex colour is multiplied by the graphic's state tint and the groups' `alpha`;
    // flat colours without a texture. Triangles naming a vertex that does not exist are left out.
    void draw(engine::Renderer& renderer, const engine::RectGeometry& geometry,
              const engine::Graphic& graphic, float alpha, const engine::Texture2D* texture) const;
};

} // namespace library
