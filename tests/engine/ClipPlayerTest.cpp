/*
 * Checks how a clip player moves through time: which events and completions it fires and in what
 * order, how loops and queued clips use up a step, and how the pose reaches the object's transform
 * and sprite renderer. Tests drive the player with advance() and run engine frames with step(), so
 * they can tell what happens inside an advance from what needs a frame. The callbacks append to
 * one log, which makes the order between events and completions visible. The step lengths are
 * mostly exact binary fractions, so times are compared without a tolerance.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/ClipSet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gives a clip without any key tracks; tests that need frames, tint, offset or scale fill them in
// on the returned value before adding it to a set.
Clip clip(std::string name, float duration, std::vector<ClipEvent> events = {}) {
    Clip c;
    c.name = std::move(name);
    c.duration = duration;
    c.events = std::move(events);
    return c;
}

class ClipPlayerTest : public tests::EngineFixture {
protected:
    ClipPlayerTest() {
        auto set = std::make_shared<ClipSet>();
        // Events sit on the very start and the very end as well as in the middle, so the tests can
        // see on which side of a step or a wrap a boundary event fires.
        set->add(clip("attack", 1.0f, {{0.0f, "swing"}, {0.5f, "hit"}, {1.0f, "recover"}}));
        set->add(clip("walk", 1.0f, {{0.0f, "left"}, {0.5f, "right"}, {1.0f, "end"}}));
        set->add(clip("idle", 2.0f, {{0.0f, "breathe"}}));
        clips = set;
        player = GameObject::create("monster")->addComponent<ClipPlayer>();
        player->setClips(clips);
        player->onEvent = [this](const std::string& c, const std::string& e) {
            log.push_back(c + ":" + e);
        };
        player->onComplete = [this](const std::string& c) {
            log.push_back(c + " done");
        };
    }

    std::shared_ptr<const ClipSet> clips;
    std::shared_ptr<ClipPlayer> player;
    // Events as "clip:event" and completions as "clip done", in the order they fired.
    std::vector<std::string> log;
};

TEST_F(ClipPlayerTest, OncePlayFiresEachEventOnceThenCompletesOnce) {
    ASSERT_TRUE(player->play("attack", false));
    player->setTimeScale(2.0f);
    // The time scale doubles the step to 0.25 of clip time, which covers the event at 0 but not
    // the one at 0.5.
    player->advance(0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack:swing"}));
    EXPECT_EQ(player->time(), 0.25f);
    player->advance(0.125f); // reaches 0.5: "hit" waits for the next step
    player->advance(0.5f);   // far past the end
    // The clip has already ended, so this step must add nothing to the log, and the time stays at
    // the duration of 1 instead of running on.
    player->advance(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack:swing", "attack:hit", "attack:recover", "attack done"}));
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->time(), 1.0f);
    EXPECT_EQ(player->clipName(), "attack");
}

TEST_F(ClipPlayerTest, LoopFiresAcrossTheWrapAndOncePerPass) {
    player->play("walk", true);
    player->advance(0.75f);
    log.clear();
    // The end event belongs to the old pass and comes before its completion; the event at 0
    // belongs to the new pass and comes after it.
    player->advance(0.5f); // 0.75 -> wrap -> 0.25
    EXPECT_EQ(log, (std::vector<std::string>{"walk:end", "walk done", "walk:left"}));
    EXPECT_EQ(player->time(), 0.25f);
    log.clear();
    // Starting at 0.25, the step crosses 0.5, 1, 0, 0.5, 1 and 0 and stops at 0.25 again. No event
    // is skipped or merged although the step is longer than the clip.
    player->advance(2.0f); // two whole passes in one step
    EXPECT_EQ(log, (std::vector<std::string>{"walk:right", "walk:end", "walk done", "walk:left", "walk:right",
                                             "walk:end", "walk done", "walk:left"}));
    EXPECT_TRUE(player->playing());
}

TEST_F(ClipPlayerTest, QueuedClipTakesOverWithTheRestOfTheStep) {
    player->play("attack", false);
    player->queue("idle", true);
    // "attack" uses 1.0 of the step and the remaining 0.25 goes to "idle", so its event at 0 fires
    // within the same advance and its time ends at 0.25.
    player->advance(1.25f);
    EXPECT_EQ(player->clipName(), "idle");
    EXPECT_EQ(player->time(), 0.25f);
    EXPECT_TRUE(player->loop());
    EXPECT_EQ(log.back(), "idle:breathe");
    player->stop();
    player->queue("walk", false); // nothing playing: starts at once
    EXPECT_EQ(player->clipName(), "walk");
    EXPECT_TRUE(player->playing());
}

TEST_F(ClipPlayerTest, CallbackThatSwitchesClipsEndsTheStep) {
    player->onEvent = [this](const std::string&, const std::string& e) {
        log.push_back(e);
        if (e == "hit") {
            // Switching clips and destroying the object both happen while advance() is still
            // walking the events of "attack". Neither "recover" nor the completion may follow, and
            // the 2.5 left of the step is dropped, not given to "idle", whose time stays 0. The
            // fixture's own handle keeps the player readable afterwards.
            player->play("idle", true);
            GameObject::destroy(player->gameObjectPtr());
        }
    };
    player->play("attack", false);
    player->advance(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"swing", "hit"}));
    EXPECT_EQ(player->clipName(), "idle");
    EXPECT_EQ(player->time(), 0.0f);
}

TEST_F(ClipPlayerTest, ACallbackThatSwapsTheSetKeepsTheClipItCameFromUntilItReturns) {
    // The player holds the only handle on the set: a swap inside a callback would free the clip
    // being walked, and the name the callback was given, unless the set is held across it.
    struct Case {
        const char* name;
        bool onCompletion;
    };
    const Case cases[] = {{"an event", false}, {"the completion", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto own = std::make_shared<ClipSet>();
        own->add(clip("attack", 1.0f, {{0.5f, "hit"}}));
        // A weak pointer sees whether the set is still alive without keeping it so; the move below
        // then leaves the player as the only owner.
        const std::weak_ptr<const ClipSet> watched = own;
        player->setClips(std::move(own));
        bool heldAcross = false;
        const auto swap = [&](const std::string& clipName) {
            player->setClips(clips);
            // The test for expiry comes first, since the name may live inside the old set and must
            // not be read once that set is gone.
            heldAcross = !watched.expired() && clipName == "attack";
        };
        // Both callbacks are cleared for each case, so only the one under test runs. The ones from
        // the case before refer to locals of that pass, which no longer exist.
        player->onEvent = nullptr;
        player->onComplete = nullptr;
        if (c.onCompletion) {
            player->onComplete = swap;
        } else {
            player->onEvent = [&](const std::string& clipName, const std::string&) {
                swap(clipName);
            };
        }
        player->play("attack", false);
        player->advance(2.0f);
        EXPECT_TRUE(heldAcross);
        // The hold lasts only as long as the advance: once it has returned, the replaced set is
        // freed.
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(player->clipName(), "");
    }
}

TEST_F(ClipPlayerTest, MissingClipIsLoggedOncePerSetAndIgnored) {
    tests::LogCapture capture;
    auto other = GameObject::create("monster2")->addComponent<ClipPlayer>();
    other->setClips(clips);
    player->play("walk", true);
    player->advance(0.25f);
    EXPECT_FALSE(player->play("skill12", false));
    EXPECT_FALSE(player->queue("skill12", false));
    EXPECT_FALSE(other->play("skill12"));
    // Three refused requests on two players give one message, because the players share a set and
    // the missing name is remembered for the set, not for each player.
    EXPECT_EQ(capture.count("skill12"), 1u);
    // A refused request must leave the running clip untouched, including its loop flag, even
    // though the request asked for no loop.
    EXPECT_EQ(player->clipName(), "walk");
    EXPECT_EQ(player->time(), 0.25f);
    EXPECT_TRUE(player->loop());
}

TEST_F(ClipPlayerTest, PoseIsShownOnTheSpriteRendererOfItsObjectAfterEachFrame) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    const auto left = std::make_shared<Sprite>(texture, Rect(0, 0, 1, 1));
    const auto right = std::make_shared<Sprite>(texture, Rect(1, 0, 1, 1));
    auto walker = GameObject::create("walker");
    auto renderer = walker->addComponent<SpriteRenderer>();
    auto legs = walker->addComponent<ClipPlayer>();
    auto set = std::make_shared<ClipSet>();
    Clip walk = clip("walk", 1.0f);
    // The last frame's name has no entry in the sprites given below, so reaching it at 0.75 finds
    // no picture.
    walk.frames = {{0.0f, "left"}, {0.5f, "right"}, {0.75f, "unknown"}};
    walk.tint = {{0.0f, Color(1, 0.5f, 0.5f, 1)}};
    set->add(walk);
    legs->setClips(set);
    legs->setSprites({{"left", left}, {"right", right}});
    legs->play("walk", true);
    step();
    EXPECT_EQ(renderer->sprite, left);
    EXPECT_EQ(renderer->color, Color(1, 0.5f, 0.5f, 1));
    legs->advance(0.5f);
    step();
    EXPECT_EQ(renderer->sprite, right);
    // The time goes from 0.5 to about 0.8, past the key at 0.75.
    legs->advance(0.3f);
    step();
    EXPECT_EQ(renderer->sprite, right) << "a frame without a picture keeps the last one";
}

// The pose reaches the renderer as it changes, not each frame: pictures given after the start
// hook show at once, and so does a step's pose, however many steps a frame holds.
TEST_F(ClipPlayerTest, PoseIsShownAsItChangesWithoutWaitingForAFrame) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    const auto left = std::make_shared<Sprite>(texture, Rect(0, 0, 1, 1));
    const auto right = std::make_shared<Sprite>(texture, Rect(1, 0, 1, 1));
    auto walker = GameObject::create("walker");
    auto renderer = walker->addComponent<SpriteRenderer>();
    auto legs = walker->addComponent<ClipPlayer>();
    auto set = std::make_shared<ClipSet>();
    Clip walk = clip("walk", 1.0f);
    walk.frames = {{0.0f, "left"}, {0.5f, "right"}};
    set->add(walk);
    legs->setClips(set);
    legs->play("walk", true);
    step();
    EXPECT_EQ(renderer->sprite, nullptr) << "no pictures yet";
    // The clip is already playing here, so the frame it is on has to be looked up again as soon as
    // the pictures arrive.
    legs->setSprites({{"left", left}, {"right", right}});
    EXPECT_EQ(renderer->sprite, left);
    legs->advance(0.5f);
    EXPECT_EQ(renderer->sprite, right);
    // Playing the clip that is already running starts it over, so the time goes from 0.5 back to 0
    // and no advance is needed to show it.
    legs->play("walk");
    EXPECT_EQ(renderer->sprite, left) << "a new pass starts on its first frame";
    legs->setSprites({{"left", right}});
    EXPECT_EQ(renderer->sprite, right) << "a new picture for the frame shown";
}

TEST_F(ClipPlayerTest, AClipThatMovesItsObjectPosesItFromRestAndTheNextClipPutsItBack) {
    auto body = GameObject::create("body");
    body->transform().setLocalPosition({1, 0, 2});
    body->transform().setLocalScale({2, 2, 1});
    auto tinted = body->addComponent<SpriteRenderer>();
    auto legs = body->addComponent<ClipPlayer>();
    auto set = std::make_shared<ClipSet>();
    Clip walk = clip("walk", 1.0f);
    walk.offset = {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 0.5f}}};
    walk.scale = {{0.0f, {1, 0.5f, 1}}};
    set->add(walk);
    // This clip has no offset or scale of its own to overwrite what "walk" left behind, so the
    // return to rest has to come from the player.
    Clip hit = clip("hit", 1.0f);
    hit.tint = {{0.0f, Color(1, 0, 0, 1)}};
    set->add(hit);
    legs->setClips(set);
    legs->play("walk", true);
    step();
    legs->advance(0.5f);
    step();
    // The offset is added to the rest position: halfway between 0 and 0.5 is 0.25, so z is 2 +
    // 0.25. The scale multiplies the rest scale: y is 2 * 0.5 = 1.
    EXPECT_EQ(body->transform().localPosition(), Vector3(1, 0, 2.25f));
    EXPECT_EQ(body->transform().localScale(), Vector3(2, 1, 1));
    legs->play("hit", false);
    step();
    EXPECT_EQ(body->transform().localPosition(), Vector3(1, 0, 2)) << "back at rest";
    EXPECT_EQ(body->transform().localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(tinted->color, Color(1, 0, 0, 1)) << "tinted without any frames";
    body->transform().setLocalPosition({5, 0, 5});
    step();
    EXPECT_EQ(body->transform().localPosition(), Vector3(5, 0, 5)) << "a clip without moves leaves it alone";
}

TEST_F(ClipPlayerTest, AnAdvancePosesTheObjectAtOnceWhateverFramesAreDrawn) {
    // A unit's logic step reads its body's place (its hit point) right after the advance, and
    // a frame may hold several steps or none.
    auto body = GameObject::create("body");
    body->transform().setLocalPosition({1, 0, 2});
    auto legs = body->addComponent<ClipPlayer>();
    auto set = std::make_shared<ClipSet>();
    Clip walk = clip("walk", 1.0f);
    walk.offset = {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 1}}};
    set->add(walk);
    legs->setClips(set);
    legs->play("walk", true);
    legs->advance(0.25f);
    EXPECT_EQ(body->transform().localPosition(), Vector3(1, 0, 2.25f)) << "before its start hook ran";
    // Each pose is worked out from the rest position and not from the last pose: z is 2 + 0.5 =
    // 2.5. Adding to the last pose would give 2.75.
    legs->advance(0.25f);
    EXPECT_EQ(body->transform().localPosition(), Vector3(1, 0, 2.5f));
    step();
    EXPECT_EQ(body->transform().localPosition(), Vector3(1, 0, 2.5f)) << "the frame keeps the step's pose";
}

} // namespace
} // namespace engine
