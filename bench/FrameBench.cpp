// A whole battle frame at 1280 x 720 in the software renderer, headless: 2,500 world objects
// (sprites, meshes, lines, labels and particles, some of them moving, a few off screen) under a
// battle screen of 150 widgets, with the pointer moving over it. The goal is 8 ms a frame. The
// run also measures the 2,000-sprite world of bench_world and prints how the two compare.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldRenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "bench/BenchScene.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The map reaches a little past the view (19.2 x 10.8 units), as a battlefield does.
constexpr float kMapHalfWidth = 11.0f;
// The camera shows 5.4 units either side of the centre in depth and 9.6 in width, so a random
// position can fall up to 0.8 units beyond the view in z and 1.4 in x. About a quarter of the
// positions land outside it.
constexpr float kMapHalfDepth = 6.2f;
constexpr int kWorldObjects = 2500;
// Hud::build adds plain images until its count reaches this number, so a widget added or taken
// away elsewhere in the HUD leaves the total alone as long as the fixed part stays below it.
constexpr int kWidgets = 150;

// Walks its object across the map, wrapping at the edges, as units and shots move every frame.
class Drift final : public engine::Component {
public:
    // In world units per second; update scales it by the frame's time step.
    Vector3 velocity;

protected:
    void update() override {
        Vector3 p = transform().position() + velocity * engine::Time::deltaTime();
        // Changing the sign keeps the overshoot. With steps of 0.07, 10.98 becomes 11.05 and wraps
        // to -11.05, and the next equal step brings it to -10.98. A much shorter step after a wrap
        // would leave it outside and flip it back. Each axis wraps on its own.
        if (std::fabs(p.x) > kMapHalfWidth) {
            p.x = -p.x;
        }
        if (std::fabs(p.z) > kMapHalfDepth) {
            p.z = -p.z;
        }
        transform().setPosition(p);
    }
};

// A random point of the map at the given height. The braces fix the order of the two draws, x
// before z, so a seed gives the same points with any compiler.
Vector3 onMap(float height = 0) {
    return {engine::Random::range(-kMapHalfWidth, kMapHalfWidth), height,
            engine::Random::range(-kMapHalfDepth, kMapHalfDepth)};
}

// A flat object lying on the ground, facing the top-down camera.
std::shared_ptr<GameObject> groundObject(const char* name, Vector3 position) {
    auto object = GameObject::create(name);
    object->transform().setPosition(position);
    object->transform().setEulerAngles({90, 0, 0});
    return object;
}

// Squares of 16 pixels give a pattern that repeats every 32, so `side` should be a multiple of 32
// for the tiles to join without a seam; the ground uses 128.
std::shared_ptr<engine::Texture2D> checkerTexture(int side) {
    auto texture = std::make_shared<engine::Texture2D>(side, side, "ground");
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixel (20, 5) gives 1 + 0, which is odd and so light; (20, 20) gives 1 + 1, even and
            // so dark.
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            texture->setPixel32(x, y, dark ? Color32(70, 96, 52) : Color32(82, 110, 60));
        }
    }
    // The ground's uvs run to 22 / 1.28, about 17.2, so the texture has to repeat rather than
    // stretch its edge pixels.
    texture->wrapMode = engine::TextureWrapMode::Repeat;
    texture->apply();
    return texture;
}

// A quad mesh in the x-z plane, `size` world units, its uvs repeating `tiles` times.
std::shared_ptr<engine::Mesh> groundQuad(Vector2 size, Vector2 tiles) {
    // The corners are centred on the origin, so the position given to addMesh is the middle of the
    // quad. The y of `size` becomes the depth in z.
    auto mesh = std::make_shared<engine::Mesh>("quad");
    const float x = size.x * 0.5f;
    const float z = size.y * 0.5f;
    mesh->setVertices({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    mesh->setUVs({{0, 0}, {0, tiles.y}, {tiles.x, tiles.y}, {tiles.x, 0}});
    // Both triangles share the diagonal from corner 0 to corner 2 and turn the same way, so the
    // quad has one facing.
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Mesh and material are shared, not copied: all 300 shadows point at one quad and one material,
// and a change to either would show in each of them.
void addMesh(const char* name, Vector3 position, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material, int order) {
    auto object = GameObject::create(name);
    object->transform().setPosition(position);
    object->addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    auto renderer = object->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::move(material));
    // The flat layers lie almost in one plane, so the order is given outright: ground -10, roads
    // -9, shadows -5.
    renderer->sortingOrder = order;
}

// Fills the current scene and returns how many objects it made. Positions come from the shared
// random stream, so adding, removing or reordering a draw shifts whatever is placed after it and
// makes timings harder to compare with earlier ones.
int buildWorld() {
    int objects = 0;
    auto groundMaterial = std::make_shared<engine::Material>();
    groundMaterial->mainTexture = checkerTexture(128);
    // One tile of 128 pixels per 1.28 units, so the tiles are copied at their own size.
    addMesh("ground", {},
            groundQuad({2 * kMapHalfWidth, 2 * kMapHalfDepth},
                       {2 * kMapHalfWidth / 1.28f, 2 * kMapHalfDepth / 1.28f}),
            groundMaterial, -10);
    ++objects;

    // Roads: ribbons of quads across the map, painted in the map's road colour.
    auto roadMaterial = std::make_shared<engine::Material>();
    roadMaterial->color = Color(0.55f, 0.45f, 0.3f);
    // The six centre lines lie at z = -5, -3, -1, 1, 3 and 5, each swaying by up to 0.8; adding
    // the road's number to the sine's argument keeps them from running parallel.
    for (int road = 0; road < 6; ++road) {
        auto mesh = std::make_shared<engine::Mesh>("road");
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        // 25 cross-sections bound 24 quads. Each adds a lower and an upper vertex 0.6 apart, so
        // section i owns the vertices 2i and 2i + 1.
        for (int i = 0; i <= 24; ++i) {
            const float x = -kMapHalfWidth + 2 * kMapHalfWidth * static_cast<float>(i) / 24;
            const float z = -5.0f + 2.0f * static_cast<float>(road) + 0.8f * std::sin(x * 0.7f + road);
            vertices.push_back({x, 0, z - 0.3f});
            vertices.push_back({x, 0, z + 0.3f});
            // The first section has no predecessor to join. At i = 1, a is 0 and the triangles are
            // (0, 1, 3) and (0, 3, 2), turning the same way as those of groundQuad.
            if (i > 0) {
                const int a = 2 * (i - 1);
                triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            }
        }
        mesh->setVertices(std::move(vertices));
        mesh->setTriangles(std::move(triangles));
        addMesh("road", {0, 0.01f, 0}, std::move(mesh), roadMaterial, -9);
        ++objects;
    }

    // Shadows under the units: small translucent quads.
    auto shadowMaterial = std::make_shared<engine::Material>();
    shadowMaterial->color = Color(0, 0, 0, 0.35f);
    // One quad serves every shadow. Its material has no texture, so the uvs have no effect on the
    // look.
    const auto shadow = groundQuad({0.4f, 0.2f}, {1, 1});
    for (int i = 0; i < 300; ++i, ++objects) {
        addMesh("shadow", onMap(0.02f), shadow, shadowMaterial, -5);
    }

    const std::shared_ptr<engine::Sprite> units[] = {bench::discSprite(48, Color32(200, 120, 40), "soldier"),
                                                     bench::discSprite(56, Color32(60, 140, 210), "orc"),
                                                     bench::discSprite(64, Color32(150, 60, 170), "ogre"),
                                                     bench::discSprite(40, Color32(220, 220, 90), "imp")};
    for (int i = 0; i < 1200; ++i, ++objects) {
        auto object = groundObject("unit", onMap(0.1f));
        auto renderer = object->addComponent<engine::SpriteRenderer>();
        // Even indices pick the soldier or the ogre, and those are the ones flipped; orcs and imps
        // are never mirrored. Every tenth index is even too, so the tint falls on soldiers and
        // ogres alone. That makes six different looks among 1,200 units.
        renderer->sprite = units[i % 4];
        renderer->flipX = i % 2 == 0;
        // One in ten flashes from a hit.
        renderer->color = i % 10 == 0 ? Color(1, 0.6f, 0.6f) : Color::white();
        // At most 0.6 units a second, which at 60 frames a second and 100 pixels a unit is one
        // pixel a frame.
        object->addComponent<Drift>()->velocity = {engine::Random::range(-0.6f, 0.6f), 0,
                                                   engine::Random::range(-0.3f, 0.3f)};
    }
    const auto tower = bench::discSprite(96, Color32(120, 110, 100), "tower");
    const auto flag = bench::discSprite(32, Color32(230, 40, 40), "flag");
    // 60 towers and 63 flags, without Drift, so they stay where they were placed.
    for (int i = 0; i < 123; ++i, ++objects) {
        auto object = groundObject(i < 60 ? "tower" : "flag", onMap(0.05f));
        object->addComponent<engine::SpriteRenderer>()->sprite = i < 60 ? tower : flag;
    }

    // Arrows and bolts in flight, turned along their paths.
    const auto shot = bench::discSprite(16, Color32(250, 250, 250), "shot");
    for (int i = 0; i < 300; ++i, ++objects) {
        auto object = groundObject("shot", onMap(0.3f));
        const float heading = engine::Random::range(0.0f, 360.0f);
        // Replaces the angles set by groundObject, so the 90 degrees that lay the sprite flat must
        // be given again.
        object->transform().setEulerAngles({90, heading, 0});
        object->addComponent<engine::SpriteRenderer>()->sprite = shot;
        const float radians = heading * 3.14159265f / 180.0f;
        // Heading 0 flies along +z and heading 90 along +x, at 4 units a second, or about 6.7
        // pixels a frame.
        object->addComponent<Drift>()->velocity = {4 * std::sin(radians), 0, 4 * std::cos(radians)};
    }

    // Beams from towers to their targets and a few range rings.
    for (int i = 0; i < 200; ++i, ++objects) {
        auto line = GameObject::create("beam")->addComponent<engine::LineRenderer>();
        const Vector3 from = onMap(0.2f);
        // The first 20 are rings, the other 180 beams of two points.
        if (i < 20) {
            // The 32 points stand 11.25 degrees apart and the last is not the first again; the
            // loop flag draws the closing segment.
            line->loop = true;
            for (int k = 0; k < 32; ++k) {
                const float a = static_cast<float>(k) * 2 * 3.14159265f / 32;
                line->positions.push_back(from + Vector3(1.5f * std::cos(a), 0, 1.5f * std::sin(a)));
            }
            line->color = Color(1, 1, 1, 0.4f);
        } else {
            line->positions = {from, from + Vector3(engine::Random::range(-2.0f, 2.0f), 0,
                                                    engine::Random::range(-2.0f, 2.0f))};
            line->color = Color(0.4f, 0.8f, 1.0f, 0.8f);
        }
        line->width = 0.05f;
    }

    // Hit points, names and damage numbers: a few dozen distinct strings, as in a wave.
    for (int i = 0; i < 350; ++i, ++objects) {
        auto label = groundObject("label", onMap(0.5f))->addComponent<engine::TextMesh>();
        // Index 3 reads "-30" and index 4 "Lv 4". The damage numbers take 40 values and the levels
        // 20, so 350 labels share 60 strings and a text cache can serve most of them.
        label->text = i % 3 == 0 ? "-" + std::to_string(10 * (i % 40)) : "Lv " + std::to_string(i % 20);
        label->pixelSize = 16;
    }

    // Effects: puffs of particles that shrink as they fade.
    const auto puff = bench::discSprite(16, Color32(255, 255, 255), "puff")->texture();
    for (int i = 0; i < 20; ++i, ++objects) {
        auto particles = groundObject("effect", onMap(0.4f))->addComponent<engine::ParticleSystem>();
        particles->texture = puff;
        // 25 particles a second living one second settle at about 25 per effect, or 500 for the 20
        // effects. Each effect still counts as one world object.
        particles->emissionRate = 25;
        particles->lifetime = 1;
        particles->startSize = 0.3f;
        particles->endSize = 0.1f;
        particles->startColor = Color(1, 0.8f, 0.3f, 1);
        particles->endColor = Color(1, 0.3f, 0.1f, 0);
    }
    // 1 ground + 6 roads + 300 shadows + 1,200 units + 123 towers and flags + 300 shots + 200
    // lines + 350 labels + 20 effects = 2,500.
    return objects;
}

// Makes an empty UI node without counting it as a widget. `centre` is measured from the anchor, a
// point of the parent given as fractions from its lower left corner.
std::shared_ptr<GameObject> rect(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size,
                                 Vector2 anchor = {0.5f, 0.5f}) {
    auto object = GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    auto& r = engine::requireRectTransform(*object);
    // With both anchors on one point the size delta is the full size; with the anchors apart it
    // would be added to the stretch between them.
    r.setAnchors(anchor, anchor);
    r.setAnchoredPosition(centre);
    r.setSizeDelta(size);
    return object;
}

// Builds the battle screen under a canvas and counts what it draws. Call build once: a second call
// would add the fixed part again and push the count past kWidgets.
class Hud final {
public:
    explicit Hud(GameObject& canvas) : canvas(canvas) {}

    // Returns the object so that callers can nest children in it or add components.
    std::shared_ptr<GameObject> image(const std::string& name, GameObject& parent, Vector2 centre,
                                      Vector2 size, Color colour, Vector2 anchor = {0.5f, 0.5f}) {
        auto object = rect(name, parent, centre, size, anchor);
        object->addComponent<engine::Image>()->color = colour;
        ++widgets;
        return object;
    }
    void text(GameObject& parent, const std::string& words, int size, Vector2 centre = {},
              Vector2 box = {120, 30}) {
        auto label = rect("text", parent, centre, box)->addComponent<engine::Text>();
        label->text = words;
        label->fontSize = size;
        label->alignment = engine::TextAnchor::MiddleCenter;
        ++widgets;
    }
    // Counts as two widgets, the image and the text inside it.
    void button(GameObject& parent, const std::string& words, Vector2 centre, Vector2 size) {
        auto object = image("button", parent, centre, size, Color(0.3f, 0.35f, 0.5f));
        object->addComponent<engine::Button>();
        text(*object, words, 16, {}, size);
    }

    void build() {
        // The top bar: gold, lives and the wave, with the pause button.
        auto bar = image("top", canvas, {0, -30}, {1280, 60}, Color(0.1f, 0.1f, 0.15f, 0.8f), {0.5f, 1});
        const char* stats[] = {"Gold 1250", "Lives 18", "Wave 7/20"};
        for (int i = 0; i < 3; ++i) {
            // Icons stand at -500, -280 and -60. Each text box begins 25 to the right of its
            // icon's centre and ends 25 short of the next centre's 40-wide icon at x + 200.
            const float x = -500 + 220 * static_cast<float>(i);
            image("icon", *bar, {x, 0}, {40, 40}, Color(0.9f, 0.8f, 0.2f));
            text(*bar, stats[i], 20, {x + 100, 0}, {150, 40});
        }
        button(*bar, "II", {600, 0}, {50, 50});

        // The skill bar: six skills with cool-down covers and costs, laid out in a row.
        auto skills = image("skills", canvas, {0, 60}, {620, 100}, Color(0.1f, 0.1f, 0.15f, 0.7f), {0.5f, 0});
        // Six skills of 90, five gaps of 8 and 20 of padding take 600 of the 620, and the centring
        // shares out the rest. The group places the skills, which is why they are created with an
        // empty centre; art, cover and cost sit one level deeper and keep their own offsets.
        auto row = skills->addComponent<engine::HorizontalLayoutGroup>();
        row->spacing = 8;
        row->padding = {10, 10, 10, 10};
        row->childAlignment = engine::TextAnchor::MiddleCenter;
        for (int i = 0; i < 6; ++i) {
            auto skill = image("skill", *skills, {}, {90, 80}, Color(0.25f, 0.3f, 0.45f));
            skill->addComponent<engine::Button>();
            image("art", *skill, {0, 6}, {56, 56}, Color(0.7f, 0.4f, 0.9f));
            auto cover = image("cool", *skill, {0, 6}, {56, 56}, Color(0, 0, 0, 0.5f));
            auto fill = cover->getComponent<engine::Image>();
            fill->type = engine::Image::Type::Filled;
            fill->fillMethod = engine::Image::FillMethod::Radial360;
            // The covers run from 0 for the first skill to 0.75 for the last, so the radial fill
            // is measured at several angles.
            fill->setFillAmount(0.15f * static_cast<float>(i));
            text(*skill, std::to_string(50 * (i + 1)), 14, {0, -30}, {80, 20});
        }

        // The tower menu: a grid of 24 choices with their prices.
        auto menu =
            image("towers", canvas, {-160, 0}, {300, 420}, Color(0.12f, 0.12f, 0.18f, 0.85f), {1, 0.5f});
        // Four columns take 4 x 66 + 3 x 6 = 282 of the 284 inside the padding, and six rows take
        // 6 x 64 + 5 x 4 = 404, exactly the height left.
        auto grid = menu->addComponent<engine::GridLayoutGroup>();
        grid->cellSize = {66, 64};
        grid->spacing = {6, 4};
        grid->padding = {8, 8, 8, 8};
        for (int i = 0; i < 24; ++i) {
            auto cell = image("cell", *menu, {}, {66, 64}, Color(0.3f, 0.25f, 0.2f));
            text(*cell, std::to_string(100 + 20 * i), 14, {0, -20}, {60, 20});
        }

        // The hero: portrait, health bar and name.
        auto hero = image("hero", canvas, {90, 90}, {140, 140}, Color(0.2f, 0.2f, 0.25f, 0.9f), {0, 0});
        auto health = image("health", *hero, {0, -60}, {120, 12}, Color(0.2f, 0, 0));
        // A child of the same size as the dark bar, so the unfilled 30 percent shows the dark red
        // beneath.
        auto hp = image("hp", *health, {}, {120, 12}, Color(0.1f, 0.9f, 0.2f));
        auto hpFill = hp->getComponent<engine::Image>();
        hpFill->type = engine::Image::Type::Filled;
        hpFill->setFillAmount(0.7f);
        text(*hero, "Xuanwu", 16, {0, 55});

        // The wave list: a scrolling column of the coming waves.
        auto view = image("waves", canvas, {140, -300}, {240, 300}, Color(0.1f, 0.1f, 0.15f, 0.8f), {0, 1});
        // The column is 880 high in a view of 300, so the mask has to cut off the rows beyond it.
        view->addComponent<engine::RectMask>();
        auto scroll = view->addComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->viewport = view->getComponent<engine::RectTransform>();
        // Made with rect, not image, since it draws nothing; it is left out of the widget count.
        auto content = rect("content", *view, {0, 0}, {240, 20 * 44});
        auto contentRect = content->getComponent<engine::RectTransform>();
        // Anchor and pivot move to the top left, so the first wave starts at the top of the view
        // and the rest run down out of it.
        contentRect->setAnchors({0, 1}, {0, 1});
        contentRect->setPivot({0, 1});
        scroll->content = contentRect;
        auto column = content->addComponent<engine::VerticalLayoutGroup>();
        column->spacing = 4;
        for (int i = 0; i < 20; ++i) {
            auto entry = image("wave", *content, {}, {230, 40}, Color(0.2f, 0.22f, 0.3f));
            text(*entry, "Wave " + std::to_string(i + 8) + ": 12 orcs", 14, {}, {220, 40});
        }

        // The message log and the element switches fill the rest of the screen.
        for (int i = 0; i < 7; ++i) {
            auto line = image("message", canvas, {-200, 40 + 30 * static_cast<float>(i)}, {360, 26},
                              Color(0, 0, 0, 0.4f), {1, 0});
            text(*line, "The orcs reached the gate", 14, {}, {350, 26});
        }
        // The parts above make 142 widgets, so eight are added here. Each image call raises the
        // count, which both ends the loop and moves on to the next of the eight heights.
        while (widgets < kWidgets) {
            image("element", canvas, {40, 200 + 44 * static_cast<float>(widgets % 8)}, {36, 36},
                  Color(0.8f, 0.5f, 0.2f), {0, 0});
        }
    }

    int widgets = 0;

private:
    // Not owned; the canvas object must outlive the Hud.
    GameObject& canvas;
};

// The library calls this several times while it looks for an iteration count, so clock, random
// seed and scene are set up afresh and each call measures the same battle.
void battleFrame(benchmark::State& state) {
    // Declared first and so destroyed last: the loop keeps a raw pointer to it.
    const auto display = bench::openDisplay(state);
    if (!display) {
        return;
    }
    engine::Time::reset();
    engine::Scene scene;
    // Must come before buildWorld draws its first position.
    engine::Random::seed(17);
    bench::addTopDownCamera();
    const int objects = buildWorld();

    auto canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<engine::Canvas>();
    Hud hud(*canvasObject);
    hud.build();

    engine::MainLoop loop(scene, display.get());
    // A first frame fills the caches, as the first frame of a wave does.
    loop.frame(1.0f / 60.0f);
    // Taken after the warm-up frame, so that the work of filling the caches is not counted.
    const auto before = display->renderer().cacheStats();
    int frame = 0;
    for (auto _ : state) {
        // The pointer sweeps over the battlefield, as the mouse does between orders.
        engine::PlatformEvent move;
        move.kind = engine::PlatformEvent::Kind::PointerMove;
        // x steps by 7 through 200 to 999 and y by 3 through 300 to 499. Frame 120 gives 200 + 40
        // and 300 + 160. The path repeats after 800 frames.
        move.position = {static_cast<float>(200 + (frame * 7) % 800),
                         static_cast<float>(300 + (frame * 3) % 200)};
        loop.inject(move);
        // The step is fixed, whatever a frame really took, so a slow machine moves the objects no
        // further per frame than a fast one.
        loop.frame(1.0f / 60.0f);
        ++frame;
    }
    // Caches flushed every frame would show here as rasters and copies made every frame.
    const auto after = display->renderer().cacheStats();
    // At least 1, so that a run without iterations does not divide by zero.
    const double frames = std::max(1, frame);
    state.counters["rasters/frame"] =
        static_cast<double>(after.textsRasterised - before.textsRasterised) / frames;
    state.counters["copies/frame"] =
        static_cast<double>(after.scaledCopiesMade - before.scaledCopiesMade) / frames;
    // Of the world's renderers in the last frame: drawn, and left out as outside the view.
    state.counters["drawn"] = static_cast<double>(engine::WorldRenderSystem::lastFrame().drawn);
    state.counters["culled"] = static_cast<double>(engine::WorldRenderSystem::lastFrame().culled);
    state.SetLabel(std::to_string(objects) + " world objects + " + std::to_string(hud.widgets) +
                   " widgets, 1280x720 software");
}

// Keeps the time of every benchmark (the median when repeated) for the closing comparison.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Stores the times, then lets the base class print its usual table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The bare name without suffixes for arguments or repetitions, so that it matches the
            // names printRatio looks up.
            const std::string& name = run.run_name.function_name;
            // Of the aggregates only the median counts, and it replaces the single runs stored
            // before it. Once a median is kept, later single runs of that name are ignored.
            // Without repetitions the plain run stands.
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : !medians.count(name)) {
                times[name] = run.GetAdjustedRealTime();
                if (run.run_type == Run::RT_Aggregate) {
                    medians[name] = true;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const {
        const auto frame = times.find("BM_BattleFrame");
        const auto world = times.find("BM_WorldFrame");
        // A filter on the command line can leave out either benchmark; then there is nothing to
        // compare and no line is printed.
        if (frame == times.end() || world == times.end() || world->second <= 0) {
            return;
        }
        std::printf("bench_frame: %.2f ms a frame, %.2f x the 2,000-sprite world (%.2f ms)\n", frame->second,
                    frame->second / world->second, world->second);
    }

private:
    // Per iteration, in the unit of the benchmark. Both are registered in milliseconds, which the
    // division and the printed "ms" rely on.
    std::map<std::string, double> times;
    std::map<std::string, bool> medians;
};

} // namespace

// The names given here and below are the keys printRatio searches for; change them together.
BENCHMARK(battleFrame)->Name("BM_BattleFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(bench::worldFrame)->Name("BM_WorldFrame")->Unit(benchmark::kMillisecond);

// Written out instead of BENCHMARK_MAIN so that the reporter can be passed in and asked for the
// ratio once all runs are done.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows; whatever is left is reported and ends
    // the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
