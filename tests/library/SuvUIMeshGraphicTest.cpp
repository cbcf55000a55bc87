/*
 * Checks how mesh graphics turn a mesh into UI vertices: the fit to the rect, the colours, the
 * native size and the choice of texture. The tests set a mesh on a graphic under the fixture's
 * canvas, call populateMesh on an empty stream and compare what comes out. Positions are relative
 * to the pivot of the rect, so size and pivot together determine the expected numbers.
 */
#include "library/widgets/SuvUIMeshGraphic.h"

#include "engine/ui/RectTransform.h"
#include "library/widgets/SuvUIMeshBasic.h"
#include "library/widgets/SuvUIMeshWithTexture.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace library {
namespace {

// The corners run from min up the left side to max and then down the right, so index 0 is the
// vertex at min and index 2 the one at max. The tests rely on those two positions, and both
// triangles share the edge between them.
std::shared_ptr<engine::Mesh> quad(engine::Vector2 min, engine::Vector2 max) {
    auto mesh = std::make_shared<engine::Mesh>("quad");
    mesh->setVertices({{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
    mesh->setUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::vector<engine::Vector3> positions(const UIVertexStream& stream) {
    std::vector<engine::Vector3> p;
    for (const UIVertex& v : stream.vertices) {
        p.push_back(v.position);
    }
    return p;
}

class SuvUIMeshGraphicTest : public tests::UIFixture {
protected:
    std::shared_ptr<SuvUIMeshBasic> basic(engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
        // The pivot is set after the rect is made and before the graphic is added, so the first
        // populate already sees the final rect.
        auto object = makeRect("mesh", *canvasObject, {}, size);
        object->getComponent<engine::RectTransform>()->setPivot(pivot);
        return object->addComponent<SuvUIMeshBasic>();
    }
    UIVertexStream populated(SuvUIMeshGraphic& graphic) {
        UIVertexStream stream;
        graphic.populateMesh(stream);
        return stream;
    }
};

TEST_F(SuvUIMeshGraphicTest, MeshBoundsFitTheRect) {
    struct Case {
        const char* name;
        engine::Vector2 min;
        engine::Vector2 max;
        engine::Vector2 pivot;
        bool useRect;
        engine::Vector3 first; // where the vertex at `min` lands
        engine::Vector3 third; // where the vertex at `max` lands
    };
    // A 200 by 100 rect spans -100..100 and -50..50 around a centred pivot, and 0..200 and 0..100
    // from a corner pivot. The bounds are stretched to that span wherever they lie: in "offset
    // bounds" the vertex (2, 3) is the minimum and lands on (-100, -50). A flat mesh has height 0,
    // which gives no scale to stretch by, so its y becomes the middle of the rect, 0. Without the
    // rect dimension the vertices pass through unchanged.
    const Case cases[] = {
        {"centred pivot", {-1, -1}, {1, 1}, {0.5f, 0.5f}, true, {-100, -50, 0}, {100, 50, 0}},
        {"corner pivot", {-1, -1}, {1, 1}, {0, 0}, true, {0, 0, 0}, {200, 100, 0}},
        {"offset bounds", {2, 3}, {6, 4}, {0.5f, 0.5f}, true, {-100, -50, 0}, {100, 50, 0}},
        {"mesh's own size", {-1, -1}, {1, 1}, {0.5f, 0.5f}, false, {-1, -1, 0}, {1, 1, 0}},
        {"flat mesh sits on the middle", {-1, 2}, {1, 2}, {0.5f, 0.5f}, true, {-100, 0, 0}, {100, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graphic = basic({200, 100}, c.pivot);
        graphic->setUseRectDimension(c.useRect);
        graphic->setMesh(quad(c.min, c.max));
        const auto p = positions(populated(*graphic));
        // An ASSERT, because the reads of p[0] and p[2] below would be out of bounds on a shorter
        // list.
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[0], c.first);
        EXPECT_EQ(p[2], c.third);
    }
}

TEST_F(SuvUIMeshGraphicTest, ColourChangesUpdateAndNewMeshesRebuild) {
    auto graphic = basic({200, 100});
    auto mesh = quad({-1, -1}, {1, 1});
    graphic->setMesh(mesh);
    graphic->color = engine::Color(1, 0.5f, 0, 1);
    UIVertexStream stream = populated(*graphic);
    ASSERT_EQ(stream.vertices.size(), 4u);
    // 0.5 * 255 = 127.5 rounds to the even 128.
    EXPECT_EQ(stream.vertices[1].color, engine::Color32(255, 128, 0, 255));
    EXPECT_EQ(stream.vertices[2].uv, engine::Vector2(1, 1));
    EXPECT_EQ(stream.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // Edited in place, the same mesh keeps its buffers: only colours and the fit follow.
    mesh->setVertices({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // Setting the colour after the in-place edit shows that a colour change alone does not make
    // the graphic read the mesh again.
    graphic->color = engine::Color::green();
    stream = populated(*graphic);
    EXPECT_EQ(stream.vertices[0].color, engine::Color32(0, 255, 0, 255));
    // The edited vertices are all zero, so the old corner (100, 50) can only come from the buffers
    // kept since setMesh.
    EXPECT_EQ(stream.vertices[2].position, engine::Vector3(100, 50, 0));

    // A different mesh object does replace the buffers: its minimum (0, 0) lands on the rect's
    // corner, and the green set earlier still applies.
    graphic->setMesh(quad({0, 0}, {4, 4}));
    stream = populated(*graphic);
    EXPECT_EQ(stream.vertices[0].position, engine::Vector3(-100, -50, 0));
    EXPECT_EQ(stream.vertices[0].color, engine::Color32(0, 255, 0, 255));

    // A resized rect refits without a new mesh.
    graphic->gameObject().getComponent<engine::RectTransform>()->setSizeDelta({40, 20});
    // Half of the new 40 by 20 size is (20, 10), the corner where the max vertex now belongs.
    EXPECT_EQ(populated(*graphic).vertices[2].position, engine::Vector3(20, 10, 0));

    // Removing the mesh has to empty the output as well, or the last shape would stay on screen.
    graphic->setMesh(nullptr);
    stream = populated(*graphic);
    EXPECT_TRUE(stream.vertices.empty());
    EXPECT_TRUE(stream.triangles.empty());
}

TEST_F(SuvUIMeshGraphicTest, NativeSizeIsTheMeshBounds) {
    auto graphic = basic({200, 100});
    graphic->SetNativeSize();
    const auto& rect = *graphic->gameObject().getComponent<engine::RectTransform>();
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(200, 100)) << "nothing without a mesh";
    // This names the same component as rect, but mutable, so the checks through rect below see the
    // changes made here.
    auto& stretched = *graphic->gameObject().getComponent<engine::RectTransform>();
    // Anchors that are apart make sizeDelta an offset from the stretched area instead of a size.
    // SetNativeSize therefore has to bring them together for the size to mean anything.
    stretched.setAnchors({0.2f, 0.2f}, {0.8f, 0.9f});
    graphic->setMesh(quad({-1, 0}, {2, 2}));
    graphic->SetNativeSize();
    EXPECT_EQ(rect.anchorMax(), rect.anchorMin());
    // The bounds run from -1 to 2 and from 0 to 2, which gives 3 by 2.
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(3, 2));
}

TEST_F(SuvUIMeshGraphicTest, MainTextureFallsBackToTheMaterialThenPlainColour) {
    const auto own = std::make_shared<engine::Texture2D>(2, 2, "own");
    const auto materialTexture = std::make_shared<engine::Texture2D>(2, 2, "material");
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = materialTexture;

    auto graphic = basic({10, 10});
    // With neither a texture nor a material the result is null, which leaves the plain colour.
    EXPECT_EQ(graphic->mainTexture(), nullptr);
    graphic->material = material;
    EXPECT_EQ(graphic->mainTexture(), materialTexture);
    // The graphic's own texture wins even though the material still has one.
    graphic->setTexture(own);
    EXPECT_EQ(graphic->mainTexture(), own);

    auto withAsset = makeRect("asset", *canvasObject, {}, {10, 10})->addComponent<SuvUIMeshWithTexture>();
    withAsset->material = material;
    EXPECT_EQ(withAsset->meshRef(), nullptr);
    auto asset = std::make_shared<SuvMeshWithTexture>();
    asset->mesh = quad({-1, -1}, {1, 1});
    withAsset->setMeshWithTexture(asset);
    // The asset has a mesh but no texture yet, so the lookup goes on to the material.
    EXPECT_EQ(withAsset->mainTexture(), materialTexture);
    EXPECT_EQ(withAsset->meshRef(), asset->mesh);
    EXPECT_EQ(populated(*withAsset).vertices.size(), 4u);
    // The texture is added after the asset was assigned and is still found, so the asset is read
    // on each call and not copied by setMeshWithTexture.
    asset->texture = own;
    EXPECT_EQ(withAsset->mainTexture(), own);
}

} // namespace
} // namespace library
