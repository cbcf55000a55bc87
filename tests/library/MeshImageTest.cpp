/*
 * Checks the vertices, colours and triangles that MeshImage writes for a mesh inside a UI rect.
 * One stream is filled repeatedly, so the test also shows that old output is cleared.
 */
#include "library/widgets/MeshImage.h"

#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace library {
namespace {

class MeshImageTest : public tests::UIFixture {};

TEST_F(MeshImageTest, VerticesTurnMoveAndScaleWithTheRect) {
    auto image = makeRect("model", *canvasObject, {}, {2, 1})->addComponent<MeshImage>();
    UIVertexStream stream;
    image->populateMesh(stream);
    EXPECT_TRUE(stream.vertices.empty()) << "nothing without a mesh";

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices({{0.01f, 0, 0}, {0, 0, 0.01f}, {0, 0, 0}});
    mesh->setUVs({{0.25f, 0.5f}, {1, 0}, {0, 1}});
    // The triangles sit in the second sub-mesh only, so reading just the first would yield none.
    mesh->setSubMeshCount(2);
    mesh->setTriangles({0, 1, 2}, 1);
    image->mesh = mesh;
    // Turning (0.01, 0, 0) by 90 degrees about z gives (0, 0.01, 0), and scaling makes that y 1.
    // The origin lands at x 2: the offset of 1 is multiplied by the rect's width, not by 200.
    image->Rotation = {0, 0, 90};
    image->Postion = {1, 0, 0};
    image->color = engine::Color(0, 0, 1, 0.5f);
    image->populateMesh(stream);
    ASSERT_EQ(stream.vertices.size(), 3u);
    // Rect 2 x 1 at 100 reference pixels per unit scales by (200, 100, 200).
    const std::vector<engine::Vector3> expected{{2, 1, 0}, {2, 0, 2}, {2, 0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(stream.vertices[i].position.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(stream.vertices[i].position.y, expected[i].y, 1e-4f);
        EXPECT_NEAR(stream.vertices[i].position.z, expected[i].z, 1e-4f);
        EXPECT_EQ(stream.vertices[i].color, engine::Color32(0, 0, 255, 128));
    }
    EXPECT_EQ(stream.vertices[0].uv, engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(stream.triangles, (std::vector<int>{0, 1, 2})) << "every sub-mesh";

    image->mesh = nullptr;
    image->populateMesh(stream);
    EXPECT_TRUE(stream.vertices.empty());
}

} // namespace
} // namespace library
