/*
 * Feeds hand-made finger lists to the gesture recognizers and checks when they accept or report a
 * gesture. check() is asked directly whether a set of fingers fits, while update() is called once
 * per phase, so that a recognizer can carry state from press to release and raise its callbacks.
 * SignedAngularGap is tested alone with plain positions.
 */
#include "library/input/GestureRecognizer.h"

#include "library/input/PinchGestureRecognizer.h"
#include "library/input/RotationGestureRecognizer.h"
#include "library/input/SwipeGestureRecognizer.h"
#include "library/input/TapGestureRecognizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

std::shared_ptr<Finger> finger(int id, FingerPhase phase, engine::Vector2 position,
                               engine::Vector2 delta = {}) {
    auto f = std::make_shared<Finger>(id);
    f->phase = phase;
    f->position = position;
    f->deltaPosition = delta;
    return f;
}

TEST(GestureRecognizerTest, SignedAngularGapMeasuresTheTurnOfTheLineBetweenFingers) {
    struct Case {
        const char* name;
        engine::Vector2 now0;
        engine::Vector2 now1;
        engine::Vector2 ref0;
        engine::Vector2 ref1;
        float degrees;
    };
    // The angle runs from the reference line to the current one: from (10, 0) to (0, 10), seen
    // from the second finger, is +90, and to (0, -10) is -90. Two fingers on one spot give a line
    // without direction, for which the result must be 0 and not NaN.
    const Case cases[] = {
        {"unturned", {10, 0}, {0, 0}, {20, 0}, {0, 0}, 0},
        {"quarter one way", {0, 10}, {0, 0}, {10, 0}, {0, 0}, 90},
        {"quarter the other way", {0, -10}, {0, 0}, {10, 0}, {0, 0}, -90},
        {"fingers together now", {5, 5}, {5, 5}, {10, 0}, {0, 0}, 0},
        {"fingers together before", {0, 10}, {0, 0}, {3, 3}, {3, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = finger(0, FingerPhase::Moved, c.now0);
        const auto b = finger(1, FingerPhase::Moved, c.now1);
        EXPECT_NEAR(GestureRecognizer::SignedAngularGap(*a, *b, c.ref0, c.ref1), c.degrees, 1e-4f);
    }
}

TEST(GestureRecognizerTest, BaseNeedsExactlyOneFingerAndDoesNothing) {
    GestureRecognizer base;
    EXPECT_EQ(base.name, GestureEnum::None);
    EXPECT_TRUE(base.check({finger(0, FingerPhase::Began, {})}));
    EXPECT_FALSE(base.check({}));
    EXPECT_FALSE(base.check({finger(0, FingerPhase::Began, {}), finger(1, FingerPhase::Began, {})}));
}

TEST(GestureRecognizerTest, CancelEndsATapButNotASwipe) {
    TapGestureRecognizer tap;
    SwipeGestureRecognizer swipe;
    std::vector<std::string> seen;
    tap.TapClickAction = [&](TapGestureRecognizer&) {
        seen.push_back("click");
    };
    tap.TapUpAction = [&](TapGestureRecognizer&) {
        seen.push_back("up");
    };
    swipe.SwipeFinishAction = [&](SwipeGestureRecognizer&) {
        seen.push_back("finish");
    };
    // The same recognizers see both phases, since the tap needs the press stored by the first
    // update before the cancel can end it.
    for (const FingerPhase phase : {FingerPhase::Began, FingerPhase::Canceled}) {
        const FingerList fingers{finger(0, phase, {5, 5})};
        tap.update(fingers);
        swipe.update(fingers);
    }
    // The tap treats the cancel as a release and raises up before click; the swipe adds no
    // "finish".
    EXPECT_EQ(seen, (std::vector<std::string>{"up", "click"}));
    EXPECT_FALSE(tap.isDown);

    // A release with no press before it raises nothing.
    tap.update({finger(0, FingerPhase::Ended, {5, 5})});
    EXPECT_EQ(seen.size(), 2u);
}

TEST(GestureRecognizerTest, TwoFingerGesturesNeedOppositeMoves) {
    struct Case {
        const char* name;
        FingerList fingers;
        bool ignoreRotation;
        bool pinch;
        bool rotation;
    };
    // In the spread row, taking the deltas back puts the fingers at x = 10 and 90, so the gap grew
    // from 80 to 100 without a turn. In the turned rows the line goes from (80, 0) to (100, 20),
    // about 11 degrees. Pinch and rotation both hold there if the pinch ignores rotation;
    // otherwise the turn rules the pinch out.
    const Case cases[] = {
        {"spread",
         {finger(0, FingerPhase::Moved, {0, 0}, {-10, 0}), finger(1, FingerPhase::Moved, {100, 0}, {10, 0})},
         true,
         true,
         false},
        {"same direction",
         {finger(0, FingerPhase::Moved, {10, 0}, {10, 0}), finger(1, FingerPhase::Moved, {110, 0}, {10, 0})},
         true,
         false,
         false},
        {"one finger still",
         {finger(0, FingerPhase::Stationary, {0, 0}), finger(1, FingerPhase::Moved, {100, 0}, {10, 0})},
         true,
         false,
         false},
        {"spread and turned, rotation ignored",
         {finger(0, FingerPhase::Moved, {0, -10}, {-10, -10}),
          finger(1, FingerPhase::Moved, {100, 10}, {10, 10})},
         true,
         true,
         true},
        {"spread and turned, rotation counted",
         {finger(0, FingerPhase::Moved, {0, -10}, {-10, -10}),
          finger(1, FingerPhase::Moved, {100, 10}, {10, 10})},
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh recognizers keep one case from leaving state for the next.
        PinchGestureRecognizer pinch;
        RotationGestureRecognizer rotation;
        pinch.isIgnoreRotation = c.ignoreRotation;
        EXPECT_EQ(pinch.check(c.fingers), c.pinch);
        EXPECT_EQ(rotation.check(c.fingers), c.rotation);
    }
}

} // namespace
} // namespace library
