#include "battle/soldiers/SoldierJinPuppet.h"

#include "battle/skills/SkillRegistry.h"
#include "battle/skills/SkillSlot.h"
#include "battle/soldiers/SoldierEffects.h"
#include "data/GameConst.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle {
namespace {

class SoldierJinPuppetTest : public BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        // The puppet's skill 1013 comes with the skill kinds; a watched skill stands in for it.
        SkillRegistry::add(SoldierJinPuppet::kSkillId, [](int lv, const std::shared_ptr<GameEntity>& owner) {
            return std::make_shared<WatchedSkill>(kSkill, lv, owner);
        });
        SoldierEffects::add(SoldierJinPuppet::kShellPath, [this](const SoldierEffectOrder& order) {
            shells.push_back(steps);
            released.push_back(order.skill);
            return true;
        });
        buildMap();
    }
    void TearDown() override {
        SkillRegistry::reset();
        BarracksFixture::TearDown();
    }

    std::vector<int> shells;
    std::vector<std::shared_ptr<Skill>> released;
};

TEST_F(SoldierJinPuppetTest, BeyondItsReachItStandsAndShellsEvery45StepsThenFightsWhatComesNear) {
    const auto puppet = soldier<SoldierJinPuppet>("jinkuilei.prefab", {0, 0, 0});
    ASSERT_EQ(puppet->skills->skills().size(), 1u);
    const auto skill = puppet->skills->GetSkillByIndex(0);
    EXPECT_FALSE(skill->isAutoRelease) << "the shell releases it";
    const auto m = unit<FakeEnemy>("monster", {1.5f, 0, 0});
    m->bodySize = 0.125f;
    m->maxHp = 1000;
    m->setHp(1000);
    level->AddEnemy(m);
    step(100);
    EXPECT_EQ(shells, (std::vector<int>{21, 66}));
    for (const auto& s : released) {
        EXPECT_EQ(s, skill);
    }
    EXPECT_EQ(puppet->transform().position().x, 0) << "it never walks to its target";
    EXPECT_EQ(m->damages, 0);

    m->transform().setPosition({0.3f, 0.5f, 0});
    step(45);
    EXPECT_EQ(shells.size(), 3u) << "the cycle under way ends first";
    EXPECT_GT(m->damages, 0) << "then hand to hand";
}

TEST_F(SoldierJinPuppetTest, ASkillCycleShortenedPastItsCounterStillEnds) {
    const auto puppet = soldier<SoldierJinPuppet>("jinkuilei.prefab", {0, 0, 0});
    const auto m = unit<FakeEnemy>("monster", {1.5f, 0, 0});
    level->AddEnemy(m);
    step(31); // the cycle began at step 1: its counter stands at 30
    ASSERT_EQ(puppet->currentState(), data::GameConst::EntityState_Skill);
    puppet->skillAttackInterval = 25;
    step();
    EXPECT_EQ(puppet->currentState(), data::GameConst::EntityState_Idel) << "ended at 31, past 25";
    step(21);
    EXPECT_EQ(shells, (std::vector<int>{21, 53})) << "and the next cycle shells at its step 20";
}

} // namespace
} // namespace battle
