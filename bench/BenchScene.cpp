/*
 * Provides the shared pieces of the rendering benchmarks, a headless display, a camera looking
 * straight down and a generated disc sprite, and times a frame of a crowded world with them. The
 * display is opened first, and a null one ends the benchmark before any scene is built. The scene
 * is then filled once, outside the timed loop, which clears, draws and presents it over and over.
 */
#include "bench/BenchScene.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldRenderSystem.h"
#include "engine/scene/Scene.h"

#include <cstdlib>

namespace bench {

std::unique_ptr<engine::Display> openDisplay(benchmark::State& state) {
    // The final 0 keeps a video driver already set in the environment; the dummy one is only the
    // default.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    engine::DisplayOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    auto display = engine::Display::create(options, error);
    if (!display) {
        // The failure is recorded on the benchmark and null is returned, so a caller must test the
        // pointer before using it.
        state.SkipWithError(error.c_str());
    }
    return display;
}

void addTopDownCamera() {
    auto cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().setPosition({0, 10, 0});
    cameraObject->transform().setEulerAngles({90, 0, 0});
    // Half the visible height: 10.8 units tall and, at 1280x720, 19.2 wide. worldFrame scatters
    // its sprites over just that area, 9.6 either way in x and 5.4 in z.
    cameraObject->addComponent<engine::Camera>()->orthographicSize = 5.4f;
}

std::shared_ptr<engine::Sprite> discSprite(int side, engine::Color32 colour, const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(side, side, name);
    const int r = side / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int dx = x - r;
            const int dy = y - r;
            // The strict test leaves the rim clear: with side 48, r is 24, so in the middle row x
            // = 0 is transparent and 1 to 47 are coloured.
            texture->setPixel32(x, y, dx * dx + dy * dy < r * r ? colour : engine::Color32(0, 0, 0, 0));
        }
    }
    texture->apply();
    return engine::Sprite::whole(texture, name);
}

void worldFrame(benchmark::State& state) {
    const auto display = openDisplay(state);
    if (!display) {
        return;
    }
    engine::Scene scene;
    // A fixed seed, set before the first position is drawn, gives the same layout in every run, so
    // timings can be compared.
    engine::Random::seed(12);
    addTopDownCamera();
    const auto sprite = discSprite(48, engine::Color32(200, 120, 40), "unit");
    for (int i = 0; i < 2000; ++i) {
        auto object = engine::GameObject::create("unit");
        object->transform().setPosition(
            {engine::Random::range(-9.6f, 9.6f), 0, engine::Random::range(-5.4f, 5.4f)});
        // Turned to lie flat on the ground, facing the camera above.
        object->transform().setEulerAngles({90, 0, 0});
        auto renderer = object->addComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->flipX = i % 2 == 0;
    }
    for (int i = 0; i < 200; ++i) {
        auto object = engine::GameObject::create("label");
        object->transform().setPosition(
            {engine::Random::range(-9.0f, 9.0f), 0.5f, engine::Random::range(-5.0f, 5.0f)});
        object->transform().setEulerAngles({90, 0, 0});
        auto label = object->addComponent<engine::TextMesh>();
        // Each label gets a different text, from "Gold 0" to "Gold 1393".
        label->text = "Gold " + std::to_string(i * 7);
        label->pixelSize = 18;
    }

    engine::Renderer& renderer = display->renderer();
    for (auto _ : state) {
        renderer.clear(engine::Color::black());
        engine::WorldRenderSystem::draw(renderer);
        // The software renderer runs its queued commands here.
        display->present();
    }
    state.SetLabel("2000 sprites + 200 labels, 1280x720 software");
}

} // namespace bench
