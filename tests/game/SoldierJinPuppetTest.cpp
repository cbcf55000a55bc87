/*
 * Follows the puppet soldier that throws shells at a monster out of its reach and fights by hand
 * once it comes near. The puppet's skill is replaced through the registry by one that notes the
 * step of every release. The tests compare those steps with the steps on which shells are
 * launched, because the skill is released when a shell ends and not when it is thrown.
 */
#include "battle/soldiers/SoldierJinPuppet.h"

#include "battle/effects/EffectJinPuppetPaoDan.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/skills/SkillSlot.h"
#include "data/GameConst.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle {
namespace {

// Records the steps it is released on.
class ShellSkill final : public WatchedSkill {
public:
    // The clock is kept by reference to the fixture's step counter, so a release reads the step of
    // that moment. A copy would stay at the step of creation.
    ShellSkill(int id, int lv, const std::shared_ptr<GameEntity>& owner, const int& clock)
        : WatchedSkill(id, lv, owner), clock(clock) {}
    // Replaces the normal release completely: no target search and no cooldown, so every call from
    // a shell is recorded.
    bool ReleaseSkill() override {
        releases.push_back(clock);
        return true;
    }
    const int& clock;
    std::vector<int> releases;
};

class SoldierJinPuppetTest : public BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        // The puppet's skill 1013 comes with the skill kinds; a watched skill stands in for it.
        SkillRegistry::add(SoldierJinPuppet::kSkillId,
                           [this](int lv, const std::shared_ptr<GameEntity>& owner) {
                               // The substitute is built from the test row's id, not from the id
                               // it is registered under.
                               return std::make_shared<ShellSkill>(kSkill, lv, owner, steps);
                           });
        buildMap();
    }
    void TearDown() override {
        // The registry is shared by all tests and its entry captures this fixture, so it must be
        // reset before the fixture goes.
        SkillRegistry::reset();
        BarracksFixture::TearDown();
    }
};

TEST_F(SoldierJinPuppetTest, BeyondItsReachItStandsAndShellsEvery45StepsThenFightsWhatComesNear) {
    const auto puppet = soldier<SoldierJinPuppet>("jinkuilei.prefab", {0, 0, 0});
    ASSERT_EQ(puppet->skills->skills().size(), 1u);
    const auto skill = std::dynamic_pointer_cast<ShellSkill>(puppet->skills->GetSkillByIndex(0));
    ASSERT_TRUE(skill);
    EXPECT_FALSE(skill->isAutoRelease) << "the shell releases it";
    const auto m = unit<FakeEnemy>("monster", {1.5f, 0, 0});
    m->bodySize = 0.125f;
    m->maxHp = 1000;
    m->setHp(1000);
    level->AddEnemy(m);
    stepWatchingEffects(100);
    // The first cycle starts at step 1 and throws when its counter reaches 20, at step 21; the
    // next throw is 45 later. A third would come at 111, past these 100 steps.
    EXPECT_EQ(launches, (std::vector<int>{21, 66}));
    // Released by the shell, its flight and 20 explosion steps after each throw.
    ASSERT_EQ(skill->releases.size(), 2u);
    EXPECT_GT(skill->releases[0], 21 + EffectJinPuppetPaoDan::kExplosionSteps);
    // The monster stands still, so both flights take equally long and the releases keep the
    // distance of the throws.
    EXPECT_EQ(skill->releases[1] - skill->releases[0], 45);
    EXPECT_EQ(puppet->transform().position().x, 0) << "it never walks to its target";
    EXPECT_EQ(m->damages, 0);

    // Moved at step 100, inside the third cycle, which began at 91. Its throw at 111 still happens
    // before the puppet turns to close combat.
    m->transform().setPosition({0.3f, 0.5f, 0});
    stepWatchingEffects(45);
    EXPECT_EQ(launches.size(), 3u) << "the cycle under way ends first";
    EXPECT_GT(m->damages, 0) << "then hand to hand";
}

TEST_F(SoldierJinPuppetTest, AShellWhoseTargetDiesInFlightReleasesNothing) {
    const auto puppet = soldier<SoldierJinPuppet>("jinkuilei.prefab", {0, 0, 0});
    const auto skill = std::dynamic_pointer_cast<ShellSkill>(puppet->skills->GetSkillByIndex(0));
    ASSERT_TRUE(skill);
    const auto m = unit<FakeEnemy>("monster", {1.5f, 0, 0});
    level->AddEnemy(m);
    // One step past the throw: the shell is in the air when its target dies.
    stepWatchingEffects(22);
    ASSERT_EQ(launches, (std::vector<int>{21}));
    m->isDead = true;
    step(40);
    EXPECT_TRUE(skill->releases.empty());
    // The shell does not stay behind either; it ends without its release.
    EXPECT_EQ(effects().count(), 0u);
}

TEST_F(SoldierJinPuppetTest, ASkillCycleShortenedPastItsCounterStillEnds) {
    const auto puppet = soldier<SoldierJinPuppet>("jinkuilei.prefab", {0, 0, 0});
    const auto m = unit<FakeEnemy>("monster", {1.5f, 0, 0});
    level->AddEnemy(m);
    stepWatchingEffects(31); // the cycle began at step 1: its counter stands at 30
    ASSERT_EQ(puppet->currentState(), data::GameConst::EntityState_Skill);
    // The counter is already at 30, so an end test for exactly 25 would never come true. The cycle
    // has to end at anything past the interval.
    puppet->skillAttackInterval = 25;
    stepWatchingEffects(1);
    EXPECT_EQ(puppet->currentState(), data::GameConst::EntityState_Idel) << "ended at 31, past 25";
    stepWatchingEffects(21);
    // Idle at step 32, the puppet starts again at 33 and throws 20 steps later, at 53.
    EXPECT_EQ(launches, (std::vector<int>{21, 53})) << "and the next cycle shells at its step 20";
}

} // namespace
} // namespace battle
