/*
 * Checks the world drawing pass through its pixels and its counts of drawn and culled items. Most
 * tests lay coloured squares on the ground under the fixture's top-down camera, draw, and look at
 * one pixel to see which square won or whether one was drawn at all. Several draw more than once
 * in the same scene, because the pass keeps its list of renderers between frames and has to notice
 * what changed. The last test builds a mixed scene on a larger display and saves it as a picture.
 */
#include "engine/render/WorldRenderSystem.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/WorldFixture.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace engine {
namespace {

const Color32 kRed(255, 0, 0);
const Color32 kBlue(0, 0, 255);

class WorldRenderSystemTest : public tests::WorldFixture {
protected:
    // The square is 2 units wide and centred on the origin, so it covers about pixels 40 to 60
    // each way and pixel (50, 50) lies well inside. Height moves it towards the camera without
    // changing its place or size on screen, since the camera is orthographic.
    std::shared_ptr<SpriteRenderer> square(Color32 colour, float height) {
        auto renderer = flatObject("square", {0, height, 0})->addComponent<SpriteRenderer>();
        renderer->sprite = solidSprite(colour);
        return renderer;
    }
};

TEST_F(WorldRenderSystemTest, LayerThenOrderThenDepthThenCreationDecideWhatIsOnTop) {
    struct Side {
        int layer;
        int order;
        float height; // above the ground, towards the camera
    };
    struct Case {
        const char* name;
        Side red; // created first
        Side blue;
        Color32 expected;
    };
    // Each key decides only when the ones before it tie. In "order beats depth" red is 2 units
    // nearer yet loses on order -1 against 0. In the last row blue is made later but lies 1 unit
    // lower, so depth settles it before creation order is asked.
    const Case cases[] = {
        {"all equal: the later one", {0, 0, 0}, {0, 0, 0}, kBlue},
        {"higher layer", {1, 0, 0}, {0, 0, 0}, kRed},
        {"layer beats order", {0, 10, 0}, {1, 0, 0}, kBlue},
        {"higher order", {0, 5, 0}, {0, 0, 0}, kRed},
        {"order beats depth", {0, -1, 2}, {0, 0, 0}, kBlue},
        {"nearer the camera", {0, 0, 2}, {0, 0, 0}, kRed},
        {"farther loses to creation order too", {0, 0, 0}, {0, 0, -1}, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Red has to be made before blue, because creation order is the last tie-breaker.
        auto red = square(kRed, c.red.height);
        red->sortingLayer = c.red.layer;
        red->sortingOrder = c.red.order;
        auto blue = square(kBlue, c.blue.height);
        blue->sortingLayer = c.blue.layer;
        blue->sortingOrder = c.blue.order;
        draw();
        EXPECT_EQ(pixel(50, 50), c.expected);
        GameObject::destroy(red->gameObjectPtr());
        GameObject::destroy(blue->gameObjectPtr());
        // The step lets the destroyed squares go, so that the next case starts with its own two
        // alone.
        step();
    }
}

TEST_F(WorldRenderSystemTest, SkipsWhatIsDisabledInactiveOrOutsideTheView) {
    auto red = square(kRed, 0);
    auto blue = square(kBlue, 0);
    blue->setEnabled(false);
    draw();
    EXPECT_EQ(pixel(50, 50), kRed);
    // Blue is still disabled here, so with red inactive nothing is left to draw.
    red->gameObject().setActive(false);
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground);
    blue->setEnabled(true);
    // The camera sits at height 10 and looks down, so height 12 is behind it, although the square
    // is still over the centre of the view.
    blue->transform().setPosition({0, 12, 0}); // above the camera
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground);
    // Red comes back into plain view below, so the missing camera is the one reason left for an
    // empty picture.
    camera->setEnabled(false);
    red->gameObject().setActive(true);
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground) << "no camera, no world";
}

TEST_F(WorldRenderSystemTest, WhatLiesWhollyOutsideTheViewIsCulledAndWhatReachesInIsDrawn) {
    // The view reaches 5 units each way from the origin; the squares are 2 units wide.
    struct Case {
        const char* name;
        // Kept as a function so that the object is made when its case runs; made with the table,
        // all of them would share the first frame.
        std::function<void()> add;
        bool drawn;
        int x; // a pixel that shows it when drawn, on row 50
    };
    const Case cases[] = {
        {"a square beyond the right edge",
         [this] {
             // The left edge is at 6.5 - 1 = 5.5, past the view's edge at 5.
             flatObject("s", {6.5f, 0, 0})->addComponent<SpriteRenderer>()->sprite = solidSprite(kRed);
         },
         false, 99},
        {"a square half over the right edge",
         [this] {
             // The left edge is at 4.5. Pixel 97 shows x = 4.7, inside the visible strip.
             flatObject("s", {5.5f, 0, 0})->addComponent<SpriteRenderer>()->sprite = solidSprite(kRed);
         },
         true, 97},
        {"a scaled-up square whose centre is outside",
         [this] {
             // Scaled by 3 the half width is 3, so the square reaches in to x = 4. A test of the
             // centre alone, or of the unscaled size, would cull it.
             auto object = flatObject("s", {7.0f, 0, 0});
             object->transform().setLocalScale({3, 3, 1});
             object->addComponent<SpriteRenderer>()->sprite = solidSprite(kRed);
         },
         true, 97},
        {"a beam reaching in from far outside",
         [] {
             // Both the far end at 40 and the middle at 22 are outside; the near end at 4 must
             // keep the beam in.
             auto line = GameObject::create("beam")->addComponent<LineRenderer>();
             line->positions = {{4, 0, 0}, {40, 0, 0}};
             line->width = 1;
             line->color = Color(kRed);
         },
         true, 97},
        {"a label far outside",
         [this] {
             flatObject("l", {0, 0, 30})->addComponent<TextMesh>()->text = "far";
         },
         false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.add();
        draw();
        const auto stats = WorldRenderSystem::lastFrame();
        // Each case adds a single item, so the two counts are 1 and 0 one way or the other.
        EXPECT_EQ(stats.drawn, c.drawn ? 1u : 0u);
        EXPECT_EQ(stats.culled, c.drawn ? 0u : 1u);
        EXPECT_EQ(pixel(c.x, 50) == kRed, c.drawn);
        // The scene is emptied and SetUp run again by hand, giving the next case a new display and
        // camera; without the clearing the items of earlier cases would add to the counts.
        scene.clear();
        SetUp();
    }
}

TEST_F(WorldRenderSystemTest, TheKeptListFollowsRenderersMadeAndDestroyedBetweenFrames) {
    auto red = square(kRed, 0);
    // This draw comes before blue exists, so that blue has to join a list already in use.
    draw();
    auto blue = square(kBlue, 0);
    draw();
    EXPECT_EQ(pixel(50, 50), kBlue) << "made later, drawn over";
    GameObject::destroy(blue->gameObjectPtr());
    // The test's own pointer is dropped too, so that it does not keep the component alive past the
    // step.
    blue.reset();
    step(); // freed at the end of the frame
    draw();
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(WorldRenderSystem::lastFrame().drawn, 1u);
    red->sortingOrder = -1;
    auto green = square(Color32(0, 255, 0), 0);
    // Green is the newest, but -2 sorts below red's -1, so appending new renderers at the end
    // would not be enough.
    green->sortingOrder = -2;
    draw();
    EXPECT_EQ(pixel(50, 50), kRed) << "orders changed between frames re-sort the kept list";
}

// A small battle scene for a look by eye: a textured road, units, a range ring, sparks and labels.
// Written to the temporary folder as tallowfen-world-scene.png.
TEST_F(WorldRenderSystemTest, DrawsASmallSceneToAPicture) {
    // The new display is 200 pixels high over 10 units, so 20 pixels per unit with the origin at
    // pixel (160, 100).
    display = tests::openTestDisplay(320, 200);
    ASSERT_NE(display, nullptr);
    camera->orthographicSize = 5;

    auto stripes = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            stripes->setPixel32(x, y, x < 16 ? Color32(150, 120, 80) : Color32(120, 95, 60));
        }
    }
    stripes->apply();
    // The road's u coordinate climbs to 0.4 x 20 = 8, so the stripes must repeat along it.
    stripes->wrapMode = TextureWrapMode::Repeat;
    auto road = std::make_shared<Mesh>("CurveMesh");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int i = 0; i <= 20; ++i) {
        const float x = -8.0f + 0.8f * static_cast<float>(i);
        const float z = 1.5f * std::sin(x * 0.5f);
        // Each of the 21 columns adds its upper edge and then its lower edge, so column i owns
        // vertices 2i and 2i + 1. The triangle indices below rely on that order.
        vertices.insert(vertices.end(), {{x, 0, z + 0.6f}, {x, 0, z - 0.6f}});
        uvs.insert(uvs.end(), {{0.4f * static_cast<float>(i), 1}, {0.4f * static_cast<float>(i), 0}});
        if (i > 0) {
            // k is the upper vertex of the previous column. For i = 1 the triangles are (0, 2, 1)
            // and (1, 2, 3), both clockwise seen from above.
            const int k = 2 * (i - 1);
            triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
        }
    }
    road->setVertices(vertices);
    road->setUVs(uvs);
    road->setTriangles(triangles);
    auto roadObject = GameObject::create("road");
    roadObject->addComponent<MeshFilter>()->mesh = road;
    auto roadRenderer = roadObject->addComponent<MeshRenderer>();
    roadRenderer->setSharedMaterial(std::make_shared<Material>());
    roadRenderer->sharedMaterial()->mainTexture = stripes;
    roadRenderer->baseColorOverride = Color(1.0f, 0.9f, 0.8f);

    const Color32 colours[] = {{220, 60, 60}, {60, 160, 230}, {240, 200, 40}};
    for (int i = 0; i < 6; ++i) {
        // Even units stand at z = 2.8 and odd ones at z = -2.8.
        auto unit = flatObject("unit", {-6.0f + 2.4f * static_cast<float>(i), 0.2f, 2.8f - (i % 2) * 5.6f});
        auto sprite = unit->addComponent<SpriteRenderer>();
        sprite->sprite = solidSprite(colours[i % 3], 1, 1);
        sprite->flipX = i % 2 == 1;
        auto label = flatObject("label", unit->transform().position() + Vector3(0, 0.1f, 0.9f))
                         ->addComponent<TextMesh>();
        label->text = "unit " + std::to_string(i + 1);
        label->pixelSize = 40;
        label->anchor = TextAnchor::LowerCenter;
    }
    auto ring = GameObject::create("range")->addComponent<LineRenderer>();
    for (int i = 0; i < 32; ++i) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 32.0f;
        ring->positions.push_back({1.2f + 2.0f * std::cos(a), 0.1f, 2.0f * std::sin(a)});
    }
    // The 32 points stop one short of the full circle; the loop flag closes the gap, so the first
    // point is not repeated.
    ring->loop = true;
    ring->width = 0.12f;
    ring->color = Color(0.4f, 1.0f, 0.6f, 0.9f);

    // Seeded before the particles run, so that the sparks do not depend on earlier random draws.
    Random::seed(3);
    auto sparks = GameObject::create("sparks");
    sparks->transform().setPosition({1.2f, 0.3f, 0});
    auto particles = sparks->addComponent<ParticleSystem>();
    particles->emissionRate = 60;
    particles->burstCount = 20;
    particles->startSpeed = 2;
    particles->startSize = 0.3f;
    particles->endSize = 0.05f;
    particles->startColor = Color(1.0f, 0.9f, 0.3f);
    particles->endColor = Color(1.0f, 0.2f, 0.0f, 0.3f);
    step(20);

    draw();
    const auto path = std::filesystem::temp_directory_path() / "tallowfen-world-scene.png";
    ASSERT_TRUE(saveFrame(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    // Unit i = 3 stands at x = -6 + 7.2 = 1.2 and z = -2.8, which is pixel (160 + 24, 100 + 56).
    // Its colour is entry 3 % 3 = 0.
    EXPECT_EQ(pixel(184, 156), Color32(220, 60, 60)) << "the fourth unit, below the ring";
}

} // namespace
} // namespace engine
