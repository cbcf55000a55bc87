/*
 * Grows a ring from nothing to its template size and checks its scale, its colour and the step it
 * ends in. The ring is the effect's child, reached through `c`, and `ringScale` reads it after a
 * number of steps. The second test cuts the growth short to show that the pooled object keeps the
 * full size as its goal.
 */
#include "battle/effects/EffectSamanSpeed.h"

#include "engine/render/SpriteRenderer.h"
#include "tests/game/AreaEffectFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectSamanSpeedTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        // The property c names the child to grow. Its three scale values differ, so a mixed-up
        // axis would show.
        path = addTemplate("samanSpeed.prefab", R"({"name": "samanSpeed",
            "components": [{"type": "EffectSamanSpeed", "c": "Aura"}],
            "children": [{"name": "Aura", "scale": [2, 3, 0.5], "components": [{"type": "SpriteRenderer"}]}]})");
    }
    std::shared_ptr<EffectSamanSpeed> aura() {
        // The delay is set to 0 so that growth starts with the first step and step counts map
        // directly to size.
        return fire<EffectSamanSpeed>(path, {1, 0, 1}, [](EffectSamanSpeed& a) { a.delayFrame = 0; });
    }
    engine::Vector3 ringScale(const EffectSamanSpeed& a) const {
        return a.c.lock()->transform().localScale();
    }

    std::string path;
};

TEST_F(EffectSamanSpeedTest, TheRedAuraGrowsToItsFullWidthAndDepthInThirtySteps) {
    const auto a = aura();
    ASSERT_NE(a, nullptr);
    const auto ring = a->c.lock();
    ASSERT_NE(ring, nullptr);
    const engine::Color red = ring->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    EXPECT_FLOAT_EQ(red.b, 0);
    // Half of thirty steps gives half of 2 and half of 3, while z keeps its 0.5 throughout.
    step(15);
    EXPECT_TRUE(tests::VectorNear(ringScale(*a), {1, 1.5f, 0.5f})) << "half way; the height stays";
    step(14);
    EXPECT_TRUE(effects().contains(a));
    step();
    EXPECT_TRUE(tests::VectorNear(ringScale(*a), {2, 3, 0.5f}));
    EXPECT_FALSE(effects().contains(a)) << "over at step 30";
}

// The level's teardown releases an aura half grown; the next use of that object still grows
// to the template's full size.
TEST_F(EffectSamanSpeedTest, AnAuraReleasedHalfGrownNeverShrinksTheNextUse) {
    const auto first = aura();
    // Ten of thirty steps leave the ring at a third, about (0.67, 1, 0.5). Were that taken as the
    // full size on the next use, the ring would stop there.
    step(10);
    effects().removeAll();
    const auto again = aura();
    ASSERT_EQ(again, first) << "the pooled object";
    step(30);
    EXPECT_TRUE(tests::VectorNear(ringScale(*again), {2, 3, 0.5f}));
}

} // namespace
} // namespace battle
