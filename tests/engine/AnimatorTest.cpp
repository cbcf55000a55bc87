/*
 * Drives an Animator by hand through addState, Play and advance, and compares what state
 * behaviours are told with the expected text. The fixture makes one game object with an Animator,
 * and every state built by its helper shares one Listener that appends to a common journal. The
 * journal therefore shows the order of callbacks across states and layers as well as their times.
 * It keeps growing through a test unless cleared, so an expected list covers everything since the
 * start or the last clear.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Writes each notification as "state:hook@normalizedTime" and may act on updates.
class Listener final : public StateMachineBehaviour {
public:
    explicit Listener(std::vector<std::string>& journal) : journal(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        write("enter", info, layer);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        write("update", info, layer);
        // The entry is written before the callback runs, so an exit caused by the callback lands
        // after its update in the journal. The check is needed because calling an empty
        // std::function throws.
        if (onUpdate) {
            onUpdate(animator, info);
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        write("exit", info, layer);
    }

    std::function<void(Animator&, const AnimatorStateInfo&)> onUpdate;

private:
    void write(const char* hook, const AnimatorStateInfo& info, int layer) {
        char time[16];
        std::snprintf(time, sizeof time, "%.2f", info.normalizedTime);
        journal.push_back(std::to_string(layer) + "/" + std::string(info.name) + ":" + hook + "@" + time);
    }
    // Held by reference so that several listeners can write into one ordered log; the vector must
    // outlive every call to them.
    std::vector<std::string>& journal;
};

class AnimatorTest : public tests::EngineFixture {
protected:
    AnimatorTest() {
        object = GameObject::create("unit");
        animator = object->addComponent<Animator>();
        listener = std::make_shared<Listener>(journal);
    }

    // The length is what normalized time is measured against: 0.5 s in a state of length 2 is
    // 0.25. An empty clip name is the default for states that need no clip player.
    AnimatorState state(const std::string& name, float length, bool loop = false, std::string clip = {}) {
        return {name, length, loop, std::move(clip), {listener}};
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<Animator> animator;
    std::vector<std::string> journal;
    std::shared_ptr<Listener> listener;
};

TEST_F(AnimatorTest, FirstStateIsEnteredOnTheFirstAdvanceAndTimeFollowsTheSpeed) {
    ASSERT_TRUE(animator->addState(0, state("idle", 2.0f, true)));
    ASSERT_TRUE(animator->addState(0, state("attack", 1.0f)));
    // The state added first is the current one even before it has been entered.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "idle");
    EXPECT_TRUE(journal.empty()) << "nothing is told before the first advance";
    animator->advance(0.5f);
    animator->setSpeed(2.0f);
    animator->advance(0.5f);
    // At speed 1, 0.5 s of 2 s gives 0.25; at speed 2 the same 0.5 s counts as 1 s and adds 0.5,
    // giving 0.75. The new speed applies only to later advances.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"0/idle:enter@0.00", "0/idle:update@0.25", "0/idle:update@0.75"}));
    // A negative speed is clamped to zero, which freezes the state: the full second advanced below
    // leaves 0.75 as it was.
    animator->setSpeed(-3.0f);
    EXPECT_EQ(animator->speed(), 0.0f);
    animator->advance(1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, PlayWithoutStartTimeKeepsARunningStateWithOneRestartsIt) {
    animator->addState(0, state("walk", 1.0f, true));
    animator->addState(0, state("attack", 1.0f));
    animator->advance(0.5f);
    // Drops the enter and update of the first advance, so that only the effects of Play remain.
    journal.clear();
    EXPECT_TRUE(animator->Play("walk"));
    EXPECT_TRUE(journal.empty()) << "the walk goes on";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_TRUE(animator->Play("walk", 0, 0.0f));
    EXPECT_TRUE(animator->Play("attack", 0, 0.25f));
    // Exit and enter are told inside Play itself, with no advance in between. Walk leaves at 0.50,
    // restarts at 0.00 and leaves again at 0.00 because no time passed; attack enters at its given
    // start, 0.25.
    EXPECT_EQ(journal, (std::vector<std::string>{"0/walk:exit@0.50", "0/walk:enter@0.00", "0/walk:exit@0.00",
                                                 "0/attack:enter@0.25"}));
    // A state that does not loop keeps counting past its end.
    animator->advance(1.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreRefusedAndLoggedOnce) {
    tests::LogCapture logs;
    animator->addState(0, state("idle", 1.0f));
    EXPECT_FALSE(animator->Play("fly"));
    EXPECT_FALSE(animator->Play("fly"));
    EXPECT_FALSE(animator->Play("idle", 3));
    // Play returned false both times for "fly", but the repeated refusal adds no second log line.
    EXPECT_EQ(logs.count("no state \"fly\""), 1u);
    EXPECT_EQ(logs.count("no state \"idle\" on layer 3"), 1u);
    // A state of zero length is refused, since normalized time could not be worked out for it, and
    // so is a negative layer. Neither attempt disturbs the current state.
    EXPECT_FALSE(animator->addState(0, state("broken", 0.0f)));
    EXPECT_FALSE(animator->addState(-1, state("broken", 1.0f)));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(AnimatorTest, LayersRunSideBySideAndIntegerParametersStartAtZero) {
    animator->addState(0, state("idle", 1.0f, true));
    animator->addState(1, state("blink", 0.5f, true));
    EXPECT_EQ(animator->layerCount(), 2);
    animator->advance(0.25f);
    // A layer finishes its enter and update before the next layer starts. The same 0.25 s is 0.25
    // of idle but 0.50 of blink, whose length is 0.5.
    EXPECT_EQ(journal, (std::vector<std::string>{"0/idle:enter@0.00", "0/idle:update@0.25",
                                                 "1/blink:enter@0.00", "1/blink:update@0.50"}));
    // Reading a parameter that was never set gives 0 and needs no declaration first.
    EXPECT_EQ(animator->GetInteger("state"), 0);
    animator->SetInteger("state", 3);
    animator->SetInteger("state", 4);
    EXPECT_EQ(animator->GetInteger("state"), 4);
}

TEST_F(AnimatorTest, ABehaviourThatChangesTheStateEndsTheOldStatesNotifications) {
    auto second = std::make_shared<Listener>(journal);
    // Built without the helper to attach two behaviours. Both write the same text, so calls that
    // reach both show up as pairs.
    animator->addState(0, {"attack", 1.0f, false, {}, {listener, second}});
    animator->addState(0, state("idle", 1.0f, true));
    listener->onUpdate = [](Animator& a, const AnimatorStateInfo& info) {
        if (info.normalizedTime >= 0.99f) {
            // Play takes effect at once, in the middle of the update round that called it.
            a.Play("idle");
        }
    };
    animator->advance(0.5f);
    animator->advance(0.5f);
    // The second advance reaches 1.00 and tells the first listener, which switches to idle. Both
    // behaviours still hear the exit, but idle has one listener, so a single enter follows, and
    // idle gets no update within that advance.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"0/attack:enter@0.00", "0/attack:enter@0.00", "0/attack:update@0.50",
                                        "0/attack:update@0.50", "0/attack:update@1.00", "0/attack:exit@1.00",
                                        "0/attack:exit@1.00", "0/idle:enter@0.00"}))
        << "the second behaviour hears no update of the state that was left";
}

TEST_F(AnimatorTest, StatesPlayTheirClipsOnAChildsClipPlayerAtTheAnimatorsSpeed) {
    auto body = GameObject::create("body");
    // The player sits on a child object, so the Animator has to look below its own object to find
    // it.
    body->transform().setParent(&object->transform(), false);
    auto player = body->addComponent<ClipPlayer>();
    auto clips = std::make_shared<ClipSet>();
    for (const auto& [name, length] : {std::pair{"walk", 1.0f}, std::pair{"attack", 0.5f}}) {
        Clip clip;
        clip.name = name;
        clip.duration = length;
        clip.events = {{0.25f, "step"}};
        clips->add(clip);
    }
    player->setClips(clips);
    std::vector<std::string> events;
    player->onEvent = [&](const std::string& clip, const std::string& event) {
        events.push_back(clip + ":" + event);
    };
    animator->addState(0, state("walk", 1.0f, true, "walk"));
    animator->addState(0, state("attack", 0.5f, false, "attack"));
    animator->setSpeed(0.5f);
    animator->advance(1.0f);
    EXPECT_EQ(player->clipName(), "walk");
    EXPECT_TRUE(player->loop());
    // The test never moves the player directly: 1 s at speed 0.5 reaches it through the Animator
    // as 0.5 s.
    EXPECT_FLOAT_EQ(player->time(), 0.5f);
    animator->Play("attack", 0, 0.0f);
    EXPECT_EQ(player->clipName(), "attack");
    EXPECT_FALSE(player->loop());
    // 2 s at speed 0.5 is 1 s, past the 0.5 s attack clip, which does not loop and so stops.
    animator->advance(2.0f);
    EXPECT_FALSE(player->playing());
    // Each clip passes its event at 0.25 once: walk went only from 0 to 0.5, and attack ended
    // without a second round.
    EXPECT_EQ(events, (std::vector<std::string>{"walk:step", "attack:step"}));
}

} // namespace
} // namespace engine
