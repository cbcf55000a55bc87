/*
 * Plays a single coin by hand: each test sets its ends, calls Play, then drives OnFrameUpdate
 * itself. Play puts the coin at its start and works out lifeFrameTime from distance and speed, so
 * those fields must be set first. The coin is over in the step that reaches lifeFrameTime.
 */
#include "battle/effects/EffectGoldCoin.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectGoldCoinTest : public tests::EngineFixture {
protected:
    std::shared_ptr<EffectGoldCoin> coin = engine::GameObject::create("coin")->addComponent<EffectGoldCoin>();
};

TEST_F(EffectGoldCoinTest, TheCoinFliesToTheCounterAndEndsWhenItsFlightIsUp) {
    coin->startPos = {0, 0, 0};
    coin->endPos = {0, 0, 1};
    coin->Play();
    EXPECT_TRUE(tests::VectorNear(coin->transform().position(), coin->startPos));
    EXPECT_EQ(coin->lifeFrameTime, 4) << "1 unit at 0.33 a step, rounded up";
    // 1 / 0.33 is 3.03, so three steps leave the coin at 0.99 and a fourth is needed.
    for (const float z : {0.33f, 0.66f, 0.99f}) {
        coin->OnFrameUpdate();
        EXPECT_FALSE(coin->GetIsOver());
        EXPECT_NEAR(coin->transform().position().z, z, 1e-5f);
    }
    coin->OnFrameUpdate();
    EXPECT_TRUE(coin->GetIsOver());
}

TEST_F(EffectGoldCoinTest, ACoinWithNoFlightStillEnds) {
    struct Case {
        const char* name;
        engine::Vector3 end;
        float speed;
        bool logged;
    };
    // One coin plays both cases, so the second Play must also undo the ended state left by the
    // first.
    for (const Case& c :
         {Case{"already at the counter", {}, 0.33f, false}, Case{"a speed of 0", {0, 0, 1}, 0, true}}) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        coin->startPos = {};
        coin->endPos = c.end;
        coin->speed = c.speed;
        coin->Play();
        EXPECT_EQ(coin->lifeFrameTime, 1);
        EXPECT_EQ(log.contains("gives no flight"), c.logged);
        coin->OnFrameUpdate();
        EXPECT_TRUE(coin->GetIsOver());
    }
}

} // namespace
} // namespace battle
