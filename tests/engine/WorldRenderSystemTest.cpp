#include "engine/render/WorldRenderSystem.h"

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Color32 kRed(255, 0, 0);
const Color32 kBlue(0, 0, 255);

class WorldRenderSystemTest : public tests::WorldFixture {
protected:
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
        step();
    }
}

TEST_F(WorldRenderSystemTest, SkipsWhatIsDisabledInactiveOrOutsideTheView) {
    auto red = square(kRed, 0);
    auto blue = square(kBlue, 0);
    blue->setEnabled(false);
    draw();
    EXPECT_EQ(pixel(50, 50), kRed);
    red->gameObject().setActive(false);
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground);
    blue->setEnabled(true);
    blue->transform().setPosition({0, 12, 0}); // above the camera
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground);
    camera->setEnabled(false);
    red->gameObject().setActive(true);
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground) << "no camera, no world";
}

} // namespace
} // namespace engine
