// A busy battle frame drawn by the software renderer at 1280 x 720 headless: 2,000 sprites and
// 200 world labels. The goal is under 16 ms a frame.

#include "engine/core/Random.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldRenderSystem.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::shared_ptr<engine::Sprite> unitSprite() {
    constexpr int kSide = 48;
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide, "unit");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kSide / 2;
            const int dy = y - kSide / 2;
            const bool inside = dx * dx + dy * dy < (kSide / 2) * (kSide / 2);
            texture->setPixel32(x, y, inside ? engine::Color32(200, 120, 40) : engine::Color32(0, 0, 0, 0));
        }
    }
    texture->apply();
    return engine::Sprite::whole(texture, "unit");
}

void BM_WorldFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    engine::DisplayOptions options;
    options.headless = true;
    options.width = 1280;
    options.height = 720;
    const auto display = engine::Display::create(options, error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Scene scene;
    engine::Random::seed(12);
    auto cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().setPosition({0, 10, 0});
    cameraObject->transform().setEulerAngles({90, 0, 0});
    cameraObject->addComponent<engine::Camera>()->orthographicSize = 5.4f;

    const auto sprite = unitSprite();
    for (int i = 0; i < 2000; ++i) {
        auto object = engine::GameObject::create("unit");
        object->transform().setPosition(
            {engine::Random::range(-9.6f, 9.6f), 0, engine::Random::range(-5.4f, 5.4f)});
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

} // namespace

BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
