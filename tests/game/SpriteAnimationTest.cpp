/*
 * Drives SpriteAnimation with chosen frame times and checks which sprite its renderer ends up
 * showing. The fixture builds an object with numbered sprites, a test sets the public fields,
 * starts play by hand or by auto-start, and then advances time with loop.frame or step. Results
 * are read twice, from getFrame and from the sprite on the renderer, so a frame number that moves
 * without the picture is caught. The sprite source gives one object per name, which lets frames be
 * recognised by pointer.
 */
#include "flow/SpriteAnimation.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/FrameAnimationTypes.h"
#include "flow/GameControl.h"
#include "screens/ScreenTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace flow {
namespace {

// Sprites by name, made on demand, so a template's frame list can be told apart.
class NamedSprites final : public engine::AssetResolver {
public:
    std::shared_ptr<engine::Sprite> loadSprite(std::string_view path) override {
        // Refused before the map is touched, so a missing name leaves no entry in made.
        if (path.starts_with("missing")) {
            return nullptr;
        }
        // Indexing inserts an empty pointer for a new name and the reference lets it be filled in
        // place. A repeated name returns the same object, which comparisons by pointer rely on.
        auto& sprite = made[std::string(path)];
        if (!sprite) {
            sprite = std::make_shared<engine::Sprite>(texture, engine::Rect(0, 0, 2, 2),
                                                      engine::Vector2(0.5f, 0.5f), 100.0f, std::string(path));
        }
        return sprite;
    }
    std::shared_ptr<engine::Texture2D> loadTexture(std::string_view) override { return nullptr; }
    std::shared_ptr<engine::AudioClip> loadAudioClip(std::string_view) override { return nullptr; }

    std::shared_ptr<engine::Texture2D> texture = std::make_shared<engine::Texture2D>(2, 2);
    std::map<std::string, std::shared_ptr<engine::Sprite>> made;
};

class SpriteAnimationTest : public tests::EngineFixture {
protected:
    // `count` frames on a fresh object with a sprite renderer; auto-start off unless asked.
    std::shared_ptr<SpriteAnimation> make(int count, bool autoStart = false) {
        // The object starts inactive so that the auto-start flag and the frames are in place
        // before setActive(true) wakes the component.
        auto object = engine::GameObject::create("flipbook", false);
        // The member follows the newest object: after another make, shown reads that object's
        // renderer and no longer the earlier one's.
        renderer = object->addComponent<engine::SpriteRenderer>();
        auto animation = object->addComponent<SpriteAnimation>();
        animation->isAutoStart = autoStart;
        for (int k = 0; k < count; ++k) {
            animation->sprites.push_back(sprites.loadSprite("frame" + std::to_string(k)));
        }
        object->setActive(true);
        return animation;
    }
    // Finds the renderer's sprite in the animation's current list by pointer. It gives -1 when the
    // sprite is not there, for example when the list shrank but the picture stayed on a removed
    // frame.
    int shown(const SpriteAnimation& animation) const {
        for (std::size_t k = 0; k < animation.sprites.size(); ++k) {
            if (renderer->sprite == animation.sprites[k]) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    NamedSprites sprites;
    std::shared_ptr<engine::SpriteRenderer> renderer;
};

TEST_F(SpriteAnimationTest, FramesFollowThePlayTypeAndStayInsideTheList) {
    // Entry i of shown is the frame expected after entry i of deltas, so both lists need the same
    // length.
    struct Case {
        const char* name;
        int frames;
        std::int32_t playType;
        float interval;
        std::vector<float> deltas;
        std::vector<int> shown;
        bool runningAtEnd;
    };
    constexpr float f = 0.03f;
    // Time left over at the end of a pass is carried on. In the long-frame loop case 0.3 s is two
    // passes of 0.12 s plus 0.06 s; that frame shows 3, and 0.01 s later the clock stands at 0.07
    // s, which is frame 2. Ping-pong has finished its way back by then, so it shows 0 and then
    // also 2 on the way forward.
    const Case cases[] = {
        // The fourth delta lands exactly on the end of the pass: the last frame, not the first.
        {"once", 4, 0, f, {f, f, f, f, f, f}, {1, 2, 3, 3, 3, 3}, false},
        {"loop", 4, 1, f, {f, f, f, f, 0.035f}, {1, 2, 3, 3, 1}, true},
        {"ping-pong", 4, 2, f, {f, f, f, f, f, f, f, f, 0.035f}, {1, 2, 3, 3, 3, 2, 1, 0, 1}, true},
        {"unknown play type runs on", 4, 7, f, {f, f, f, f, 0.035f}, {1, 2, 3, 3, 1}, true},
        // 4 frames make a 0.12 s pass: one rendered frame of 0.3 s leaves time past its end.
        {"frame longer than the sequence", 4, 1, f, {0.3f, 0.01f}, {3, 2}, true},
        {"reversed ping-pong past its start", 4, 2, f, {0.3f, 0.01f}, {0, 2}, true},
        {"once ended by a long frame", 4, 0, f, {0.3f}, {3}, false},
        {"no frame time, once", 4, 0, 0.0f, {f}, {3}, false},
        {"no frame time, loop", 4, 1, 0.0f, {f, f}, {0, 0}, true},
        {"no frame time, ping-pong", 4, 2, 0.0f, {f, f}, {3, 0}, true},
        {"negative frame time", 4, 1, -0.5f, {f}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto animation = make(c.frames);
        animation->playType = c.playType;
        animation->frameInterval = c.interval;
        animation->play();
        EXPECT_EQ(shown(*animation), 0) << "play shows the first frame";
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            SCOPED_TRACE(i);
            loop.frame(c.deltas[i]);
            EXPECT_EQ(animation->getFrame(), c.shown[i]);
            EXPECT_EQ(shown(*animation), c.shown[i]);
        }
        EXPECT_EQ(animation->isPlaying(), c.runningAtEnd);
        // Without this the animation of one case would still be live while the next case advances
        // the same loop.
        engine::GameObject::destroy(animation->gameObjectPtr());
        step();
    }
}

TEST_F(SpriteAnimationTest, PlayWhilePlayingChangesNothingAndStopKeepsTheFrame) {
    auto animation = make(4);
    animation->playType = 1;
    animation->play();
    // 0.07 s at 0.03 s a frame is 2.33 frames, so frame 2. The next 0.03 s makes 0.10 s and frame
    // 3; a restart by the second play would have given frame 1 instead.
    loop.frame(0.07f);
    ASSERT_EQ(animation->getFrame(), 2);
    animation->play();
    EXPECT_EQ(shown(*animation), 2) << "not restarted";
    loop.frame(0.03f);
    EXPECT_EQ(animation->getFrame(), 3) << "the clock ran on";
    animation->stop();
    loop.frame(0.1f);
    EXPECT_EQ(shown(*animation), 3);
    animation->play();
    EXPECT_EQ(shown(*animation), 0) << "a stopped one starts again from the first frame";
}

TEST_F(SpriteAnimationTest, PlayIndexStopsOnAFrameAndIgnoresOneOutsideTheList) {
    auto animation = make(3, true);
    step();
    ASSERT_TRUE(animation->isPlaying());
    animation->playIndex(2);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(shown(*animation), 2);
    // Just below the list, just past its end and far past it: neither the picture nor the frame
    // number may move.
    for (const int outside : {-1, 3, 100}) {
        animation->playIndex(outside);
        EXPECT_EQ(shown(*animation), 2);
        EXPECT_EQ(animation->getFrame(), 2);
    }
}

TEST_F(SpriteAnimationTest, WithoutFramesOrRendererNothingBreaks) {
    auto empty = make(0, true);
    step(3);
    EXPECT_FALSE(empty->isPlaying());
    empty->play();
    EXPECT_FALSE(empty->isPlaying());

    auto object = engine::GameObject::create("bare");
    auto bare = object->addComponent<SpriteAnimation>();
    bare->sprites.push_back(sprites.loadSprite("frame0"));
    bare->sprites.push_back(sprites.loadSprite("frame1"));
    // Looping matters here: two frames played once would be over before the five steps are, and
    // isPlaying would be false for that reason alone.
    bare->playType = 1;
    step(5);
    EXPECT_TRUE(bare->isPlaying()) << "it keeps time with nothing to show";
}

TEST_F(SpriteAnimationTest, AShrunkListMidPlayIsNeverReadPastItsEnd) {
    auto animation = make(6);
    animation->playType = 1;
    animation->play();
    // 0.16 s is 5.33 frames, so the last of the six is showing when the list is cut to two. The
    // clock is then far beyond the new 0.06 s pass, and the last frame left, 1, is expected.
    loop.frame(0.16f);
    ASSERT_EQ(animation->getFrame(), 5);
    animation->sprites.resize(2);
    loop.frame(0.001f);
    EXPECT_EQ(animation->getFrame(), 1);
    EXPECT_EQ(shown(*animation), 1);
}

TEST_F(SpriteAnimationTest, ItRunsOnRenderedTimeWhileTheBattleIsPaused) {
    GameControl::Pause(PauseReason::PauseMenu);
    auto animation = make(4, true);
    animation->playType = 1;
    step();
    ASSERT_TRUE(GameControl::IsPause());
    const int before = animation->getFrame();
    // Two steps add about 0.067 s, a little over two frames of 0.03 s, and the loop of four has
    // not yet come round, so the difference is exactly 2.
    step(2);
    EXPECT_EQ(animation->getFrame(), before + 2) << "a frame of 1/30 s is about one frame of 0.03 s";
    GameControl::UnPause(PauseReason::PauseMenu);
}

TEST_F(SpriteAnimationTest, ATemplateNamesItWithItsFramesAndPlayType) {
    // The renderers come with the world toolkit.
    screens::ScreenTypes::registerAll();
    FrameAnimationTypes::registerAll();
    const auto made = engine::ObjectTemplate::parse(R"({"name": "spark", "components": [
        {"type": "SpriteRenderer"},
        {"type": "SpriteAnimation", "frameInterval": 0.05, "playType": 2,
         "sprites": ["a", "missing", "b", "c"]}]})",
                                                    "spark")
                          ->instantiate(&sprites);
    const auto animation = made->getComponent<SpriteAnimation>();
    ASSERT_NE(animation, nullptr);
    renderer = made->getComponent<engine::SpriteRenderer>();
    // The loader returned null for the second name. The list closes up to a, b, c, so later
    // indices shift down by one.
    ASSERT_EQ(animation->sprites.size(), 3u) << "the missing one is left out";
    EXPECT_FLOAT_EQ(animation->frameInterval, 0.05f);
    EXPECT_EQ(animation->playType, 2);
    loop.frame(0.001f);
    EXPECT_TRUE(animation->isPlaying()) << "it starts by itself";
    // Two intervals of 0.05 s lead to index 2, which is c in the closed-up list; had the null kept
    // its slot, index 2 would be b.
    loop.frame(0.1f);
    EXPECT_EQ(renderer->sprite, sprites.made.at("c"));
}

} // namespace
} // namespace flow
