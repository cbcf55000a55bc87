#include "battle/soldiers/SoldierShuShi.h"

#include "battle/soldiers/SoldierEffects.h"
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
    soldier<SoldierZhanShi>("zhanshi.prefab", {0.3f, 0, 0}); // at full health
    EXPECT_EQ(healer->FindTarget(), near);
    EXPECT_TRUE(healer->addHp);
    step(11);
    EXPECT_GT(near->hp(), 30) << "healed at the end of its swing";
    EXPECT_EQ(far->hp(), 30);
    EXPECT_EQ(ownKind->hp(), 10) << "never its own kind";
}

TEST_F(SoldierShuShiTest, AHealNeverLiftsPastTheMostAndEndsTheSwingSoItComesEvery11Steps) {
    const auto patient = wounded({1, 0, 0}, 10);
    std::vector<SoldierEffectOrder> heals;
    std::vector<int> at;
    SoldierEffects::add(SoldierShuShi::kHealPath, [&](const SoldierEffectOrder& order) {
        heals.push_back(order);
        at.push_back(steps);
        return true;
    });
    step(34);
    EXPECT_EQ(at, (std::vector<int>{11, 22, 33}));
    ASSERT_FALSE(heals.empty());
    EXPECT_EQ(heals[0].target, patient);
    EXPECT_EQ(heals[0].self, healer);
    EXPECT_GE(heals[0].amount, 20 * 0.75);
    EXPECT_EQ(patient->hp(), 10) << "the heal's effect gives the hit points, not the healer";

    // Without the heal's effect the hit points come at once, up to the most.
    SoldierEffects::reset();
    patient->setHp(patient->maxHp - 1);
    step(11);
    EXPECT_EQ(patient->hp(), patient->maxHp);
}

TEST_F(SoldierShuShiTest, AMonsterInRangeComesBeforeAnyHeal) {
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
