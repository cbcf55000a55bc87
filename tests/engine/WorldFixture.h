#pragma once

#include "engine/math/Color.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlHandles.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tests {

// A headless 100 x 100 frame seen by a top-down main camera ten pixels per world unit, centred
// on the origin: the world point (x, 0, z) lands on pixel (50 + 10 x, 50 - 10 z).
class WorldFixture : public EngineFixture {
protected:
    static constexpr int kSize = 100;
    static constexpr engine::Color32 kBackground{0, 0, 0};

    void SetUp() override;

    // An object turned to face the camera, as sprites and labels are laid on the ground.
    std::shared_ptr<engine::GameObject> flatObject(const std::string& name, engine::Vector3 position);
    // A texture of one colour, `width` x `height` pixels, as a sprite of one pixel per world unit.
    static std::shared_ptr<engine::Sprite> solidSprite(engine::Color32 colour, int width = 2, int height = 2);
    // 64 x 64 pixels in four colours: red top-left, green top-right, blue bottom-left, white
    // bottom-right. Large, because the software renderer's triangles sample a texture of w
    // pixels as if it had w - 1, which shifts the quadrants of a tiny one.
    static std::shared_ptr<engine::Texture2D> quadrantTexture();
    // Clears to the background and draws the world.
    void draw();
    engine::Color32 pixel(int x, int y);
    engine::Renderer& renderer() { return display->renderer(); }
    bool saveFrame(const std::filesystem::path& path) { return display->saveScreenshot(path); }

    std::unique_ptr<engine::Display> display;
    std::shared_ptr<engine::Camera> camera;

private:
    engine::SurfaceHandle frame;
};

} // namespace tests
