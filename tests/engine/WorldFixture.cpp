/*
 * Sets up a small rendered world and lets a test ask for the colour of single pixels. SetUp makes
 * the display and the main camera, the helpers make objects and textures for the scene, draw
 * renders it, and pixel reads the result. The frame is read back lazily and kept until the next
 * draw, so a test draws first and then asks for as many pixels as it likes.
 */
#include "tests/engine/WorldFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderSystem.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"

#include <vector>

namespace tests {

void WorldFixture::SetUp() {
    display = openTestDisplay(kSize, kSize);
    ASSERT_NE(display, nullptr);
    auto object = engine::GameObject::create("Main Camera");
    object->setTag(engine::Camera::kMainCameraTag);
    object->transform().setPosition({0, 10, 0});
    // A pitch of 90 degrees points the camera straight down from height 10.
    object->transform().setEulerAngles({90, 0, 0});
    camera = object->addComponent<engine::Camera>();
    // The size is half the view's height: 5 units up and down, so 100 pixels span 10 units.
    camera->orthographicSize = kSize / 20.0f;
}

std::shared_ptr<engine::GameObject> WorldFixture::flatObject(const std::string& name,
                                                             engine::Vector3 position) {
    auto object = engine::GameObject::create(name);
    object->transform().setPosition(position);
    object->transform().setEulerAngles({90, 0, 0});
    return object;
}

std::shared_ptr<engine::Sprite> WorldFixture::solidSprite(engine::Color32 colour, int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->setPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(width * height), colour));
    // The centred pivot puts the middle of the sprite on the object's position.
    return std::make_shared<engine::Sprite>(
        texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
        engine::Vector2(0.5f, 0.5f), 1.0f);
}

std::shared_ptr<engine::Texture2D> WorldFixture::quadrantTexture() {
    constexpr int kSide = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
    const engine::Color32 colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The row picks 0 or 2 and the column adds 0 or 1: (40, 10) gives 0 + 1, green.
            texture->setPixel32(x, y, colours[(y < kSide / 2 ? 0 : 2) + (x < kSide / 2 ? 0 : 1)]);
        }
    }
    texture->apply();
    return texture;
}

void WorldFixture::draw() {
    // Dropping the kept frame makes the next pixel call read the new picture instead of the old
    // one.
    frame.reset();
    renderer().clear(engine::Color(kBackground));
    engine::WorldRenderSystem::draw(renderer());
}

engine::Color32 WorldFixture::pixel(int x, int y) {
    if (!frame) {
        frame = renderer().readPixels();
    }
    return frame ? pixelAt(*frame, x, y) : engine::Color32{};
}

} // namespace tests
