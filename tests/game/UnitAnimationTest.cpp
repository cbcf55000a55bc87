/*
 * Drives unit animations by hand and checks which clip or state is current, where its time stands
 * and how the unit reacts. One clip set is shared by the units that skeletal() builds, whose
 * adapter works a ClipPlayer on a child object; the Animator tests add their own states instead.
 * Time moves when a test calls OnFrameUpdate on an adapter or a unit, or advances a player or
 * animator directly, so expected times are counts of steps. Clip events run the other way, from
 * the player back into the unit.
 */
#include "battle/units/UnitAnimation.h"

#include "battle/units/AttackBehaviour.h"
#include "battle/units/EmptyUnitAnimation.h"
#include "battle/units/HeroAnimation.h"
#include "battle/units/SoldierAnimation.h"
#include "data/GameConst.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

using data::GameConst;

class UnitAnimationTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        // The step counts in the tests rest on these lengths: "hit" at 0.2 s is six steps of 1/30
        // s, and the attack event at 0.1 s is passed within four steps. The set holds no "skill2",
        // which the hero test needs for its missing-clip case.
        for (const auto& [name, seconds] : std::vector<std::pair<std::string, float>>{{"idle", 1.0f},
                                                                                      {"walk", 1.0f},
                                                                                      {"attack", 0.5f},
                                                                                      {"hit", 0.2f},
                                                                                      {"die", 1.0f},
                                                                                      {"skill12", 0.5f}}) {
            engine::Clip clip;
            clip.name = name;
            clip.duration = seconds;
            if (name == "attack") {
                clip.events = {{0.1f, "realAttackTarget"}};
            }
            clips->add(clip);
        }
    }

    // A unit of kind T whose adapter A drives a clip player on the child "body".
    template <class T, class A>
    std::shared_ptr<T> skeletal(const std::string& name, engine::Vector3 at = {}) {
        // Built from the inside out: the player and its clips are on the child before the adapter
        // is added, and the adapter is there before the unit, so a component that looks for its
        // partner when added can find it.
        auto object = engine::GameObject::create(name);
        object->transform().setPosition(at);
        auto body = engine::GameObject::create("body");
        body->transform().setParent(&object->transform(), false);
        body->addComponent<engine::ClipPlayer>()->setClips(clips);
        object->addComponent<A>();
        auto made = object->addComponent<T>();
        made->currentLevel = level;
        made->maxHp = 100;
        made->setHp(100);
        return made;
    }
    static std::shared_ptr<engine::ClipPlayer> player(const GameEntity& unit) {
        // The search goes through the children because the player sits on "body", not on the
        // unit's own object.
        return unit.gameObject().getComponentInChildren<engine::ClipPlayer>(true);
    }

    std::shared_ptr<engine::ClipSet> clips = std::make_shared<engine::ClipSet>();
};

// Each row after the first starts while the previous row's clip is current, so the check for time
// 0 shows that a switch begins the new clip at its start.
TEST_F(UnitAnimationTest, SkeletalAdapterPlaysNamedClipsLoopingOrOnce) {
    auto soldier = skeletal<FakeSoldier, SoldierAnimation>("soldier");
    auto adapter = soldier->getComponent<SoldierAnimation>();
    const auto clipsOf = player(*soldier);
    struct Case {
        const char* name;
        std::function<void()> play;
        std::string clip;
        bool loop;
    };
    // The last row plays the clip that playRun loops, but without looping: the flag comes from the
    // method called, not from the clip. In the skill row the number is joined to the word, so 12
    // selects "skill12".
    const Case cases[] = {
        {"idle", [&] { adapter->playIdle(); }, "idle", true},
        {"walk", [&] { adapter->playRun(); }, "walk", true},
        {"attack", [&] { adapter->playAttack(); }, "attack", false},
        {"hit", [&] { adapter->playHit(); }, "hit", false},
        {"death", [&] { adapter->playDead(); }, "die", false},
        {"skill 12", [&] { adapter->playSkillNum(12); }, "skill12", false},
        {"an action keeps the looping flag", [&] { adapter->playAction("walk", 3, 5); }, "walk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play();
        EXPECT_EQ(clipsOf->clipName(), c.clip);
        EXPECT_EQ(clipsOf->loop(), c.loop);
        EXPECT_EQ(clipsOf->time(), 0.0f);
    }
    // With a target rate of 30, 0.5 gives 30 * 0.5 = 15. The Animator adapter tested further down
    // hands its value on unscaled.
    adapter->playSpeed(0.5f);
    EXPECT_EQ(clipsOf->timeScale(), 15.0f) << "the target frame rate times the value";
}

// A unit may ask for its walk on every step. If each request restarted the clip, its time would
// drop back to 0 and the legs would freeze on the first pose; here ten steps add up to ten step
// lengths.
TEST_F(UnitAnimationTest, AHeroToldToWalkEveryStepKeepsOneWalk) {
    auto hero = skeletal<FakeHero, HeroAnimation>("hero");
    auto adapter = hero->getComponent<HeroAnimation>();
    adapter->playRun();
    for (int step = 0; step < 10; ++step) {
        adapter->OnFrameUpdate();
        adapter->playRun();
    }
    EXPECT_EQ(player(*hero)->clipName(), "walk");
    EXPECT_NEAR(player(*hero)->time(), 10 * UnitAnimation::kStepSeconds, 1e-5f);
    adapter->playSkill2();
    EXPECT_EQ(player(*hero)->clipName(), "walk") << "no clip \"skill2\": logged, nothing changes";
    // Going through another clip ends the walk, so the next playRun is a real start and the time
    // is 0 again.
    adapter->playIdle();
    adapter->playRun();
    EXPECT_EQ(player(*hero)->time(), 0.0f);
}

TEST_F(UnitAnimationTest, SkeletalAdapterWithoutAClipPlayerLogsOnceAndPlaysNothing) {
    tests::LogCapture logs;
    auto soldier = unit<FakeSoldier>("soldier", {}, false);
    // The bare object has neither a player nor a child that could hold one. The five calls and the
    // progress query below each need it, yet the message is counted once, so a unit set up this
    // way does not flood the log.
    auto object = engine::GameObject::create("bare");
    auto adapter = object->addComponent<SoldierAnimation>();
    adapter->playIdle();
    adapter->playAttack();
    adapter->playSkill1();
    adapter->playSpeed(2);
    adapter->OnFrameUpdate();
    EXPECT_EQ(adapter->actionProgress("hit"), UnitAnimation::ActionProgress::NoClip);
    EXPECT_EQ(logs.count("needs a ClipPlayer"), 1u);
}

TEST_F(UnitAnimationTest, HitStateReturnsToIdleWhenItsClipEnds) {
    auto monster = skeletal<FakeEnemy, Unit2DAnimation>("monster");
    frame();
    // The hit is flagged first and the damage dealt second; after both, the monster is in its hit
    // state with the clip running.
    monster->setIsHit();
    monster->SetDamage(10, GameConst::P_DAMAGE, 0);
    EXPECT_EQ(monster->currentState(), GameConst::EntityState_Hit);
    EXPECT_EQ(player(*monster)->clipName(), "hit");
    // 0.2 s of clip: six steps of 1/30 s.
    int steps = 0;
    // The bound of 30 ends the loop if the state never changes, so a failure shows as a wrong
    // count and not as a hang.
    while (monster->currentState() == GameConst::EntityState_Hit && steps < 30) {
        monster->OnFrameUpdate();
        ++steps;
    }
    EXPECT_EQ(monster->currentState(), GameConst::EntityState_Idel);
    EXPECT_EQ(steps, 7) << "six steps play the clip; the seventh sees it ended";
    EXPECT_EQ(player(*monster)->clipName(), "idle");
}

TEST_F(UnitAnimationTest, ClipEventsCallIntoTheUnitDuringItsSteps) {
    auto soldier = skeletal<FakeSoldier, SoldierAnimation>("soldier");
    auto monster = fighter<FakeEnemy>("monster", {0.5f, 0.5f, 0});
    soldier->opponent = monster;
    soldier->attackInterval = 300; // the cycle's own hit comes late; the clip's event hits first
    soldier->attackRange = 1.0f;
    // Equal limits leave no room for a random roll: one hit takes exactly 7, which is the step
    // from 1000 to the 993 expected below.
    soldier->minAttack = 7;
    soldier->maxAttack = 7;
    frame();
    soldier->OnFrameUpdate(); // idle: finds the monster in reach and attacks
    ASSERT_EQ(soldier->currentState(), GameConst::EntityState_Attack);
    // Four steps come to about 0.133 s, past the event at 0.1 s but well short of the clip's end
    // at 0.5 s, so the event fires once.
    for (int step = 0; step < 4; ++step) {
        soldier->OnFrameUpdate();
    }
    EXPECT_EQ(monster->damages, 1) << "the attack clip's \"realAttackTarget\" at 0.1 s";
    EXPECT_DOUBLE_EQ(monster->hp(), 993);
    const auto legs = player(*soldier);
    soldier->SetDead();
    // The clip is played and advanced on the player itself, past 0.1 s again, so the event does
    // fire; the count staying at 1 shows that the unit turned it down.
    legs->play("attack", false);
    legs->advance(0.2f);
    EXPECT_EQ(monster->damages, 1) << "a dead unit ignores its clips' events";
}

TEST_F(UnitAnimationTest, AnimatorAdapterPlaysStatesAndTakesOrAddsItsAnimator) {
    auto object = engine::GameObject::create("unit");
    auto adapter = object->addComponent<UnitAnimation>();
    auto animator = object->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << "added when the object had none";
    for (const char* state : {"idle", "walk", "attack"}) {
        // Each state lasts 1 s, so normalized time equals seconds. Only "attack" does not loop,
        // which lets it reach an end.
        animator->addState(0, {state, 1.0f, std::string(state) != "attack", {}, {}});
    }
    adapter->playRun();
    adapter->OnFrameUpdate();
    // A repeated walk request is ignored while the walk runs, but a repeated attack starts over,
    // as the two time checks below show.
    adapter->playRun();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, UnitAnimation::kStepSeconds, 1e-6f);
    adapter->playAttack();
    adapter->OnFrameUpdate();
    adapter->playAttack();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "each swing from its start";
    EXPECT_EQ(adapter->actionProgress("attack"), UnitAnimation::ActionProgress::Playing);
    // 31 steps are about 1.03 s, just past the 1 s state, so its progress turns from Playing to
    // Done. A name with no state gives NoClip instead.
    for (int i = 0; i < 31; ++i) {
        adapter->OnFrameUpdate();
    }
    EXPECT_EQ(adapter->actionProgress("attack"), UnitAnimation::ActionProgress::Done);
    EXPECT_EQ(adapter->actionProgress("hit"), UnitAnimation::ActionProgress::NoClip);
    adapter->playSpeed(2.0f);
    EXPECT_EQ(animator->speed(), 2.0f);

    auto owned = engine::GameObject::create("unit with animator");
    auto own = owned->addComponent<engine::Animator>();
    // An Animator already on the object is used as it is; a second one would leave the adapter and
    // other code driving different animators.
    owned->addComponent<UnitAnimation>();
    EXPECT_EQ(owned->getComponents<engine::Animator>().size(), 1u);

    // The empty adapter accepts the same calls but neither plays anything nor adds an Animator to
    // its object.
    auto empty = engine::GameObject::create("empty")->addComponent<EmptyUnitAnimation>();
    empty->playIdle();
    empty->playAction("attack", 0, 0);
    empty->playSpeed(3);
    EXPECT_EQ(empty->getComponent<engine::Animator>(), nullptr);
}

TEST_F(UnitAnimationTest, AttackBehaviourResetsTheStateParameterFromNinetyNinePercentOn) {
    auto object = engine::GameObject::create("unit");
    auto animator = object->addComponent<engine::Animator>();
    // The behaviour hangs on the state itself, so it is run by the animator's updates, with no
    // adapter or unit involved.
    animator->addState(0, {"attack", 1.0f, false, {}, {std::make_shared<AttackBehaviour>()}});
    animator->SetInteger("state", 2);
    animator->advance(0.98f);
    EXPECT_EQ(animator->GetInteger("state"), 2);
    animator->advance(0.01f);
    EXPECT_EQ(animator->GetInteger("state"), 0);
    // Setting the parameter again after the reset shows that the reset is not a single event: the
    // next update, now past the end of the state, clears it once more.
    animator->SetInteger("state", 2);
    animator->advance(0.5f);
    EXPECT_EQ(animator->GetInteger("state"), 0) << "and on every later update of the state";
}

} // namespace
} // namespace battle
