/*
 * Checks a hand picture that tilts back and forth about its y axis and goes away when pressed.
 * FingerClick is added to an object whose angles are already set, frames are stepped, and the y
 * angle is read back. Fifteen steps make the half second between two tilts.
 */
#include "screens/battle/FingerClick.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace screens {
namespace {

class FingerClickTest : public tests::EngineFixture {};

TEST_F(FingerClickTest, TiltsEveryHalfSecondOfRenderedTimeAndAPressSendsItAway) {
    auto object = engine::GameObject::create("fingerClick");
    object->transform().setLocalEulerAngles({10, 0, 5});
    const auto hand = object->addComponent<FingerClick>();
    const auto tilt = [&] {
        // Rounded to whole degrees, so small floating-point errors in the angle do not matter.
        return std::lround(object->transform().localEulerAngles().y);
    };
    // With the time scale at 0, a timer on scaled time would never advance.
    engine::Time::setTimeScale(0);
    step(14);
    EXPECT_EQ(tilt(), 0);
    step(1);
    EXPECT_EQ(tilt(), 30) << "0.5 s, even with the battle's time stopped";
    EXPECT_EQ(std::lround(object->transform().localEulerAngles().x), 10) << "the other angles stay";
    EXPECT_EQ(std::lround(object->transform().localEulerAngles().z), 5);
    step(15);
    EXPECT_EQ(tilt(), 0);
    step(15);
    EXPECT_EQ(tilt(), 30);
    engine::PointerEventData press;
    hand->OnPointerDown(press);
    step(1);
    EXPECT_FALSE(hand->alive());
}

TEST_F(FingerClickTest, AnUprightHandTiltsAndAHandAtAnyOtherAngleGoesUpright) {
    struct Case {
        float start;
        long first;
    };
    // 360 is the same angle as 0 and so tilts to 30; -10 and 350 are one angle too, and both go to
    // 0.
    const Case cases[] = {{0, 30}, {10, 0}, {30, 0}, {-10, 0}, {350, 0}, {360, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        auto object = engine::GameObject::create("fingerClick");
        object->transform().setLocalEulerAngles({10, c.start, 5});
        object->addComponent<FingerClick>();
        step(15);
        EXPECT_EQ(std::lround(object->transform().localEulerAngles().y), c.first);
        engine::GameObject::destroy(object);
    }
}

} // namespace
} // namespace screens
