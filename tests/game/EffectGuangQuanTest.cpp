/*
 * Launches coloured rings and checks that a ring paints only its own material and does not time
 * out: it stays until the level is disposed, which returns it to the pool.
 */
#include "battle/effects/EffectGuangQuan.h"

#include "engine/render/MeshRenderer.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectGuangQuanTest : public BeamFixture {
protected:
    std::shared_ptr<EffectGuangQuan> ring(engine::Color colour, engine::Vector3 centre = {}) {
        auto made = take<EffectGuangQuan>(kRing, centre);
        made->color = colour;
        return launch(made);
    }
};

TEST_F(EffectGuangQuanTest, EachRingTakesItsColourAndLastsUntilRemoved) {
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 0.5f};
    auto first = ring(red);
    auto second = ring(blue, {3, 0, 0});
    step(900);
    EXPECT_EQ(first->mr->material()->color, red);
    EXPECT_EQ(second->mr->material()->color, blue) << "its own material";
    EXPECT_TRUE(effects().contains(first) && effects().contains(second));
    level->Dispose();
    EXPECT_EQ(library::EffectPool::pooledCount(kRing), 2u);
    // Either pooled ring may come back, the red one included, so launching has to apply the new
    // colour.
    auto again = ring(blue);
    EXPECT_EQ(again->mr->material()->color, blue);
    EXPECT_TRUE(again->isRun);
}

} // namespace
} // namespace battle
