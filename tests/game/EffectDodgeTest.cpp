/*
 * Steps a dodge mark by hand, without a battle, through its five-step life: it rises 0.2 a step,
 * reports its end only after the fifth, and then no longer moves.
 */
#include "battle/effects/EffectDodge.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectDodgeTest : public tests::EngineFixture {};

TEST_F(EffectDodgeTest, TheMarkRisesOneUnitInFiveStepsMovingAlsoOnItsLast) {
    const auto mark = engine::GameObject::create("mark")->addComponent<EffectDodge>();
    mark->Play();
    EXPECT_EQ(mark->lifeFrameTime, 5);
    for (int step = 1; step <= 5; ++step) {
        EXPECT_FALSE(mark->GetIsOver()) << step;
        mark->OnFrameUpdate();
        EXPECT_NEAR(mark->transform().position().y, 0.2f * static_cast<float>(step), 1e-5f);
    }
    EXPECT_TRUE(mark->GetIsOver());
    // A sixth update would bring it to 1.2 if an ended mark still rose.
    mark->OnFrameUpdate();
    EXPECT_NEAR(mark->transform().position().y, 1.0f, 1e-5f) << "an ended mark stays";
}

} // namespace
} // namespace battle
