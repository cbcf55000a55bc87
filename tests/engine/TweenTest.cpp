/*
 * Runs tweens frame by frame and checks what they write, when they finish and how they are
 * stopped. A tween is built by a static call, chained with its ease, delay, loops and callback,
 * then advanced by step(), where 30 frames make one second. All tweens live in the static
 * TweenManager, so the fixture resets it around each test. Setters and callbacks mostly write to
 * locals of the test, which lets the test see each write and the frame it came in.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

class TweenTest : public tests::EngineFixture {
protected:
    // Clears tweens on both sides of a test: the manager is static, and a tween left over would go
    // on calling lambdas that refer to locals of a finished test. The destructor here runs before
    // that of the base fixture.
    TweenTest() { TweenManager::reset(); }
    ~TweenTest() override { TweenManager::reset(); }
};

// An empty component, there to be the target of a tween in place of a game object.
class Marker final : public Component {};

TEST_F(TweenTest, EasesRunOnTheFrameClockAndLandExactly) {
    struct Case {
        const char* name;
        Ease ease;
        // The eased value at half time: InQuad gives 0.5 * 0.5 = 0.25, and OutQuad mirrors it as 1
        // - 0.25 = 0.75. The Back and Elastic eases leave the range 0 to 1 here, so the value must
        // not be clamped.
        float middle;
    };
    const Case cases[] = {
        {"Linear", Ease::Linear, 0.5f},
        {"InQuad", Ease::InQuad, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.5f},
        {"InCubic", Ease::InCubic, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.875f},
        {"InOutCubic", Ease::InOutCubic, 0.5f},
        {"InSine", Ease::InSine, 0.2928932f},
        {"OutSine", Ease::OutSine, 0.7071068f},
        {"InOutSine", Ease::InOutSine, 0.5f},
        {"InBack", Ease::InBack, -0.0876975f},
        {"OutBack", Ease::OutBack, 1.0876975f},
        {"InOutBack", Ease::InOutBack, 0.5f},
        {"InElastic", Ease::InElastic, -0.015625f},
        {"OutElastic", Ease::OutElastic, 1.015625f},
        {"InOutElastic", Ease::InOutElastic, 0.5f},
        {"InBounce", Ease::InBounce, 0.234375f},
        {"OutBounce", Ease::OutBounce, 0.765625f},
        {"InOutBounce", Ease::InOutBounce, 0.5f},
    };
    // No ease has -1 as its middle, so a slot that was never written cannot pass.
    std::vector<float> values(std::size(cases), -1.0f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // i is captured by value because the lambda runs long after the loop has moved on; a
        // reference would be dead by then.
        Tween::Value(0.0f, 1.0f, 1.0f, [&values, i](float v) { values[i] = v; })->setEase(cases[i].ease);
    }
    // 15 frames are half of the one second, so each tween stands at its middle value.
    step(15);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(evaluateEase(cases[i].ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(cases[i].ease, 1.0f), 1.0f);
        EXPECT_NEAR(evaluateEase(cases[i].ease, 0.5f), cases[i].middle, 1e-5f);
        EXPECT_NEAR(values[i], cases[i].middle, 1e-4f);
    }
    step(15);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Compared exactly: the last frame must write the end value itself, not a sum of frame
        // times that comes close.
        EXPECT_EQ(values[i], 1.0f);
    }
    // A finished tween leaves the manager without being killed.
    EXPECT_EQ(TweenManager::activeCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    step(15);
    // 1 - 0.5 * 0.5 = 0.75 half way; Linear would give 0.5 here.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, RunsWhileTheBattleIsPaused) {
    auto object = GameObject::create("toast");
    // With a time scale of 0 the game clock stands still, so the delay (15 frames) and the move
    // (15 frames) can only end if tweens count unscaled time.
    Time::setTimeScale(0);
    Tween::Move(object, {0, 100, 0}, 0.5f)->setDelay(0.5f);
    step(30);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(object->transform().position(), Vector3(0, 100, 0));
}

TEST_F(TweenTest, DelayLoopsAndYoyoEndValues) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        // Each pass lasts 30 frames. Frame 39 is 9 frames into the second pass, so Restart reads 9
        // / 30 = 0.3 and Yoyo, running backwards, 0.7. Frame 75 is half way through the third
        // pass, frame 285 half way through the tenth.
        int probeFrame; // frames after creation
        float probeValue;
        int completeFrame;
        // An even number of Yoyo passes ends back at the start value, an odd number at the end
        // value.
        float endValue;
    };
    // Linear 0 -> 1 over 1 s; -1 marks "not written yet".
    const Case cases[] = {
        {"delay holds the value untouched", 0.5f, 1, LoopType::Restart, 14, -1.0f, 45, 1.0f},
        {"delay then runs", 0.5f, 1, LoopType::Restart, 30, 0.5f, 45, 1.0f},
        {"restart jumps back", 0.0f, 3, LoopType::Restart, 39, 0.3f, 90, 1.0f},
        {"yoyo runs backwards", 0.0f, 2, LoopType::Yoyo, 39, 0.7f, 60, 0.0f},
        {"odd yoyo ends at the end", 0.0f, 3, LoopType::Yoyo, 75, 0.5f, 90, 1.0f},
        {"ten yoyo passes end at the start", 0.0f, 10, LoopType::Yoyo, 285, 0.5f, 300, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the previous case left, as its lambdas refer to locals of an iteration
        // that is over.
        TweenManager::reset();
        float value = -1.0f;
        int completions = 0;
        std::int64_t completedAt = 0;
        const std::int64_t startFrame = Time::frameCount();
        Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
            ->setEase(Ease::Linear)
            ->setDelay(c.delay)
            ->setLoops(c.loops, c.type)
            ->onComplete([&] {
                ++completions;
                completedAt = Time::frameCount() - startFrame;
            });
        step(c.probeFrame);
        EXPECT_NEAR(value, c.probeValue, 1e-4f);
        // Runs 30 frames past the expected end, so a second completion or a late write would show.
        step(c.completeFrame - c.probeFrame + 30);
        EXPECT_EQ(value, c.endValue);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(completedAt, c.completeFrame);
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledByTarget) {
    auto pulsing = GameObject::create("button");
    auto other = GameObject::create("other");
    Tween::Scale(pulsing, Vector3::one() * 0.8f, 1.0f)->setLoops(-1, LoopType::Yoyo);
    auto moving = Tween::LocalMove(other, {1, 0, 0}, 20.0f);
    // 300 frames are ten passes of the pulse but only half of the 20 second move, so both must
    // still be active.
    step(300);
    EXPECT_EQ(TweenManager::activeCount(), 2u);
    // Kills by target: the pulse stops and its scale stays as it is, while the tween on the other
    // object goes on.
    Tween::Kill(pulsing);
    const Vector3 scale = pulsing->transform().localScale();
    step(10);
    EXPECT_EQ(pulsing->transform().localScale(), scale);
    EXPECT_TRUE(moving->active());
}

TEST_F(TweenTest, KillWithCompleteWritesTheEndAndCallsBackOnce) {
    auto object = GameObject::create("skill");
    int completions = 0;
    auto tween =
        Tween::Scale(object, Vector3::one() * 1.5f, 0.5f)->setLoops(10, LoopType::Yoyo)->onComplete([&] {
            ++completions;
            object->transform().setLocalScale(Vector3::one());
        });
    // Ten passes of 15 frames last 150 frames, so frame 20 falls in the second pass, well before
    // the natural end.
    step(20);
    tween->kill(true);
    // The handle still works after the tween has ended; neither this call nor KillAll may complete
    // it again.
    tween->kill(true);
    Tween::KillAll(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
    // A new scale that no tween writes: if it lasts five frames, the killed tween has let go of
    // the object.
    object->transform().setLocalScale({2, 2, 2});
    step(5);
    EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(tween->active());
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueAndSkipsTheCallback) {
    float value = 0;
    bool completed = false;
    auto tween = Tween::Value(0, 1, 1, [&](float v) { value = v; })->onComplete([&] { completed = true; });
    step(15);
    const float stopped = value;
    tween->kill();
    step(30);
    // 15 frames after the natural end the value is still the one at which the tween was stopped.
    EXPECT_EQ(value, stopped);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DestroyedTargetIsNeverTouchedAgain) {
    auto object = GameObject::create("monster");
    auto marker = object->addComponent<Marker>();
    int writes = 0;
    bool completed = false;
    Tween::Move(object, {5, 0, 0}, 1.0f)->onComplete([&] { completed = true; });
    // This one is tied to the object through its component, so destroying the object must stop it
    // too.
    Tween::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f)->setTarget(marker)->onComplete([&] {
        completed = true;
    });
    step(10);
    const int writesBefore = writes;
    const Vector3 position = object->transform().position();
    GameObject::destroy(object);
    // Comes before the next frame on purpose: completing must not write to or call back for a
    // target that is already destroyed.
    Tween::KillAll(true);
    step(30);
    EXPECT_EQ(writes, writesBefore);
    // The shared pointer held by the test keeps the destroyed object readable.
    EXPECT_EQ(object->transform().position(), position);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    std::vector<std::string> calls;
    float value = 0;
    Tween::Value(0, 1, 10, [&](float v) { value = v; });
    Tween::DelayedCall(0.5f, [&] {
        calls.push_back("first");
        // Called from inside the manager's own update, so killing and adding tweens there must not
        // upset the walk over them.
        Tween::KillAll();
        Tween::DelayedCall(0.0f, [&] { calls.push_back("second"); });
    });
    step(15);
    // A call with no delay started during an update waits for the next frame, so "second" is not
    // there yet. The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    const float stopped = value;
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(value, stopped);
}

TEST_F(TweenTest, ThrowingSetterStopsOnlyItsTween) {
    tests::LogCapture log;
    float value = 0;
    // Created ahead of the good tween; the exception must be logged and go no further, or the
    // second tween would miss its frame.
    Tween::Value(0, 1, 1, [](float) { throw std::runtime_error("broken label"); });
    Tween::Value(0, 1, 1, [&](float v) { value = v; });
    step(30);
    EXPECT_TRUE(log.contains("broken label"));
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, GetterSetterBindingsReachTheirEnd) {
    Vector2 anchored{0, 0};
    Color tint = Color::white();
    Tween::To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(0, 100), 0.5f)
        ->setDelay(0.5f);
    Tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 0.5f)->setEase(Ease::Linear);
    step(8);
    EXPECT_EQ(anchored, Vector2(0, 0));
    // The tint has no delay: 8 of its 15 frames bring alpha from 1 down to 1 - 8 / 15 = 0.467,
    // while the anchor is still waiting.
    EXPECT_NEAR(tint.a, 1.0f - 8.0f / 15.0f, 1e-4f);
    step(22);
    EXPECT_EQ(anchored, Vector2(0, 100));
    EXPECT_EQ(tint, Color::clear());
}

TEST_F(TweenTest, TransformTweensWriteTheirProperty) {
    auto parent = GameObject::create("parent");
    parent->transform().setPosition({10, 0, 0});
    auto child = GameObject::create("child");
    child->transform().setParent(&parent->transform(), false);
    // Move works in world space: the child starts at (10, 0, 0) through its parent and must end at
    // (0, 2, 0), which is (-10, 2, 0) locally.
    Tween::Move(child, {0, 2, 0}, 1.0f);
    step(30);
    EXPECT_TRUE(tests::VectorNear(child->transform().position(), {0, 2, 0}));
    // Starts only after Move has finished, since both write the position. The three tweens from
    // here on write different properties and can share the object. Local (1, 0, 0) under the
    // parent at x = 10 gives world x = 11.
    Tween::LocalMove(child, {1, 0, 0}, 1.0f);
    Tween::Scale(child, {2, 3, 4}, 1.0f);
    Tween::Rotate(child, {0, 90, 0}, 1.0f);
    step(30);
    EXPECT_TRUE(tests::VectorNear(child->transform().position(), {11, 0, 0}));
    EXPECT_EQ(child->transform().localScale(), Vector3(2, 3, 4));
    EXPECT_TRUE(tests::RotationNear(child->transform().rotation(), Quaternion::Euler(0, 90, 0)));
}

} // namespace
} // namespace engine
