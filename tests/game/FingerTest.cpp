/*
 * Checks a pointing hand that slides from its starting place over and over, then removes itself
 * after ten slides or at a press. The slide runs as a tween, so the shared TweenManager is reset
 * around each test to keep tweens from passing between tests.
 */
#include "screens/battle/Finger.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class FingerTest : public tests::EngineFixture {
protected:
    void SetUp() override { engine::TweenManager::reset(); }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::TweenManager::reset();
    }
    std::shared_ptr<Finger> hand(engine::Vector2 from) {
        auto object = engine::GameObject::create("finger");
        // The position is set before Finger is added, because the slide starts from where the hand
        // stands.
        engine::requireRectTransform(*object).setAnchoredPosition(from);
        return object->addComponent<Finger>();
    }
    static engine::Vector2 at(const Finger& f) {
        return f.getComponent<engine::RectTransform>()->anchoredPosition();
    }
};

TEST_F(FingerTest, SlidesTenTimesFromWhereItStandsThenGoes) {
    const auto f = hand({100, 50});
    step(15);
    const engine::Vector2 halfway = at(*f);
    EXPECT_GT(halfway.x, 100);
    EXPECT_LT(halfway.x, 300);
    step(16);
    EXPECT_LT(at(*f).x, halfway.x) << "the next slide starts over from (100, 50)";
    // 15 + 16 + 254 steps are 285, or 9.5 s at 30 a second; the 20 after that pass the 300 of ten
    // one-second slides.
    step(254);
    EXPECT_TRUE(f->alive()) << "still on its tenth slide after 9.5 s";
    step(20);
    EXPECT_FALSE(f->alive()) << "gone after ten seconds";
}

TEST_F(FingerTest, APressSendsItAwayAndStopsTheSlide) {
    const auto f = hand({0, 0});
    step(5);
    engine::PointerEventData press;
    f->OnPointerDown(press);
    step(1);
    EXPECT_FALSE(f->alive());
    // Either no tween is held or it has stopped; one still running would go on after its hand is
    // gone.
    EXPECT_FALSE(f->_t && f->_t->active());
}

} // namespace
} // namespace screens
