/*
 * Draws a two-part mesh through MeshFilter and MeshRenderer and reads pixels back to check
 * material choice, texture placement, tiling and per-renderer colour. The fixture prepares one
 * textured and one plain magenta material, and each test hangs a fresh mesh on an object, assigns
 * materials and draws. The materials and the texture are shared pointers, so changing one affects
 * the renderers that use it at the next draw. The last test needs no drawing and checks the mesh's
 * own validation, normals and bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "tests/engine/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The first four colours are the quadrants of the test texture: red top-left, green top-right,
// blue bottom-left, white bottom-right. Magenta is not among them, so it can only come from the
// plain material.
const Color32 kRed(255, 0, 0);
const Color32 kGreen(0, 255, 0);
const Color32 kBlue(0, 0, 255);
const Color32 kWhite(255, 255, 255);
const Color32 kMagenta(255, 0, 255);

class MeshRendererTest : public tests::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        texture = quadrantTexture();
        textured = std::make_shared<Material>();
        textured->mainTexture = texture;
        plain = std::make_shared<Material>();
        plain->color = Color(kMagenta);
    }

    // Two 4 x 4 squares on the ground, left of the origin (sub-mesh 0) and right of it (sub-mesh 1):
    // screen pixels 10..50 and 50..90 across, 30..70 down.
    static std::shared_ptr<Mesh> twoSquares() {
        auto mesh = std::make_shared<Mesh>("squares");
        mesh->setVertices(
            {{-4, 0, 2}, {0, 0, 2}, {0, 0, -2}, {-4, 0, -2}, {0, 0, 2}, {4, 0, 2}, {4, 0, -2}, {0, 0, -2}});
        // The squares meet at x = 0 but do not share vertices there, because the same position
        // needs u = 1 in the left square and u = 0 in the right one.
        mesh->setUVs({{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
        mesh->setTriangles({0, 1, 2, 0, 2, 3}, 0);
        // Indices count through the mesh's whole vertex list, not from the start of the sub-mesh.
        mesh->setTriangles({4, 5, 6, 4, 6, 7}, 1);
        return mesh;
    }

    std::shared_ptr<MeshRenderer> meshObject(std::shared_ptr<Mesh> mesh) {
        auto object = GameObject::create("mesh");
        // The renderer is never handed the mesh; it draws the one held by the filter on the same
        // object.
        object->addComponent<MeshFilter>()->mesh = std::move(mesh);
        return object->addComponent<MeshRenderer>();
    }

    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Material> textured;
    std::shared_ptr<Material> plain;
};

TEST_F(MeshRendererTest, EachSubMeshTakesItsMaterialWithTheTextureUpright) {
    auto renderer = meshObject(twoSquares());
    renderer->sharedMaterials = {textured, plain};
    draw();
    EXPECT_EQ(pixel(15, 35), kRed) << "texture coordinate v = 1 is the top of the image";
    EXPECT_EQ(pixel(45, 35), kGreen);
    EXPECT_EQ(pixel(15, 65), kBlue);
    EXPECT_EQ(pixel(45, 65), kWhite);
    EXPECT_EQ(pixel(55, 35), kMagenta);
    EXPECT_EQ(pixel(85, 65), kMagenta);
    EXPECT_EQ(pixel(5, 50), kBackground);
    EXPECT_EQ(pixel(50, 25), kBackground);

    // The list is now shorter than the number of sub-meshes, so the right square repeats the
    // texture and its top-left quarter turns from magenta to red.
    renderer->sharedMaterials = {textured};
    draw();
    EXPECT_EQ(pixel(55, 35), kRed) << "a sub-mesh without its own material takes the last one";
}

TEST_F(MeshRendererTest, ARepeatingTextureTilesByTheMaterialScaleAndOffset) {
    // With a scale of 2, u runs from 0 to 2, and only a repeating texture shows a second copy
    // beyond 1.
    texture->wrapMode = TextureWrapMode::Repeat;
    textured->mainTextureScale = {2, 1};
    auto renderer = meshObject(twoSquares());
    renderer->sharedMaterials = {textured, plain};
    draw();
    // Each copy is 20 pixels wide and each of its colours 10, so these columns are the middles of
    // the four strips.
    const int columns[] = {15, 25, 35, 45};
    const Color32 expected[] = {kRed, kGreen, kRed, kGreen};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pixel(columns[i], 35), expected[i]) << "column " << columns[i];
    }
    textured->mainTextureScale = {1, 1};
    // Pixel (15, 35) has u = 0.125 and v = 0.875; adding a half and wrapping gives 0.625 and
    // 0.375, the white bottom-right quarter.
    textured->mainTextureOffset = {0.5f, 0.5f};
    draw();
    EXPECT_EQ(pixel(15, 35), kWhite) << "shifted half an image both ways";
    EXPECT_EQ(pixel(45, 65), kRed);
}

TEST_F(MeshRendererTest, ColourOverrideAndOwnMaterialStayWithOneRenderer) {
    auto tinted = meshObject(twoSquares());
    tinted->sharedMaterials = {textured, plain};
    // Only red is halved, so the red channel of both a red texel and the magenta square should
    // read about 128.
    tinted->baseColorOverride = Color(0.5f, 1.0f, 1.0f);
    tinted->transform().setPosition({0, 0, 3}); // up 30 pixels
    auto other = meshObject(twoSquares());
    other->sharedMaterials = {textured, plain};
    other->transform().setPosition({0, 0, -3}); // down 30 pixels
    draw();
    EXPECT_NEAR(pixel(15, 5).r, 128, 1);
    EXPECT_NEAR(pixel(55, 5).r, 128, 1) << "every sub-mesh takes the override";
    EXPECT_EQ(pixel(15, 65), kRed) << "the shared material keeps its colour";

    // Asking for material() gives this renderer its own copy of the first material, so the green
    // stays off the shared one, as the last check confirms.
    other->material()->color = Color(0, 1, 0);
    draw();
    EXPECT_EQ(pixel(75, 95), kMagenta) << "only the first material was copied";
    EXPECT_EQ(pixel(45, 75), Color32(0, 255, 0)) << "the green texel keeps its colour under green";
    EXPECT_EQ(textured->color, Color::white());
}

TEST_F(MeshRendererTest, MeshRejectsBadTrianglesAndFindsNormalsAndBounds) {
    auto mesh = twoSquares();
    // There are eight vertices, so index 8 is one past the end. The next list is refused because
    // its length is not a multiple of three.
    mesh->setTriangles({0, 1, 8}, 0);
    mesh->setTriangles({0, 1}, 0);
    EXPECT_EQ(mesh->triangles(0).size(), 6u) << "bad lists leave the old triangles";
    mesh->RecalculateNormals();
    for (Vector3 n : mesh->normals()) {
        EXPECT_EQ(n, Vector3::up()) << "clockwise seen from above faces up";
    }
    EXPECT_EQ(mesh->bounds().min(), Vector3(-4, 0, -2));
    EXPECT_EQ(mesh->bounds().max(), Vector3(4, 0, 2));
    // Each call builds a new mesh, and equal contents must not give equal ids.
    EXPECT_NE(mesh->instanceId(), twoSquares()->instanceId());
}

} // namespace
} // namespace engine
