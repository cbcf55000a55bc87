/*
 * Checks how the healer soldier chooses between fighting and healing, and when its heals arrive. A
 * monster in range comes first; otherwise it looks for the nearest wounded soldier of another
 * kind. A heal is an effect launched by the swing, and the hit points come when that effect's life
 * ends, so the tests count launches and hit points separately.
 */
#include "battle/soldiers/SoldierShuShi.h"

#include "battle/effects/EffectAddHp.h"
#include "battle/soldiers/SoldierZhanShi.h"
#include "data/GameConst.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle {
namespace {

class SoldierShuShiTest : public BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        buildMap();
        healer = soldier<SoldierShuShi>("shushi.prefab", {0, 0, 0});
    }
    std::shared_ptr<SoldierZhanShi> wounded(engine::Vector3 at, double hp = 30) {
        auto s = soldier<SoldierZhanShi>("zhanshi.prefab", at);
        s->setHp(hp);
        return s;
    }

    std::shared_ptr<SoldierShuShi> healer;
};

TEST_F(SoldierShuShiTest, WithNoMonsterItHealsTheNearestWoundedSoldierOfAnotherKind) {
    const auto far = wounded({1.8f, 0, 0});
    const auto near = wounded({-1.2f, 0, 0});
    wounded({0, 0, 2.5f}); // out of reach
    // A healer too, in reach of this one but of no other wounded soldier.
    const auto ownKind = soldier<SoldierShuShi>("shushi.prefab", {0, 0, -1.9f});
    ownKind->setHp(10);
    // The nearest soldier of all, at 0.3, but with nothing to heal it must be passed over for the
    // one at 1.2.
    soldier<SoldierZhanShi>("zhanshi.prefab", {0.3f, 0, 0}); // at full health
    EXPECT_EQ(healer->FindTarget(), near);
    EXPECT_TRUE(healer->addHp);
    // The swing launches at step 11 and that step already counts for the effect, hence the minus
    // one. It is just long enough for the first heal to land.
    step(11 + EffectAddHp::kHealFrames - 1);
    EXPECT_GT(near->hp(), 30) << "healed by its first swing's effect";
    EXPECT_EQ(far->hp(), 30);
    EXPECT_EQ(ownKind->hp(), 10) << "never its own kind";
}

TEST_F(SoldierShuShiTest, AHealNeverLiftsPastTheMostAndEndsTheSwingSoItComesEvery11Steps) {
    const auto patient = wounded({1, 0, 0}, 10);
    stepWatchingEffects(34);
    EXPECT_EQ(launches, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(patient->hp(), 10) << "the heal's effect gives the hit points, not the healer";
    // Launched at step 11, the heal's effect counts that step as the first of its life.
    step(11 + EffectAddHp::kHealFrames - 2 - steps);
    EXPECT_EQ(patient->hp(), 10) << "not before the effect's life is up";
    step();
    // A range, since the amount is not fixed: 25 to 62.5 hit points in all, which stays below the
    // soldier's full 80 and so is not cut short.
    EXPECT_GE(patient->hp(), 10 + 20 * 0.75);
    EXPECT_LE(patient->hp(), 10 + 35 * 1.5);

    // One hit point is missing, so an unlimited heal would overshoot clearly.
    patient->setHp(patient->maxHp - 1);
    step(2 * EffectAddHp::kHealFrames);
    EXPECT_EQ(patient->hp(), patient->maxHp) << "heals under way stop at the most";
}

TEST_F(SoldierShuShiTest, AMonsterInRangeComesBeforeAnyHeal) {
    // The patient is at 0.5 and the monster at 1.5, so distance alone would have chosen the
    // patient.
    const auto patient = wounded({0.5f, 0, 0});
    const auto m = unit<FakeEnemy>("monster", {1.5f, 0, 0});
    m->maxHp = 1000;
    m->setHp(1000);
    level->AddEnemy(m);
    EXPECT_EQ(healer->FindTarget(), m);
    EXPECT_FALSE(healer->addHp);
    step(60);
    EXPECT_EQ(patient->hp(), 30) << "nobody healed";
}

} // namespace
} // namespace battle
