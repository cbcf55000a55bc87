#include "editor/RoadTypes.h"

#include "editor/RoadNode.h"
#include "editor/RoadUI.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <memory>
#include <vector>

namespace editor {
namespace {

// A cube of edge `size` standing on its object's origin. No light falls in the world view, so
// each face gets its own shade; faces away from the editor's camera come first so the near ones
// cover them.
std::shared_ptr<engine::Mesh> cubeMesh(float size) {
    const float h = size / 2;
    struct Face {
        engine::Vector3 corners[4];
        float shade;
    };
    const Face faces[] = {
        {{{h, 0, h}, {-h, 0, h}, {-h, size, h}, {h, size, h}}, 0.55f},
        {{{h, 0, -h}, {h, 0, h}, {h, size, h}, {h, size, -h}}, 0.65f},
        {{{-h, 0, h}, {-h, 0, -h}, {-h, size, -h}, {-h, size, h}}, 0.7f},
        {{{-h, 0, -h}, {h, 0, -h}, {h, size, -h}, {-h, size, -h}}, 0.8f},
        {{{-h, size, -h}, {h, size, -h}, {h, size, h}, {-h, size, h}}, 1.0f},
    };
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    for (const Face& face : faces) {
        const int o = static_cast<int>(vertices.size());
        for (const auto& corner : face.corners) {
            vertices.push_back(corner);
            colors.push_back({face.shade, face.shade, face.shade, 1});
        }
        triangles.insert(triangles.end(), {o, o + 1, o + 2, o, o + 2, o + 3});
    }
    auto mesh = std::make_shared<engine::Mesh>("roadNodeCube");
    mesh->setVertices(std::move(vertices));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

} // namespace

void registerRoadTypes() {
    // "cube": the edge of the handle's cube, given to the object's mesh filter.
    engine::ComponentRegistry::add<RoadNode>("RoadNode", [](RoadNode& node, const engine::PropertyReader& p) {
        node.links.read(p, {"t"});
        if (p.has("cube")) {
            if (const auto filter = node.getComponent<engine::MeshFilter>()) {
                filter->mesh = cubeMesh(p.number("cube", 0.3f));
            }
        }
    });
    engine::ComponentRegistry::add<RoadUI>("RoadUI", [](RoadUI& ui, const engine::PropertyReader& p) {
        ui.links.read(p, {"addRoadBtn", "removeRoadBtn", "addBtn", "insertBtn", "removeBtn", "addStartPosBtn",
                          "addPosBtn", "removePosBtn", "insertPosBtn", "mergePosBtn"});
    });
}

} // namespace editor
