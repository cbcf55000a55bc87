#include "engine/render/SpriteRenderer.h"

#include "tests/engine/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Color32 kRed(255, 0, 0);
const Color32 kGreen(0, 255, 0);
const Color32 kBlue(0, 0, 255);
const Color32 kWhite(255, 255, 255);

class SpriteRendererTest : public tests::WorldFixture {};

TEST_F(SpriteRendererTest, FlipsMirrorThePictureAboutThePivot) {
    auto texture = quadrantTexture();
    struct Case {
        const char* name;
        Vector2 pivot;
        bool flipX;
        bool flipY;
        int left; // screen column of the picture's left edge
        int top;  // screen row of its top edge
        Color32 topLeft;
        Color32 bottomRight;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, false, false, 40, 40, kRed, kWhite},
        {"centred flipped across", {0.5f, 0.5f}, true, false, 40, 40, kGreen, kBlue},
        {"centred flipped upside down", {0.5f, 0.5f}, false, true, 40, 40, kBlue, kGreen},
        {"centred flipped both ways", {0.5f, 0.5f}, true, true, 40, 40, kWhite, kRed},
        {"top-left pivot", {0, 0}, false, false, 50, 50, kRed, kWhite},
        {"top-left pivot flipped across", {0, 0}, true, false, 30, 50, kGreen, kBlue},
        {"top-left pivot flipped upside down", {0, 0}, false, true, 50, 30, kBlue, kGreen},
    };
    auto object = flatObject("sprite", Vector3::zero());
    auto renderer = object->addComponent<SpriteRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->flipX = c.flipX;
        renderer->flipY = c.flipY;
        // 64 texture pixels at 32 per unit: 20 screen pixels.
        renderer->sprite = std::make_shared<Sprite>(texture, Rect(0, 0, 64, 64), c.pivot, 32.0f);
        draw();
        EXPECT_EQ(pixel(c.left + 2, c.top + 2), c.topLeft);
        EXPECT_EQ(pixel(c.left + 17, c.top + 17), c.bottomRight);
        EXPECT_EQ(pixel(c.left - 2, c.top + 2), kBackground) << "nothing left of the picture";
        EXPECT_EQ(pixel(c.left + 22, c.top + 17), kBackground) << "nothing right of it";
    }
}

TEST_F(SpriteRendererTest, ColourTintsAndTheRegionOfASheetIsCut) {
    // A 4 x 2 sheet: the right half green; the sprite shows only that half, tinted half dark.
    auto texture = std::make_shared<Texture2D>(4, 2);
    texture->setPixels32(std::vector<Color32>{kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen});
    auto renderer = flatObject("sprite", Vector3::zero())->addComponent<SpriteRenderer>();
    renderer->sprite = std::make_shared<Sprite>(texture, Rect(2, 0, 2, 2), Vector2(0.5f, 0.5f), 1.0f);
    renderer->color = Color(0.5f, 1.0f, 1.0f, 1.0f);
    draw();
    EXPECT_EQ(pixel(42, 42), Color32(0, 255, 0));
    EXPECT_EQ(pixel(57, 57), Color32(0, 255, 0));
    renderer->color = Color(1.0f, 0.5f, 1.0f, 1.0f);
    draw();
    EXPECT_NEAR(pixel(50, 50).g, 128, 1);
}

} // namespace
} // namespace engine
