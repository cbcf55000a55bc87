/*
 * Draws world-space lines with LineRenderer and reads single pixels back to check where the band
 * lies, how its corners join and how a sprite is laid over it. Each test builds its line through
 * the fixture's helper, draws, then probes points inside and outside the expected edges. One world
 * unit is ten pixels and the origin is pixel (50, 50), so a point (x, 0, z) lands on (50 + 10 x,
 * 50 - 10 z).
 */
#include "engine/render/LineRenderer.h"

#include "tests/engine/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Color32 kYellow(255, 255, 0);

class LineRendererTest : public tests::WorldFixture {
protected:
    std::shared_ptr<LineRenderer> line(std::vector<Vector3> points, float width) {
        auto renderer = GameObject::create("line")->addComponent<LineRenderer>();
        renderer->positions = std::move(points);
        renderer->width = width;
        renderer->color = Color(kYellow);
        return renderer;
    }

    struct Probe {
        const char* name;
        int x;
        int y;
        bool lit;
    };
    void expectLit(const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            EXPECT_EQ(pixel(p.x, p.y), p.lit ? kYellow : kBackground) << p.name;
        }
    }
};

TEST_F(LineRendererTest, BandsAreTheWidthAlongThePointsWithMitredCorners) {
    // Probes keep two pixels from the edges: the software rasteriser may shift an edge by one.
    // Right along the ground, then up the screen (world +z): an L, one unit (10 pixels) wide.
    line({{-3, 0, 0}, {0, 0, 0}, {0, 0, 3}}, 1.0f);
    draw();
    expectLit({
        {"on the first leg", 30, 50, true},
        {"inside its upper edge", 30, 47, true},
        {"inside its lower edge", 30, 53, true},
        {"above the band", 30, 42, false},
        {"below the band", 30, 58, false},
        {"before the start", 17, 50, false},
        {"on the second leg", 50, 30, true},
        {"past the end", 50, 17, false},
        {"outer corner of the joint", 53, 53, true},
        {"inside the turn", 42, 42, false},
    });
}

TEST_F(LineRendererTest, ALoopClosesTheRing) {
    // The sides run along pixels 20 and 80, six pixels wide. While open, the side from the last
    // point back to the first, at x = 20, is not drawn.
    auto ring = line({{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}}, 0.6f);
    draw();
    EXPECT_EQ(pixel(20, 50), kBackground) << "the closing side is missing while open";
    EXPECT_EQ(pixel(80, 50), kYellow);
    ring->loop = true;
    draw();
    EXPECT_EQ(pixel(20, 50), kYellow);
    EXPECT_EQ(pixel(50, 50), kBackground) << "a ring, not a filled square";
    EXPECT_EQ(pixel(21, 21), kYellow) << "the first corner is mitred too";
}

TEST_F(LineRendererTest, ASpriteIsStretchedOnceAlongTheBandTopRowOnItsLeft) {
    // Red top-left, green top-right, blue bottom-left, white bottom-right.
    const auto texture = quadrantTexture();
    struct Case {
        const char* name;
        Rect region;
        Color32 startTop, startBottom, endTop, endBottom;
    };
    const Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    const Case cases[] = {
        {"the whole texture", Rect(0, 0, 64, 64), red, blue, green, white},
        {"its right half only", Rect(32, 0, 32, 64), green, white, green, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The band covers pixels 20 to 80 across and 30 to 70 down, so each probe falls well
        // inside one quarter. Running to the right, its left side is the upper one on screen.
        auto band = line({{-3, 0, 0}, {3, 0, 0}}, 4.0f);
        // White leaves the texels unchanged, so they can be compared exactly.
        band->color = Color::white();
        band->sprite = std::make_shared<Sprite>(texture, c.region);
        draw();
        EXPECT_EQ(pixel(25, 40), c.startTop);
        EXPECT_EQ(pixel(25, 60), c.startBottom);
        EXPECT_EQ(pixel(75, 40), c.endTop);
        EXPECT_EQ(pixel(75, 60), c.endBottom);
        EXPECT_EQ(pixel(50, 25), kBackground);
        GameObject::destroy(band->gameObjectPtr());
        // The old band must be gone before the next case draws in the same place.
        step(1);
    }
}

} // namespace
} // namespace engine
