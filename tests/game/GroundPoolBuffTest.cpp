/*
 * Runs a battle with one metal tower and measures what its pools of flames and acid do to monsters
 * standing at chosen distances. `release` hangs a pool on the tower and places it on the ground,
 * and the tests then read hit points and buffs after counted steps. The tower is made in the
 * set-up because a release needs it as the pool's carrier and as the owner of the skill.
 */
#include "battle/buffs/AcidTowerSkillABuff.h"
#include "battle/buffs/FlamesTowerSkillABuff.h"
#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/skills/Skill.h"
#include "tests/game/BuffFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace battle {
namespace {

// Pools of the skills' rows: their damage is the row's AttackRange (12), their reach its
// AttackArea (2.5).
class GroundPoolBuffTest : public BuffFixture {
protected:
    static constexpr int kFlames = 1029;
    static constexpr int kAcid = 1030;
    static constexpr float kZ = 3;

    void SetUp() override {
        BuffFixture::SetUp();
        for (const int id : {kFlames, kAcid}) {
            addSkill(id, 300, 12.0f, 40, 60).set_attackarea(2.5f);
        }
        begin();
        owner = tower(kMetal, {0, 0, 0});
        frame();
    }

    // Where a monster at depth kZ stands once it has stepped.
    static engine::Vector3 ground(float x) { return {x, GameEntity::depthHeight(kZ), kZ}; }
    std::shared_ptr<FakeEnemy> standing(float x) {
        auto made = monster(ground(x));
        frame();
        return made;
    }
    template <class Pool>
    std::shared_ptr<Pool> release(int skillId) {
        // The skill is also kept in `skills`, so it lives as long as the fixture whatever the pool
        // does with it. The callback sets skill and position during the offer, since the first
        // strike comes before `offer` returns and needs both.
        auto skill = std::make_shared<Skill>(skillId, 3, owner);
        skills.push_back(skill);
        return offer<Pool>(
            owner, 300, 30,
            [&skill](Pool& p) {
                p.skill = skill;
                p.position = ground(0);
            },
            3, owner);
    }

    std::shared_ptr<ProbeTower> owner;
    std::vector<std::shared_ptr<Skill>> skills;
};

TEST_F(GroundPoolBuffTest, TheFlamesStrikeAtOnceAndEveryThirtyStepsElevenTimesWithinTheArea) {
    // Depth and height match the pool's, so the distance is the x value alone: 1 and 2.5 lie
    // within the area of 2.5, and 3 lies outside.
    const auto inside = standing(1);
    const auto edge = standing(2.5f);
    const auto outside = standing(3);
    const auto pool = release<FlamesTowerSkillABuff>(kFlames);
    EXPECT_DOUBLE_EQ(pool->damage, 12) << "the row's AttackRange, not a damage roll";
    EXPECT_DOUBLE_EQ(inside->hp(), 988) << "the first strike comes at once";
    ASSERT_NE(pool->effectObj.get(), nullptr);
    EXPECT_EQ(pool->effectObj.get()->transform().position(), ground(0));
    // Strikes fall at steps 0, 30 and so on to 300, eleven in all. The late monster comes after
    // step 44, so it misses those of 0 and 30 and takes the nine from 60 to 300.
    step(44);
    const auto late = standing(0.5f);
    step(256);
    EXPECT_TRUE(pool->isFinish);
    EXPECT_DOUBLE_EQ(inside->hp(), 1000 - 11 * 12);
    EXPECT_DOUBLE_EQ(edge->hp(), 1000 - 11 * 12) << "the area is inclusive";
    EXPECT_DOUBLE_EQ(outside->hp(), 1000);
    EXPECT_DOUBLE_EQ(late->hp(), 1000 - 9 * 12) << "caught from the next strike at step 60";
    step(60);
    EXPECT_DOUBLE_EQ(inside->hp(), 1000 - 11 * 12);
}

TEST_F(GroundPoolBuffTest, TheAcidSlowsTheMonstersThatHaveNoIceAndDamagesAll) {
    const auto bare = standing(1);
    const auto iced = standing(-1);
    // Offered before the pool, so that the acid's first strike already finds ice on this monster.
    const auto ice = offer<IceTowerSkillABuff>(iced, 300, 300);
    const auto pool = release<AcidTowerSkillABuff>(kAcid);
    EXPECT_DOUBLE_EQ(bare->hp(), 988);
    EXPECT_DOUBLE_EQ(iced->hp(), 988);
    ASSERT_TRUE(bare->buffs->hasBuff(IceTowerSkillABuff::ID));
    const auto given = bare->buffs->buffs().at(0);
    EXPECT_EQ(given->duration, 100);
    EXPECT_EQ(given->attackIntervalFrame, 100);
    EXPECT_EQ(given->level, 3) << "the pool's level";
    EXPECT_EQ(given->self.get(), owner);
    EXPECT_EQ(iced->buffs->buffs().at(0), ice) << "a monster with ice keeps its own";
    // The strikes of steps 30, 60 and 90 find the first ice still running and neither renew nor
    // extend it, so it ends on its own step 100. The strike of step 120 finds the monster without
    // ice and gives a new buff object.
    step(99);
    EXPECT_TRUE(given->isRunning);
    step();
    EXPECT_TRUE(given->isFinish);
    step(20);
    EXPECT_TRUE(bare->buffs->hasBuff(IceTowerSkillABuff::ID)) << "slowed again at the strike of step 120";
    EXPECT_NE(bare->buffs->buffs().at(0), given);
}

TEST_F(GroundPoolBuffTest, ASecondReleaseReplacesThePoolAndTheTowersRemovalEndsIt) {
    const auto inside = standing(1);
    const auto first = release<FlamesTowerSkillABuff>(kFlames);
    const auto firstShown = first->effectObj.get();
    step(10);
    const auto second = release<FlamesTowerSkillABuff>(kFlames);
    EXPECT_TRUE(first->isFinish);
    EXPECT_FALSE(first->effectObj.alive());
    EXPECT_EQ(second->effectObj.get(), firstShown) << "given back, and taken again by the new pool";
    EXPECT_DOUBLE_EQ(inside->hp(), 1000 - 2 * 12) << "the new pool strikes at once";
    EXPECT_EQ(owner->buffs->buffs().size(), 1u);
    // Thirty steps bring exactly one strike of the second pool. Had the first pool gone on, its
    // own step 30 would have fallen 20 steps into this wait and cost another 12.
    step(30);
    EXPECT_DOUBLE_EQ(inside->hp(), 1000 - 3 * 12) << "on the new pool's steps";
    owner->DestroySelf();
    EXPECT_TRUE(second->isFinish);
    step(60);
    EXPECT_DOUBLE_EQ(inside->hp(), 1000 - 3 * 12);
}

} // namespace
} // namespace battle
