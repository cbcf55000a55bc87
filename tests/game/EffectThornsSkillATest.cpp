/*
 * Checks a thrown thorn that carries a skill's strike: its arrival runs a callback that makes the
 * skill hit, while the thorn itself does no damage. SetUp builds the thrower, then the skill that
 * belongs to it, then the target. A helper takes a thorn from the pool, ties it to those three and
 * launches it. The tests cover arrival by time and by distance, the events that cancel a strike,
 * and reuse from the pool.
 */
#include "battle/effects/EffectThornsSkillA.h"

#include "battle/effects/EffectLauncher.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

const std::string kPath = "assets/gamelogic/res/prefab/effect/towerEffect/thorns.prefab";

class EffectThornsSkillATest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::parse(
                       R"({"name": "thorns", "components": [{"type": "EffectThornsSkillA", "speed": 1}]})",
                       path)
                ->instantiate(nullptr);
        });
        startBattle();
        thrower = unit<FakeTower>("thorns tower");
        level->AddTower(thrower);
        // The thrower must exist first: the skill is constructed with it and then added to its
        // list.
        skill = std::make_shared<WatchedSkill>(kSkill, 0, thrower);
        thrower->skills->AddSkill(skill);
        target = monster({2.5f, 0, 0});
        frame();
        step();
    }

    // What a thorn skill does for one target: a thorn from the tower whose arrival is the skill's
    // strike.
    std::shared_ptr<EffectThornsSkillA> throwThorn(engine::Vector3 from = {0, 0.5f, 0}) {
        auto thorn = EffectLauncher::take<EffectThornsSkillA>(kPath, from);
        EXPECT_NE(thorn, nullptr);
        if (thorn) {
            thorn->delayFrame = 0;
            thorn->path = kPath;
            thorn->self = thrower;
            thorn->target = target;
            // The callback is made by the skill instead of being a plain lambda, so it can go dead
            // with the skill: once the skill has finished, no hit is recorded.
            thorn->attackCallBack = skill->callback(&WatchedSkill::hit);
            EffectLauncher::launch(thorn, level->battle());
        }
        return thorn;
    }

public:
    // The cases of the tests reach these through the fixture.
    std::shared_ptr<FakeTower> thrower;
    std::shared_ptr<WatchedSkill> skill;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(EffectThornsSkillATest, TheSkillStrikesWhenTheThornArrivesAndTheThornDealsNothing) {
    struct Case {
        const char* name;
        float x;
        int totalFrame;
        int arrivesAt;
    };
    // From x = 0 at a speed of 1: by time after the flight fixed at Play, or by distance.
    const Case cases[] = {{"by time", 2.5f, 2, 2}, {"by distance, nearer than the speed", 0.6f, 0, 1}};
    // The flight time is distance over speed, cut to a whole number. 2.5 gives 2, so the strike
    // falls at step 2 although half a unit is left. 0.6 gives 0, which sets no time limit, and the
    // first step of length 1 already reaches the target.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target = monster({c.x, 0, 0});
        step();
        // The cases share one skill, so hits of the case before are dropped.
        skill->hits.clear();
        auto thorn = throwThorn();
        EXPECT_EQ(thorn->TotalFrame(), c.totalFrame);
        // Stops one step short of the arrival: one step for the first case, none for the second.
        for (int i = 1; i < c.arrivesAt; ++i) {
            step();
        }
        EXPECT_TRUE(skill->hits.empty());
        step();
        ASSERT_EQ(skill->hits.size(), 1u);
        EXPECT_EQ(skill->hits[0], target);
        EXPECT_EQ(target->damages, 0) << "the skill's strike does the harm";
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectThornsSkillATest, ATargetThatRunsAwayIsStruckWhenTheFlightTimeIsUp) {
    auto thorn = throwThorn();
    // The target jumps from 2.5 to 9 after the launch, but the flight time stays at 2. Two steps
    // at a speed of 1 carry the thorn about 2 units, so it strikes far from the target.
    target->transform().setPosition({9, 0.5f, 0});
    step();
    EXPECT_TRUE(skill->hits.empty());
    step();
    EXPECT_EQ(skill->hits.size(), 1u);
    EXPECT_LT(thorn->transform().position().x, 3.0f);
}

TEST_F(EffectThornsSkillATest, NoStrikeWhenTheTargetTheTowerOrTheSkillIsGoneMidFlight) {
    struct Case {
        const char* name;
        std::function<void(EffectThornsSkillATest&)> end;
    };
    // Target and tower are each ended in two ways, by a change of state and by destroying the
    // component, because the thorn must notice both.
    const Case cases[] = {
        {"target killed",
         [](EffectThornsSkillATest& t) {
             t.target->isDead = true;
         }},
        {"target destroyed",
         [](EffectThornsSkillATest& t) {
             engine::Component::destroy(t.target->shared_from_this());
         }},
        {"tower sold",
         [](EffectThornsSkillATest& t) {
             t.thrower->SetDead();
         }},
        {"tower destroyed",
         [](EffectThornsSkillATest& t) {
             engine::Component::destroy(t.thrower->shared_from_this());
         }},
        {"skill finished",
         [](EffectThornsSkillATest& t) {
             t.skill->Finish();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole set is built anew, since the case before has left a dead or destroyed unit or
        // a finished skill behind.
        thrower = unit<FakeTower>("thorns tower");
        level->AddTower(thrower);
        auto strike = std::make_shared<WatchedSkill>(kSkill, 0, thrower);
        thrower->skills->AddSkill(strike);
        skill = strike;
        target = monster({2.5f, 0, 0});
        frame();
        step();
        throwThorn();
        // The flight takes 2 steps, so one step here puts the ending in the middle of it.
        step();
        c.end(*this);
        frame();
        // Three steps run past the moment the strike was due, and the thorn must have left the
        // running effects as well.
        step(3);
        EXPECT_TRUE(strike->hits.empty());
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectThornsSkillATest, APooledThornStartsFromItsTemplate) {
    auto thorn = throwThorn();
    // A leftover 0.1 would make the next flight about 25 steps long instead of 2.
    thorn->speed = 0.1f;
    target->isDead = true;
    step();
    ASSERT_EQ(library::EffectPool::pooledCount(kPath), 1u);
    EXPECT_FALSE(thorn->attackCallBack) << "a pooled thorn holds no callback";
    target = monster({2.5f, 0, 0});
    step();
    auto again = throwThorn();
    EXPECT_EQ(again, thorn);
    EXPECT_FLOAT_EQ(again->speed, 1);
    EXPECT_EQ(again->TotalFrame(), 2);
}

TEST_F(EffectThornsSkillATest, ASpeedThatGivesNoFlightTimeIsLoggedAndOnlyArrivalEndsIt) {
    tests::LogCapture log;
    library::EffectPool::setTemplateSource([](const std::string& path) {
        return engine::ObjectTemplate::parse(
                   R"({"name": "thorns", "components": [{"type": "EffectThornsSkillA", "speed": 0}]})", path)
            ->instantiate(nullptr);
    });
    // Emptied after the source is swapped, so that the next thorn is built from the template with
    // speed 0.
    library::EffectPool::clear();
    auto thorn = throwThorn();
    // A speed of 0 leaves no time to compute, so the total stays 0 and distance alone could end
    // the flight; the thorn does not move, so that never happens either.
    EXPECT_EQ(thorn->TotalFrame(), 0);
    EXPECT_TRUE(log.contains("gives no flight time"));
    step(20);
    EXPECT_TRUE(skill->hits.empty());
    EXPECT_EQ(thorn->transform().position(), engine::Vector3(0, 0.5f, 0)) << "it holds its place";
    // Nothing else ends this thorn, so the test takes it out by hand.
    effects().removeEffect(thorn);
}

} // namespace
} // namespace battle
