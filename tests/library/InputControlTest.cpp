/*
 * Drives InputControl with simulated mouse, wheel and touch input and compares the gestures that
 * come out with an expected list of words. The fixture hooks the recognizers' actions so that each
 * appends to one shared list, events, and a test usually clears it before the part it checks.
 * Input is queued with calls such as press or move and takes effect when a frame runs through
 * step() or loop.frame(). InputControl keeps its state statically, so the fixture sets it up
 * before each test and resets it afterwards.
 */
#include "library/input/InputControl.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "library/input/InputIgnoreObject.h"
#include "library/input/PinchGestureRecognizer.h"
#include "library/input/RotationGestureRecognizer.h"
#include "library/input/SwipeGestureRecognizer.h"
#include "library/input/TapGestureRecognizer.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

class InputControlTest : public tests::UIFixture {
protected:
    // The reset comes before init so that nothing registered or switched by an earlier test
    // survives. The recognizers are wired here but not registered; a test that wants them calls
    // registerAll or addGesture itself, which lets the registry tests start from an empty list.
    InputControlTest() {
        engine::EventSystem::reset();
        InputControl::reset();
        InputControl::setIsSelfUpdate(true);
        InputControl::init();
        InputControl::setEnable(true);
        tap->TapDownAction = [this](TapGestureRecognizer&) {
            events.push_back("down");
        };
        tap->TapUpAction = [this](TapGestureRecognizer& t) {
            events.push_back("up");
            // The tap-up action runs before the click decision is reported, so this records the
            // held time even for a press that ends as neither kind of click.
            heldFor = t.clickTime;
        };
        tap->TapClickAction = [this](TapGestureRecognizer&) {
            events.push_back("click");
        };
        tap->TapLongClickAction = [this](TapGestureRecognizer&) {
            events.push_back("long click");
        };
        pinch->PinchUpdateAction = [this](PinchGestureRecognizer& p) {
            // The cast drops the fraction, so small float errors above a whole number do not show
            // in the expected words.
            events.push_back("pinch " + std::to_string(static_cast<int>(p.delta())));
        };
        rotation->RotationUpdateAction = [this](RotationGestureRecognizer& r) {
            events.push_back("rotate " + std::to_string(static_cast<int>(r.rotationDelta())));
        };
    }
    // Ends with a fresh init, so a test that destroyed the input object does not leave the static
    // state without one.
    ~InputControlTest() override {
        InputControl::reset();
        InputControl::init();
        engine::EventSystem::reset();
    }
    void registerAll() {
        EXPECT_TRUE(InputControl::addGesture(tap));
        EXPECT_TRUE(InputControl::addGesture(pinch));
        EXPECT_TRUE(InputControl::addGesture(rotation));
    }

    std::shared_ptr<TapGestureRecognizer> tap = std::make_shared<TapGestureRecognizer>();
    std::shared_ptr<PinchGestureRecognizer> pinch = std::make_shared<PinchGestureRecognizer>();
    std::shared_ptr<RotationGestureRecognizer> rotation = std::make_shared<RotationGestureRecognizer>();
    std::vector<std::string> events;
    float heldFor = -1;
};

TEST_F(InputControlTest, MouseTapsClickOrLongClickByTimeAndDistance) {
    struct Case {
        const char* name;
        float held;
        engine::Vector2 releaseAt;
        std::vector<std::string> expected;
    };
    // Both limits are pinned from each side. At 0.19 s a press is a click and at exactly 0.2 s a
    // long click, so the limit belongs to the long click. A release 3 pixels away still clicks,
    // one 4 pixels away gives only down and up.
    const Case cases[] = {
        {"quick and still", 0.19f, {100, 100}, {"down", "up", "click"}},
        {"held to the limit", 0.2f, {100, 100}, {"down", "up", "long click"}},
        {"moved 3 pixels", 0.1f, {103, 100}, {"down", "up", "click"}},
        {"moved 4 pixels", 0.1f, {104, 100}, {"down", "up"}},
    };
    registerAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Each case restarts the clock, so held times do not add up from case to case and the
        // comparison with c.held needs no allowance for earlier frames.
        engine::Time::reset();
        // The press lands at clock 0, the release `held` seconds later.
        press({100, 100});
        loop.frame(0);
        release(c.releaseAt);
        loop.frame(c.held);
        EXPECT_EQ(events, c.expected);
        EXPECT_FLOAT_EQ(heldFor, c.held);
        // The frame of the release still lists the finger that has just been lifted.
        EXPECT_EQ(InputControl::fingersList().size(), 1u);
    }
}

TEST_F(InputControlTest, WheelStepsReachThePinchAsASpread) {
    struct Case {
        const char* name;
        float steps;
        std::vector<std::string> expected;
    };
    // One wheel step counts as a spread of 10: half a step gives 5 and two steps inwards give -20.
    // At 0.4 the spread would be 4, which is under the minimum, so no pinch is reported.
    const Case cases[] = {
        {"below the minimum", 0.4f, {}},
        {"at the minimum", 0.5f, {"pinch 5"}},
        {"pinching in", -2, {"pinch -20"}},
    };
    registerAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        wheel({0, c.steps});
        step();
        EXPECT_EQ(events, c.expected);
        // The wheel is presented as two fingers, 0 and 1, and they appear even when the spread is
        // too small to be reported.
        ASSERT_EQ(InputControl::fingersList().size(), 2u);
        EXPECT_EQ(InputControl::fingersList()[0]->fingerId, 0);
        EXPECT_EQ(InputControl::fingersList()[1]->fingerId, 1);
    }
}

TEST_F(InputControlTest, WheelAndHeldMovingButtonMakeThreeFingersAndNoGesture) {
    registerAll();
    press({100, 100});
    step();
    events.clear();
    // The moving mouse adds one finger to the wheel's two. With three fingers no recognizer fires,
    // neither the pinch for the wheel nor anything for the drag.
    move({120, 100});
    wheel({0, 1});
    step();
    EXPECT_EQ(InputControl::fingersList().size(), 3u);
    EXPECT_TRUE(events.empty());
}

TEST_F(InputControlTest, ScrollWhileHoldingKeepsTheMouseRecord) {
    registerAll();
    // Moves the clock away from zero first, so a lost press time would show up as a wrong held
    // time instead of passing by chance.
    loop.frame(0.3f);
    press({100, 100});
    loop.frame(0.05f);
    wheel({0, 1});
    loop.frame(0.05f);
    release({100, 100});
    loop.frame(0.05f);
    // The held button does not move here, so the scroll still makes a pinch. The single "down" and
    // the final "click" show that the press was remembered across it: pressed in the frame ending
    // at 0.35 s, released at 0.45 s, so held for 0.1 s.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "pinch 10", "up", "click"}));
    EXPECT_NEAR(heldFor, 0.1f, 1e-6f);
}

TEST_F(InputControlTest, SwipeFollowsADraggedMouse) {
    auto swipe = std::make_shared<SwipeGestureRecognizer>();
    std::vector<std::string> seen;
    swipe->SwipeStartAction = [&](SwipeGestureRecognizer&) {
        seen.push_back("start");
    };
    swipe->SwipeUpdateAction = [&](SwipeGestureRecognizer& s) {
        seen.push_back("update " + std::to_string(static_cast<int>(s.currentPosition.x)));
    };
    swipe->SwipeFinishAction = [&](SwipeGestureRecognizer&) {
        seen.push_back("finish");
    };
    ASSERT_TRUE(InputControl::addGesture(swipe));
    press({10, 10});
    step();
    move({30, 10});
    step();
    move({30.5f, 10});
    step();
    move({60, 10});
    step();
    release({60, 10});
    step();
    // The half-pixel move is not reported at all.
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "update 30", "update 60", "finish"}));
    // Five frames run, but the time starts with the frame of the press, which leaves four
    // intervals up to the release. The unreported half-pixel move still counts towards it.
    EXPECT_NEAR(swipe->time, 4 * kFrame, 1e-5f);
}

TEST_F(InputControlTest, TwoTouchesPinchOrRotateOnlyWhenMovingApart) {
    struct Case {
        const char* name;
        engine::Vector2 first;
        engine::Vector2 second;
        std::vector<std::string> expected;
    };
    // The fingers start 200 pixels apart on a level line. Spread moves each 10 outwards, giving
    // 220 and a delta of 20. The same shift for both keeps the gap at 200. Turn makes the line
    // (200, 20), an angle of about 5.7 degrees that the cast cuts to 5, while the gap grows by
    // only about 1 pixel.
    const Case cases[] = {
        {"spread", {290, 300}, {510, 300}, {"pinch 20"}},
        {"same way", {310, 300}, {510, 300}, {}},
        {"turn", {300, 290}, {500, 310}, {"rotate 5"}},
    };
    registerAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press({300, 300}, 1);
        press({500, 300}, 2);
        step();
        // Drops what the landing fingers caused, so only the move is compared.
        events.clear();
        move(c.first, 1);
        move(c.second, 2);
        step();
        EXPECT_EQ(events, c.expected);
        // Both fingers are lifted before the next case, which presses the same two ids again.
        release(c.first, 1);
        release(c.second, 2);
        step();
    }
}

TEST_F(InputControlTest, TouchesOverUiAreLeftOutUnlessSeeThrough) {
    auto plain = makeRect("panel", *canvasObject, {-200, 0}, {100, 100});
    plain->addComponent<engine::Image>();
    auto seeThrough = makeRect("hint", *canvasObject, {200, 0}, {100, 100});
    seeThrough->addComponent<engine::Image>();
    // Both objects carry an Image, so this component is the only thing that lets a touch through
    // to the gestures.
    seeThrough->addComponent<InputIgnoreObject>();
    registerAll();
    step();
    struct Case {
        const char* name;
        engine::Vector2 at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"over a panel", screenOf({-200, 0}), {}},
        {"over a see-through object", screenOf({200, 0}), {"down"}},
        {"over the battlefield", screenOf({0, 200}), {"down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        press(c.at, 1);
        step();
        EXPECT_EQ(events, c.expected);
        release(c.at, 1);
        step();
    }
}

TEST_F(InputControlTest, SwitchedOffNothingRuns) {
    registerAll();
    InputControl::setEnable(false);
    press({100, 100});
    step();
    release({100, 100});
    wheel({0, 3});
    step();
    EXPECT_TRUE(events.empty());
}

TEST_F(InputControlTest, RegistryRefusesNoneAndTwinsAndInitEmptiesIt) {
    // A plain GestureRecognizer is refused, as is the same object a second time.
    EXPECT_FALSE(InputControl::addGesture(std::make_shared<GestureRecognizer>()));
    EXPECT_TRUE(InputControl::addGesture(tap));
    EXPECT_FALSE(InputControl::addGesture(tap));
    InputControl::init();
    EXPECT_EQ(InputControl::inputGameObject()->name(), "inputControl");
    // The init above emptied the registry, so this press finds no recognizer although tap had been
    // added before.
    press({100, 100});
    step();
    EXPECT_TRUE(events.empty()) << "registered before init";

    EXPECT_TRUE(InputControl::addGesture(tap));
    InputControl::removeGesture(tap);
    release({100, 100});
    step();
    EXPECT_TRUE(events.empty());
}

TEST_F(InputControlTest, WithoutItsObjectTheSelfUpdatingPollerStops) {
    registerAll();
    // Holding the pointer keeps the object readable after the reset, so alive() can be asked once
    // a frame has passed.
    const auto object = InputControl::inputGameObject();
    ASSERT_NE(object, nullptr);
    InputControl::reset();
    step();
    EXPECT_FALSE(object->alive());
    // Neither switching the poller on again nor calling update directly brings it back: without an
    // init there is no object to work with.
    InputControl::setEnable(true);
    InputControl::setIsSelfUpdate(true);
    press({100, 100});
    step();
    InputControl::update(kFrame);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace library
