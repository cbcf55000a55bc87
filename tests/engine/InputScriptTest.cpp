/*
 * Checks that a chain of scripted gestures turns into the right input state on the right frame.
 * Each call on the script adds events at its cursor, and wait() moves the cursor on by frames. The
 * fixture's frame() feeds the loop one frame's events and then steps it, after which the tests
 * read the static Input state.
 */
#include "engine/input/InputScript.h"

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputScriptTest : public tests::EngineFixture {
protected:
    // Input is static, so held buttons and touches would leak between tests without a reset on
    // both sides.
    InputScriptTest() { Input::reset(); }
    ~InputScriptTest() override { Input::reset(); }

    void frame() {
        // Feeding must come before the step, or the events would show one frame late.
        script.feed(loop);
        step();
    }

    InputScript script;
};

TEST_F(InputScriptTest, DragDrivesTheMouseFrameByFrame) {
    struct Frame {
        Vector2 mouse;
        bool down, held, up;
    };
    // The press has a frame to itself, then 30 by 60 in three moves is 10 by 20 each. The release
    // shares the frame of the last move, and the fifth frame shows that the button's up state does
    // not linger.
    const Frame expected[] = {
        {{0, 0}, true, true, false},    {{10, 20}, false, true, false},  {{20, 40}, false, true, false},
        {{30, 60}, false, false, true}, {{30, 60}, false, false, false},
    };
    script.drag({0, 0}, {30, 60}, 3);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        frame();
        EXPECT_EQ(Input::mousePosition(), expected[i].mouse);
        EXPECT_EQ(Input::getMouseButtonDown(0), expected[i].down);
        EXPECT_EQ(Input::getMouseButton(0), expected[i].held);
        EXPECT_EQ(Input::getMouseButtonUp(0), expected[i].up);
    }
    EXPECT_TRUE(script.finished());
}

TEST_F(InputScriptTest, FingersAreTheirOwnPointers) {
    // Both presses fall in frame 1, the move of finger 2 in frame 2 and the release of finger 1 in
    // frame 3.
    script.press({5, 5}, 1).press({50, 50}, 2).wait(1).move({60, 50}, 2).wait(1).release({1, 1}, 1);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::getTouch(1).pressed);
    EXPECT_FALSE(Input::getMouseButton(0));
    frame();
    EXPECT_EQ(Input::getTouch(1).id, 2);
    EXPECT_EQ(Input::getTouch(1).delta, Vector2(10, 0));
    EXPECT_EQ(Input::getTouch(0).delta, Vector2(0, 0));
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::getTouch(0).released);
    EXPECT_EQ(Input::getTouch(0).position, Vector2(1, 1));
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 2 has moved from index 1 to index 0; only its id stays the same.
    EXPECT_EQ(Input::getTouch(0).id, 2);
}

TEST_F(InputScriptTest, KeysBackAndWheel) {
    constexpr int kSpace = ' ';
    // The key takes a frame: down in frame 1, up in frame 2. The wheel therefore lands in frame 2,
    // at the position left by the move, and back in frame 3.
    script.move({40, 30}).key(kSpace).wheel({0, 2}).wait(1).back();
    frame();
    EXPECT_TRUE(Input::getKeyDown(kSpace));
    frame();
    EXPECT_TRUE(Input::getKeyUp(kSpace));
    EXPECT_FALSE(Input::getKey(kSpace));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    const PlatformEvent& scroll = Input::pointerEvents()[0];
    EXPECT_EQ(scroll.kind, PlatformEvent::Kind::Wheel);
    EXPECT_EQ(scroll.position, Vector2(40, 30));
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    frame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputScriptTest, RunFeedsUntilTheLastEvent) {
    script.wait(4).tap({3, 3});
    script.run(loop, kFrame);
    // Four waited frames, one for the press and one for the release; run() stops there, so the
    // release is still visible below.
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    script.press({1, 1}); // at the cursor, a frame already fed
    EXPECT_TRUE(script.finished());
}

} // namespace
} // namespace engine
