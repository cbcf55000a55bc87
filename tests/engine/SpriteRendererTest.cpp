/*
 * Draws sprites through the world camera and reads pixels back to check flips, pivots, tints,
 * sheet regions and turned sprites. Objects stand at the world origin, which falls on screen pixel
 * (50, 50), and one world unit covers 10 screen pixels; the expected positions follow from that.
 * Two tests look past the picture itself: one counts the scaled copies the renderer makes, the
 * other compares a turned sprite with the same quad drawn as plain triangles.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/WorldFixture.h"
#include "tests/support/SurfacePixels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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
        // With a pivot of (0, 0) the picture spans 50 to 70, and a flip swings it over the pivot
        // to 30 to 50. A centred pivot keeps it at 40 to 60 either way, so only the colours
        // change.
        int left; // screen column of the picture's left edge
        int top;  // screen row of its top edge
        // Unflipped, the quadrants are red and green above, blue and white below. A flip across
        // therefore brings green to the top left and blue to the bottom right.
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
        // The picture is 20 pixels wide, so offsets 2 and 17 fall well inside opposite quadrants,
        // while -2 and 22 fall just outside. Staying off the edges keeps blended border pixels out
        // of the exact comparisons.
        EXPECT_EQ(pixel(c.left + 2, c.top + 2), c.topLeft);
        EXPECT_EQ(pixel(c.left + 17, c.top + 17), c.bottomRight);
        EXPECT_EQ(pixel(c.left - 2, c.top + 2), kBackground) << "nothing left of the picture";
        EXPECT_EQ(pixel(c.left + 22, c.top + 17), kBackground) << "nothing right of it";
    }
}

TEST_F(SpriteRendererTest, ColourTintsAndTheRegionOfASheetIsCut) {
    // A 4 x 2 sheet: the right half green; the sprite shows only that half, tinted half dark.
    auto texture = std::make_shared<Texture2D>(4, 2);
    // Both rows are alike, so the result does not depend on the row order.
    texture->setPixels32(std::vector<Color32>{kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen});
    auto renderer = flatObject("sprite", Vector3::zero())->addComponent<SpriteRenderer>();
    // 2 texture pixels at 1 per unit make 20 screen pixels, from 40 to 60, so the samples at 42
    // and 57 lie near opposite corners.
    renderer->sprite = std::make_shared<Sprite>(texture, Rect(2, 0, 2, 2), Vector2(0.5f, 0.5f), 1.0f);
    // Halving red leaves pure green unchanged; any red taken from the sheet's left half would
    // still show at the samples.
    renderer->color = Color(0.5f, 1.0f, 1.0f, 1.0f);
    draw();
    EXPECT_EQ(pixel(42, 42), Color32(0, 255, 0));
    EXPECT_EQ(pixel(57, 57), Color32(0, 255, 0));
    // Now the tint hits the channel the picture has: half of 255 is about 128.
    renderer->color = Color(1.0f, 0.5f, 1.0f, 1.0f);
    draw();
    EXPECT_NEAR(pixel(50, 50).g, 128, 1);
}

TEST_F(SpriteRendererTest, ASteadyColourIsBakedIntoOneCopyWhileAFadeIsAppliedAsDrawn) {
    auto renderer = flatObject("sprite", Vector3::zero())->addComponent<SpriteRenderer>();
    // Drawn at its own size, 8 texture pixels at 10 per unit, so only a tint needs a copy.
    auto texture = std::make_shared<Texture2D>(8, 8);
    texture->setPixels32(std::vector<Color32>(64, kWhite));
    renderer->sprite = std::make_shared<Sprite>(texture, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 10.0f);
    renderer->color = Color(1.0f, 0.5f, 0.25f, 1.0f);
    // The class name is needed because the local variable renderer hides the fixture's function.
    // The count is taken as a difference, so copies made earlier do not matter.
    const std::size_t before = WorldFixture::renderer().cacheStats().scaledCopiesMade;
    for (int frame = 0; frame < 5; ++frame) {
        draw();
        EXPECT_NEAR(pixel(50, 50).g, 128, 1);
        EXPECT_NEAR(pixel(50, 50).b, 64, 1);
    }
    EXPECT_EQ(WorldFixture::renderer().cacheStats().scaledCopiesMade - before, 1u) << "one tinted copy, kept";
    // Alpha runs from 0.9 down to 0.5 with a white tint, so red should fall from about 230 to 128
    // while the copy count stands still.
    for (int frame = 0; frame < 5; ++frame) {
        renderer->color = Color(1.0f, 1.0f, 1.0f, 0.9f - 0.1f * static_cast<float>(frame));
        draw();
        EXPECT_NEAR(pixel(50, 50).r, 255.0f * renderer->color.a, 2.0f) << "over black";
    }
    EXPECT_EQ(WorldFixture::renderer().cacheStats().scaledCopiesMade - before, 1u)
        << "no copy per step of a fade";
}

TEST_F(SpriteRendererTest, ATurnedSpriteIsDrawnAsItsTurnedTrianglesWouldBe) {
    struct Case {
        const char* name;
        float heading; // degrees about the vertical
        bool flipX;
    };
    const Case cases[] = {
        {"a quarter turn", 90, false},
        {"thirty degrees", 30, false},
        {"past a half turn", 200, false},
        {"turned and mirrored", 135, true},
        {"mirrored, a little turned", -10, true},
    };
    const auto sprite =
        std::make_shared<Sprite>(quadrantTexture(), Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 16.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = flatObject("shot", Vector3::zero());
        // The 90 degrees about x lay the sprite flat for the camera; the heading then turns it on
        // screen.
        object->transform().setEulerAngles({90, c.heading, 0});
        auto shot = object->addComponent<SpriteRenderer>();
        shot->sprite = sprite;
        shot->flipX = c.flipX;
        draw();
        // The sprite's pixels are saved now because the reference picture is drawn later with the
        // same renderer, after a clear.
        std::vector<Color32> turned;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                turned.push_back(pixel(x, y));
            }
        }
        // The same corners and picture as plain triangles.
        const float half = 2.0f; // 64 pixels at 16 per unit, halved
        // A negative side swaps the left and right corners while the texture coordinates stay put,
        // which mirrors the picture just as flipX should.
        const float side = c.flipX ? -half : half;
        const Transform& t = object->transform();
        // Corners run top left, top right, bottom right, bottom left, in step with the texture
        // coordinates below, so each corner keeps its own part of the picture.
        const std::array<Vector3, 4> corners = {
            t.TransformPoint({-side, half, 0}), t.TransformPoint({side, half, 0}),
            t.TransformPoint({side, -half, 0}), t.TransformPoint({-side, -half, 0})};
        const std::array<Vector2, 4> uvs = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
        std::array<RenderVertex, 4> quad;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector3 at = camera->WorldToScreenPoint(corners[i]);
            quad[i] = {{at.x, at.y}, Color32(255, 255, 255), uvs[i]};
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
        renderer().clear(Color(kBackground));
        renderer().drawGeometry(sprite->texture()->gpuTexture(renderer()).get(), quad, indices);
        const SurfaceHandle reference = renderer().readPixels();
        ASSERT_NE(reference, nullptr);
        int differing = 0;
        int lit = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Color32 expected = tests::pixelAt(*reference, x, y);
                lit += expected != kBackground ? 1 : 0;
                // The saved pixels were pushed row by row, hence y * kSize + x.
                differing += turned[static_cast<std::size_t>(y * kSize + x)] != expected ? 1 : 0;
            }
        }
        // The quad is 40 x 40 pixels, about 1600 lit. Without this floor, two nearly empty frames
        // could agree and prove nothing.
        EXPECT_GT(lit, 1000);
        // Only along edges, where the two ways round a pixel differently (a picture turned the
        // wrong way or mirrored differs in about half its pixels).
        EXPECT_LT(differing, lit / 6) << differing << " of " << lit;
        // Removed before the next case, whose frame must hold its own sprite alone.
        GameObject::destroy(object);
        step();
    }
}

} // namespace
} // namespace engine
