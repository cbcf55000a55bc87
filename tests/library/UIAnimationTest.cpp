/*
 * Drives a UIAnimation through chosen frame times and checks which sprite the Image beside it
 * shows. make() puts both components on one canvas object and keeps the Image in the fixture,
 * where frameShown() turns its current sprite back into a frame number. The tests advance time
 * with loop.frame() and compare. A sprite lasts 0.03 s, so elapsed time divided by 0.03, rounded
 * down, gives the expected frame within a cycle.
 */
#include "library/widgets/UIAnimation.h"

#include "engine/ui/Image.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace library {
namespace {

class UIAnimationTest : public tests::UIFixture {
protected:
    // `count` frames, frame k being k + 1 pixels wide so the native size tells them apart.
    std::shared_ptr<UIAnimation> make(int count) {
        // The texture is 16 pixels wide, so up to 16 frames stay inside it; the cases use 10 at
        // most.
        auto texture = std::make_shared<engine::Texture2D>(16, 4);
        auto object = makeRect("flipbook", *canvasObject, {}, {10, 10});
        image = object->addComponent<engine::Image>();
        auto animation = object->addComponent<UIAnimation>();
        for (int k = 0; k < count; ++k) {
            animation->sprites.push_back(
                std::make_shared<engine::Sprite>(texture, engine::Rect(0, 0, static_cast<float>(k + 1), 4),
                                                 engine::Vector2(0.5f, 0.5f), 100.0f));
        }
        return animation;
    }
    // Compares sprite pointers, so it does not depend on spriteIndex; -1 means the image shows
    // none of the frames.
    int frameShown(const UIAnimation& animation) const {
        for (std::size_t k = 0; k < animation.sprites.size(); ++k) {
            if (image->sprite == animation.sprites[k]) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    std::shared_ptr<engine::Image> image;
};

TEST_F(UIAnimationTest, FramesFollowTheCycle) {
    struct Case {
        const char* name;
        int frames;
        AnimationPlayType type;
        bool reversal;
        std::vector<float> deltas;
        std::vector<int> shown;
        bool runningAtEnd;
    };
    // Ten frames last 0.3 s. After 0.16 s, 0.16 / 0.03 gives frame 5, or 9 - 5 = 4 reversed.
    // Ping-pong at 0.46 s is 0.16 s into the way back, again 4. The four-frame loop shows 0 on the
    // step that wraps; at 0.31 s, less two cycles of 0.12 s, 0.07 s remain, which is frame 2.
    const Case cases[] = {
        {"once", 10, AnimationPlayType::once, false, {0.16f, 0.15f}, {5, 9}, false},
        {"once reversed", 10, AnimationPlayType::once, true, {0.16f, 0.15f}, {4, 0}, false},
        {"loop", 10, AnimationPlayType::loop, false, {0.31f, 0.16f}, {0, 5}, true},
        {"ping-pong", 10, AnimationPlayType::pingPong, false, {0.31f, 0.15f, 0.15f}, {9, 4, 0}, true},
        // 4 frames make a 0.12 s cycle: a 0.3 s frame leaves time past the cycle.
        {"frame longer than two cycles", 4, AnimationPlayType::loop, false, {0.3f, 0.01f}, {0, 2}, true},
        {"long frame reversed", 4, AnimationPlayType::loop, true, {0.3f}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto animation = make(c.frames);
        animation->playType = c.type;
        animation->reversal = c.reversal;
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            SCOPED_TRACE(i);
            loop.frame(c.deltas[i]);
            EXPECT_EQ(animation->spriteIndex, c.shown[i]);
            EXPECT_EQ(frameShown(*animation), c.shown[i]);
        }
        EXPECT_EQ(animation->isRun, c.runningAtEnd);
        EXPECT_FLOAT_EQ(animation->totalTime, 0.03f * static_cast<float>(c.frames));
        // Removes this case's animation so the next case's loop.frame() drives only the new one.
        engine::GameObject::destroy(animation->gameObjectPtr());
        step();
    }
}

TEST_F(UIAnimationTest, StartsOnTheFirstFrameAtItsNativeSize) {
    auto animation = make(3);
    animation->isAutoStart = false;
    loop.frame(0.1f);
    EXPECT_EQ(frameShown(*animation), 0);
    EXPECT_EQ(image->gameObject().getComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(1, 4));
    EXPECT_FALSE(animation->isRun);

    animation->play();
    EXPECT_EQ(frameShown(*animation), 0) << "the sprite changes at the next frame";
    // 0.07 / 0.03 gives frame 2, which is 3 pixels wide.
    loop.frame(0.07f);
    EXPECT_EQ(frameShown(*animation), 2);
    EXPECT_EQ(image->gameObject().getComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(3, 4));
    animation->stop();
    loop.frame(0.05f);
    EXPECT_EQ(frameShown(*animation), 2);
}

TEST_F(UIAnimationTest, WithoutFramesNothingHappens) {
    auto animation = make(0);
    const auto before =
        std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2));
    // A sprite from outside the animation, so that replacing it would show.
    image->sprite = before;
    step(3);
    EXPECT_FALSE(animation->isRun);
    animation->play();
    step(3);
    EXPECT_EQ(image->sprite, before);
    EXPECT_EQ(animation->spriteIndex, 0);
}

} // namespace
} // namespace library
