/*
 * Injects platform events into the loop, steps it and checks the state that Input then reports.
 * Injected events take effect at the next step, so several injected before one step share a frame.
 * The tests tell apart what lasts one frame, such as a press, a release, back and typed text, from
 * what lasts until it is undone, such as a held button or key.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputTest : public tests::EngineFixture {
protected:
    InputTest() { Input::reset(); }
    ~InputTest() override { Input::reset(); }

    // Queues one pointer event for the next step. Id 0 is the mouse, and the tests use 1 and 2 for
    // fingers. The event's button 1 is what Input reads back as button 0.
    void pointer(PlatformEvent::Kind kind, int id, Vector2 at, int button = 1) {
        PlatformEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = at;
        e.button = button;
        loop.inject(e);
    }
};

TEST_F(InputTest, MouseButtonDownAndUpLastOneFrame) {
    pointer(PlatformEvent::Kind::PointerDown, 0, {10, 20});
    step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    step();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    pointer(PlatformEvent::Kind::PointerUp, 0, {12, 20});
    step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButton(7)); // out of range is simply not held
}

TEST_F(InputTest, TouchesTrackPressMoveAndRelease) {
    pointer(PlatformEvent::Kind::PointerDown, 1, {100, 100});
    pointer(PlatformEvent::Kind::PointerDown, 2, {200, 100});
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::getTouch(0).pressed);
    pointer(PlatformEvent::Kind::PointerMove, 2, {210, 95});
    step();
    EXPECT_FALSE(Input::getTouch(1).pressed);
    // The change since the last frame: from (200, 100) to (210, 95).
    EXPECT_EQ(Input::getTouch(1).delta, (Vector2{10, -5}));
    pointer(PlatformEvent::Kind::PointerUp, 1, {100, 100});
    step();
    ASSERT_EQ(Input::touchCount(), 2); // lifted this frame: still reported, as released
    EXPECT_TRUE(Input::getTouch(0).released);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The list closes up once finger 1 is dropped, so finger 2 is now at index 0. An index is good
    // for one frame; the id follows the finger.
    EXPECT_EQ(Input::getTouch(0).id, 2);
    EXPECT_EQ(Input::getTouch(5).id, 0); // out of range gives an empty record
}

TEST_F(InputTest, KeysAndBack) {
    PlatformEvent down;
    down.kind = PlatformEvent::Kind::KeyDown;
    down.key = 'a';
    loop.inject(down);
    PlatformEvent back;
    back.kind = PlatformEvent::Kind::Back;
    loop.inject(back);
    step();
    EXPECT_TRUE(Input::getKeyDown('a'));
    EXPECT_TRUE(Input::backPressed());
    step();
    // No key-up was sent, so the key stays held while its down state is already over.
    EXPECT_TRUE(Input::getKey('a'));
    EXPECT_FALSE(Input::getKeyDown('a'));
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(InputTest, TypedTextGathersInOrderForOneFrame) {
    // The last piece is one character of three UTF-8 bytes, which must come through whole.
    for (const char* piece : {"-1", "2", "\xE9\x87\x91"}) {
        PlatformEvent typed;
        typed.kind = PlatformEvent::Kind::TextInput;
        typed.text = piece;
        loop.inject(typed);
    }
    step();
    EXPECT_EQ(Input::textInput(), "-12\xE9\x87\x91");
    // Nothing was typed in this frame, so the text starts afresh and is not added to.
    step();
    EXPECT_EQ(Input::textInput(), "");
}

} // namespace
} // namespace engine
