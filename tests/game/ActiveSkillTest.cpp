/*
 * Exercises the player's cast skills inside a running battle: cool-down, delayed impact, target
 * search, summoned guards and upgrades. Each test takes the battle's own skill object, casts it,
 * and moves time on with logicStep, since cooling and the meteor's flight are counted in logic
 * steps. Damage is read back from the monsters' hit points. The skill rows and content bundles
 * must be in place before the battle begins, which is why SetUp ends with begin.
 */
#include "battle/skills/ActiveSkill.h"

#include "battle/skills/SummonGuardActiveSkill.h"
#include "battle/soldiers/Soldier.h"
#include "data/GameGlobalData.h"
#include "tests/game/BuffFixture.h"
#include "tests/game/ShippedContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace battle {
namespace {

constexpr int kMeteor = 10000;
constexpr int kLightning = 10001;
constexpr int kGuards = 10002;
// A steady roll of 10 in an area of radius 1.
constexpr double kRoll = 10;

class ActiveSkillTest : public BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        for (const int id : {kMeteor, kLightning, kGuards}) {
            // The cool-down is 300 steps, and the lowest and highest roll are the same, so damage
            // can be compared with a fixed number.
            auto& row = addSkill(id, 300, 0.0f, kRoll, kRoll);
            row.set_attackarea(1.0f);
            row.set_maxlv(10);
        }
        tests::BundleFolder::Entries soldiers = tests::contentEntries("soldier");
        soldiers.merge(barTemplates());
        soldiers["assets/gamelogic/res/anim/soldier.clips"] =
            tests::fileBytes(TALLOWFEN_CONTENT_ASSETS "/battle/anim/soldier.clips");
        bundles.add("soldier", soldiers);
        bundles.install();
        begin();
    }

    std::shared_ptr<FakeEnemy> monster(engine::Vector3 at) {
        auto made = fighter<FakeEnemy>("monster", at);
        level->AddEnemy(made);
        return made;
    }
    // Returns the battle's own skill, not a copy, with the level and target count a test wants.
    // Calling it again for the same id changes that same object.
    std::shared_ptr<ActiveSkill> active(int id, int lv = 0, int count = 1) {
        auto made = std::dynamic_pointer_cast<ActiveSkill>(level->battle().activeSkills().get(id));
        EXPECT_NE(made, nullptr) << id;
        made->setLevel(lv);
        made->info.set_findtargetcount(count);
        return made;
    }
    // Measured from 1000 hit points, so it holds for units that start with exactly that many.
    static double taken(const GameEntity& unit) { return 1000 - unit.hp(); }
};

TEST_F(ActiveSkillTest, TheCoolDownReadsWholeSecondsAndTheShareLeftAndFollowsTheLevelAtOnce) {
    const auto s = active(kLightning);
    EXPECT_EQ(s->getCDSecond(), 0);
    // A ready skill reads a share of 1, the same as one that has just begun to cool, so the share
    // alone does not tell the two apart.
    EXPECT_EQ(s->getCDPercentage(), 1.0f);
    ASSERT_TRUE(s->ReleaseSkill()) << "no target, yet released";
    EXPECT_FALSE(s->ReleaseSkill()) << "cooling";
    struct Reading {
        int counter;
        int seconds;
        float share;
    };
    // Thirty steps make a second, and the seconds are cut, not rounded: after 1 step 299 / 30
    // gives 9, and after 271 steps 29 / 30 gives 0. The share is what is left, (300 - counter) /
    // 300.
    for (const Reading r : {Reading{0, 10, 1.0f}, Reading{1, 9, 299.0f / 300}, Reading{271, 0, 29.0f / 300},
                            Reading{299, 0, 1.0f / 300}}) {
        // The skill is stepped on from one reading to the next, so the counters have to be listed
        // in rising order.
        while (s->coolingTimeCounter < r.counter) {
            logicStep();
        }
        ASSERT_TRUE(s->isCooling) << r.counter;
        EXPECT_EQ(s->getCDSecond(), r.seconds) << r.counter;
        EXPECT_FLOAT_EQ(s->getCDPercentage(), r.share) << r.counter;
    }
    logicStep();
    EXPECT_FALSE(s->isCooling);
    EXPECT_EQ(s->getCDPercentage(), 1.0f);

    // Half the cool-down at level 5: a counter already past it ends the cooling at the next step.
    ASSERT_TRUE(s->ReleaseSkill());
    logicStep(160);
    // Each level takes a tenth off, so level 5 leaves 150 steps. The counter stands at 160 by now
    // and will never equal 150; the end has to be tested as reached or passed.
    s->setLevel(5);
    logicStep();
    EXPECT_FALSE(s->isCooling);

    // No cool-down at the top level: no NaN, and no level beyond the row's MaxLv.
    s->setLevel(11);
    // The rows were given a MaxLv of 10 in SetUp, so 11 is held at 10.
    EXPECT_EQ(s->level, 10);
    ASSERT_TRUE(s->ReleaseSkill());
    // At level 10 the interval is 0, and a plain share would be 0 / 0. It reads 0 until the next
    // step ends the cooling.
    EXPECT_EQ(s->getCDPercentage(), 0.0f);
    EXPECT_FALSE(std::isnan(s->getCDPercentage()));
    logicStep();
    EXPECT_FALSE(s->isCooling);
}

TEST_F(ActiveSkillTest, AMeteorStrikesAtItsOwnPointAndASecondCastDuringTheFlightStrikesNothing) {
    const auto first = monster({0, 0, 0});
    const auto second = monster({6, 0, 0});
    frame();
    const auto s = active(kMeteor, 1);
    // The point is given 3 units up, to show that the height is dropped.
    s->ActiveReleaseSkill({0, 3, 0});
    EXPECT_EQ(s->pos.y, 0.0f) << "on the ground";
    logicStep(5);
    // Aimed at the second monster while the first meteor is still in the air; the cast is accepted
    // because cooling has not begun.
    s->ActiveReleaseSkill({6, 0, 0});
    EXPECT_FALSE(s->isCooling) << "cooling starts at the impact";
    // The first impact falls on step 31 of its flight, the last of these 26.
    logicStep(26);
    ASSERT_TRUE(s->isCooling) << "the first meteor landed";
    // Level 1 adds a tenth to the roll: 10 x 1.1 = 11.
    EXPECT_NEAR(taken(*first), kRoll * 1.1, 1e-5);
    EXPECT_EQ(taken(*second), 0.0);
    // The second meteor, cast 5 steps later, comes down within these 10 steps.
    logicStep(10);
    EXPECT_EQ(taken(*second), 0.0) << "the second impact finds the skill cooling";
    EXPECT_EQ(s->coolingTimeCounter, 11) << "the step of the impact counts too";
}

TEST_F(ActiveSkillTest, TheSearchTakesTheNearestWithinTheAreaRimIncluded) {
    const auto rim = monster({0, 0, 1});
    // The next float past -1, the closest a monster can stand to the rim and still be out.
    const auto beyond = monster({0, 0, std::nextafter(-1.0f, -2.0f)});
    const auto near = monster({0.5f, 0, 0});
    const auto twin = monster({-0.5f, 0, 0});
    frame();
    struct Case {
        bool nearDead;
        int count;
        std::vector<std::shared_ptr<FakeEnemy>> expected;
    };
    // Near and twin are both 0.5 away, and the one added first wins the tie. A dead unit is passed
    // over when one target is wanted, but with a count of 2 it still takes its place in the list.
    // A count above the number in reach returns those there are, and 0 returns none.
    for (const Case& c :
         {Case{false, 1, {near}}, Case{true, 1, {twin}}, Case{false, 3, {near, twin, rim}},
          Case{false, 9, {near, twin, rim}}, Case{true, 2, {near, twin}}, Case{false, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.nearDead ? " near dead" : ""));
        near->isDead = c.nearDead;
        const auto s = active(kMeteor, 0, c.count);
        s->pos = {};
        s->FindTarget();
        std::vector<std::shared_ptr<FakeEnemy>> found;
        for (const auto& t : s->targets) {
            found.push_back(std::dynamic_pointer_cast<FakeEnemy>(t.get()));
        }
        EXPECT_EQ(found, c.expected);
    }
    near->isDead = false;
    const auto s = active(kMeteor, 0, 1);
    // The point is the rim monster's own position, so a distance of zero must count as inside.
    s->pos = {0, 0, 1};
    near->DestroySelf();
    twin->DestroySelf();
    s->FindTarget();
    ASSERT_EQ(s->targets.size(), 1u);
    EXPECT_EQ(s->targets[0].get(), rim) << "on the point itself";
    (void)beyond;
}

TEST_F(ActiveSkillTest, GuardsComeByThreesNearThePointAndLeaveWithTheSkill) {
    const auto s = std::dynamic_pointer_cast<SummonGuardActiveSkill>(active(kGuards));
    ASSERT_NE(s, nullptr);
    const engine::Vector3 point{2, 0, -1};
    s->ActiveReleaseSkill(point);
    // Unlike the meteor, the guards start the cool-down with the cast itself.
    EXPECT_TRUE(s->isCooling) << "at once, with no monster about";
    ASSERT_EQ(s->Soldiers.size(), 3u);
    for (const auto& guard : s->Soldiers) {
        const auto soldier = guard.live();
        ASSERT_NE(soldier, nullptr);
        const auto at = soldier->transform().position();
        // Guards are spread by up to 0.25 on each axis round the point.
        EXPECT_LE(std::abs(at.x - point.x), 0.25f);
        EXPECT_LE(std::abs(at.z - point.z), 0.25f);
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_NE(level->GetSoldiers().find([&](Soldier& u) { return &u == soldier.get(); }), nullptr);
    }
    // Cleared by hand to cast again without waiting out the cool-down.
    s->isCooling = false;
    s->ActiveReleaseSkill(point);
    EXPECT_EQ(s->Soldiers.size(), 6u) << "no cap";
    // A copy, because Finish empties the skill's list and the guards must still be looked up
    // afterwards.
    const auto kept = s->Soldiers;
    s->Finish();
    EXPECT_TRUE(s->Soldiers.empty());
    for (const auto& guard : kept) {
        EXPECT_FALSE(guard.isLive());
    }
    EXPECT_EQ(std::dynamic_pointer_cast<SummonGuardActiveSkill>(active(kMeteor)), nullptr)
        << "the other ids are plain";
}

TEST_F(ActiveSkillTest, TheSkillsGoWithTheirLevelAndTheNextBattleStartsReadyAtTheUpgradedLevel) {
    const auto guards = std::dynamic_pointer_cast<SummonGuardActiveSkill>(active(kGuards));
    ASSERT_NE(guards, nullptr);
    guards->ActiveReleaseSkill({0, 0, 0});
    const auto kept = guards->Soldiers;
    const auto lightning = active(kLightning, 1);
    ASSERT_TRUE(lightning->ReleaseSkill());
    // The upgrade goes to the stored level, yet the skill already in use must change with it.
    data::GameGlobalData::upgradeSkillLvOne(kLightning);
    EXPECT_EQ(lightning->level, 2) << "the running battle's skill follows";
    logicStep(3);
    EXPECT_EQ(lightning->coolingTimeCounter, 3) << "stepped with the battle";

    level->Dispose();
    EXPECT_TRUE(level->battle().activeSkills().empty());
    EXPECT_TRUE(guards->isFinish);
    for (const auto& guard : kept) {
        EXPECT_FALSE(guard.isLive());
    }

    // A second set of skills stands for the next battle: a new object, not cooling, with the level
    // kept from the upgrade.
    data::ActiveSkills next;
    const auto again = std::dynamic_pointer_cast<ActiveSkill>(next.get(kLightning));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, lightning);
    EXPECT_EQ(again->level, 2);
    EXPECT_FALSE(again->isCooling);
    // Twelve more upgrades from level 2 would make 14; both the stored level and the live skill
    // stop at 10.
    for (int i = 0; i < 12; ++i) {
        data::GameGlobalData::upgradeSkillLvOne(kLightning);
    }
    EXPECT_EQ(data::GameGlobalData::getSkillLv(kLightning), 10) << "stops at the row's MaxLv";
    EXPECT_EQ(again->level, 10);
}

} // namespace
} // namespace battle
