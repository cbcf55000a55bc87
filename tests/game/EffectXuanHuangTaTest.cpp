/*
 * Checks a long-standing area effect that looks at the monsters at intervals of 60 steps and gives
 * a slowing buff to the living ones that lack it. The buff comes from a replaceable static
 * factory, which the fixture sets to one that records what it makes, so the tests can count the
 * buffs and read their fields.
 */
#include "battle/effects/EffectXuanHuangTa.h"

#include "tests/game/AreaEffectFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectXuanHuangTaTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        path = addTemplate("xuanhuangta.prefab",
                           R"({"name": "xuanhuangta", "components": [{"type": "EffectXuanHuangTa"}]})");
        EffectXuanHuangTa::makeSlow = [this] {
            auto slow = std::make_shared<WatchedBuff>(EffectXuanHuangTa::kSlowBuff);
            made.push_back(slow);
            return slow;
        };
    }
    void TearDown() override {
        // The factory is static and its lambda holds this fixture, so left in place it would point
        // at a destroyed object in later tests.
        EffectXuanHuangTa::makeSlow = nullptr;
        AreaEffectFixture::TearDown();
    }
    std::shared_ptr<EffectXuanHuangTa> pagoda() {
        return fire<EffectXuanHuangTa>(path, {0, 5, -5}, [](EffectXuanHuangTa& p) {
            p.delayFrame = 0;
            p.TotalFrame(1800);
        });
    }

    std::string path;
    std::vector<std::shared_ptr<WatchedBuff>> made;
};

TEST_F(EffectXuanHuangTaTest, EverySixtyStepsEachMonsterWithoutTheSlowGetsOne) {
    const auto early = monster({1, 0, 1});
    const auto dead = monster({2, 0, 1});
    frame();
    // Killed before the effect is fired but still on the field, so the effect itself has to pass
    // it over.
    dead->isDead = true;
    const auto p = pagoda();
    step(59);
    EXPECT_TRUE(made.empty());
    step();
    ASSERT_EQ(made.size(), 1u) << "the dead one gets none";
    EXPECT_TRUE(early->buffs->hasBuff(EffectXuanHuangTa::kSlowBuff));
    EXPECT_EQ(made[0]->duration, 1800);
    EXPECT_EQ(made[0]->attackIntervalFrame, 1800);
    EXPECT_EQ(made[0]->level, 1);
    EXPECT_EQ(made[0]->self.get(), nullptr);
    EXPECT_EQ(made[0]->target.get(), early);

    // Arrives after the pass at step 60 and is caught by the one at step 120. The first monster's
    // slow lasts 1800 steps, so it still has one then.
    const auto late = monster({3, 0, 1});
    frame();
    step(60);
    ASSERT_EQ(made.size(), 2u) << "the newcomer is caught; the slowed one is not slowed again";
    EXPECT_EQ(made[1]->target.get(), late);
}

TEST_F(EffectXuanHuangTaTest, ThePagodaStandsEighteenHundredSteps) {
    const auto p = pagoda();
    step(1799);
    EXPECT_TRUE(effects().contains(p));
    step();
    EXPECT_FALSE(effects().contains(p));
    monster({1, 0, 1});
    frame();
    // Two full intervals after the end, with a monster waiting, show that no pass runs any more.
    step(120);
    EXPECT_TRUE(made.empty());
}

TEST_F(EffectXuanHuangTaTest, WithoutTheSlowsKindNobodyIsSlowedAndOneLineSaysWhy) {
    EffectXuanHuangTa::makeSlow = nullptr;
    monster({1, 0, 1});
    monster({2, 0, 1});
    frame();
    pagoda();
    tests::LogCapture log;
    step(60);
    // Two monsters lack the slow, but the missing factory is reported once for the pass.
    EXPECT_EQ(log.count("no kind for buff 20003 installed"), 1);
}

} // namespace
} // namespace battle
