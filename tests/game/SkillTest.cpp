/*
 * Checks the common skill logic through a watched skill: its level formulas, the release cycle,
 * the choice of targets and what happens to those it strikes. A tower at the origin owns the
 * skills, and monsters are placed at distances picked to sit on one side or the other of a limit.
 * Tests either call the search alone and read the targets, or release the skill and read the
 * records of units struck, buffed and followed up.
 */
#include "battle/skills/Skill.h"

#include "tests/game/BattleFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battle {
namespace {

class SkillTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        owner = unit<FakeTower>("tower");
        // The owner is registered with the level, so a search for towers can find the owner itself
        // at distance 0.
        level->AddTower(owner);
    }

    // The test row (range 5, a steady 10) searching `targetType`, `count` of them.
    std::shared_ptr<WatchedSkill> skill(int targetType = 2, int count = 1, int lv = 0) {
        auto made = std::make_shared<WatchedSkill>(kSkill, lv, owner);
        made->info.set_attackrange(5.0f);
        made->info.set_findtargettype(targetType);
        made->info.set_findtargetcount(count);
        return made;
    }

    std::shared_ptr<FakeEnemy> monster(const std::string& name, engine::Vector3 at, int element = 1) {
        auto made = fighter<FakeEnemy>(name, at);
        made->WuXingID = element;
        level->AddEnemy(made);
        return made;
    }

    // Turns references into pointers in the same order, so a comparison checks both identity and
    // sorting.
    static std::vector<std::shared_ptr<GameEntity>> units(const std::vector<UnitRef<GameEntity>>& refs) {
        std::vector<std::shared_ptr<GameEntity>> list;
        for (const auto& ref : refs) {
            list.push_back(ref.get());
        }
        return list;
    }
    using Units = std::vector<std::shared_ptr<GameEntity>>;

    std::shared_ptr<FakeTower> owner;
};

TEST_F(SkillTest, CoolDownsAndPricesAreComputedInSinglePrecision) {
    const auto s = skill();
    // The steps fall by 3 a level from 30, but levels 6, 8 and 9 give 11, 5 and 2 instead of 12, 6
    // and 3. Single precision lands just under the whole number there and the fraction is dropped;
    // double precision would change these results.
    const int cooldowns[] = {30, 27, 24, 21, 18, 15, 11, 9, 5, 2};
    for (int lv = 0; lv < 10; ++lv) {
        s->level = lv;
        EXPECT_EQ(s->getCD(), cooldowns[lv]) << "level " << lv;
    }
    s->level = 10;
    EXPECT_LE(s->getCD(), 0);
    // Prices grow by a factor of 1.1 and round up: 133.1 becomes 134. The exact 110 and 121 become
    // 111 and 122 because 1.1 in single precision is slightly too large.
    const double prices[] = {100, 111, 122, 134, 147};
    for (int lv = 0; lv < 5; ++lv) {
        s->level = lv;
        EXPECT_EQ(s->getUpgraderCostGold(), prices[lv]) << "level " << lv;
    }
}

TEST_F(SkillTest, AnAutomaticSkillReleasesEveryCoolDownPlusOneSteps) {
    monster("near", {1, 0, 0});
    struct Case {
        int level;
        std::vector<int> releases;
    };
    // The gap is the cooldown plus one: 30 gives 31 steps and 15 gives 16. At level 10 the
    // cooldown is zero or less, yet a release still costs one waiting step, so the gap is 2.
    for (const Case& c : {Case{0, {1, 32, 63}}, Case{5, {1, 17, 33, 49, 65}}, Case{10, {1, 3, 5}}}) {
        SCOPED_TRACE(c.level);
        tests::LogCapture logs;
        const auto s = skill(2, 1, c.level);
        std::vector<int> releases;
        // The loop ends at the expected number of releases; the limit of 70 stops it when a
        // release fails to come, and leaves room for the latest one at step 65.
        for (int step = 1; step <= 70 && releases.size() < c.releases.size(); ++step) {
            const auto before = s->struck.size();
            s->OnFrameUpdate();
            if (s->struck.size() > before) {
                releases.push_back(step);
            }
        }
        EXPECT_EQ(releases, c.releases);
        EXPECT_EQ(logs.count("释放技能"), c.releases.size());
    }
}

TEST_F(SkillTest, NoTargetMeansNoReleaseAndNoCoolDown) {
    monster("far", {6, 0, 0});
    const auto s = skill();
    EXPECT_FALSE(s->ReleaseSkill());
    EXPECT_FALSE(s->isCooling);
    // The monster at 6 is now in range, so the next refusals can come from nothing but the
    // cooldown and then the finished state.
    s->info.set_attackrange(10.0f);
    s->isCooling = true;
    EXPECT_FALSE(s->ReleaseSkill());
    s->isCooling = false;
    s->Finish();
    EXPECT_FALSE(s->ReleaseSkill());
    EXPECT_TRUE(s->struck.empty());
}

TEST_F(SkillTest, TheCountAppliesToTheSortedPlacesBeforeTheOtherTests) {
    monster("nearest metal", {1, 0, 0}, 1);
    monster("second metal", {2, 0, 0}, 1);
    auto water = monster("third, water", {3, 0, 0}, 3);
    // The two nearest places go to metal monsters, and the element test then removes both.
    // Filtering before counting would have found the water monster in third place.
    const auto two = skill(2, 2);
    two->findWuXingType = 3;
    two->FindTarget();
    EXPECT_TRUE(two->targets.empty()) << "the water monster is not moved up into the count";
    const auto three = skill(2, 3);
    three->findWuXingType = 3;
    three->FindTarget();
    EXPECT_EQ(units(three->targets), Units{water});
}

TEST_F(SkillTest, AUnitExactlyAtTheRangeIsATargetAndOneBeyondIsNot) {
    // 3, 0, 4 is exactly 5 away with no rounding, and the other monster has the next float above 4
    // as its z. The pair tells an inclusive limit from an exclusive one.
    auto edge = monster("edge", {3, 0, 4});
    monster("beyond", {3, 0, std::nextafter(4.0f, 5.0f)});
    const auto s = skill(2, 3);
    s->FindTarget();
    EXPECT_EQ(units(s->targets), Units{edge});
}

TEST_F(SkillTest, SearchByTypeTakesTheLevelsListsAndTheFlyingTest) {
    level->AddTower(unit<FakeTower>("tower 2", {2, 0, 0}));
    // The dead monster is the nearest of all, so a search for one has to pass over it to reach the
    // walker at 1, while a wider search lists it first.
    auto dead = monster("dead", {0.5f, 0, 0});
    dead->isDead = true;
    monster("walker", {1, 0, 0});
    monster("flyer", {1.5f, 0, 0})->isFlying = true;
    level->AddSolider(unit<FakeSoldier>("soldier", {1, 0, 1}));
    level->units().setHero(unit<FakeHero>("hero", {0, 0, 3}));
    struct Case {
        const char* name;
        int type;
        int count;
        bool findIsFly;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"towers, one: the owner itself", 1, 1, true, {"tower"}},
        {"towers, more: all, nearest first", 1, 5, true, {"tower", "tower 2"}},
        {"monsters, one: the nearest live one", 2, 1, true, {"walker"}},
        // A dead unit is still a candidate of the general search; strikes ignore it.
        {"monsters, more", 2, 5, true, {"dead", "walker", "flyer"}},
        {"monsters without flyers", 2, 5, false, {"dead", "walker"}},
        {"soldiers", 3, 5, true, {"soldier"}},
        {"the hero", 4, 5, true, {"hero"}},
        {"another type: nothing", 9, 5, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = skill(c.type, c.count);
        s->findIsFly = c.findIsFly;
        s->FindTarget();
        std::vector<std::string> names;
        for (const auto& unit : units(s->targets)) {
            names.push_back(unit->gameObject().name());
        }
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(SkillTest, EqualDistancesKeepTheOrderOfRegistration) {
    // Enough units for the sort to take its unstable path, all exactly 2 away.
    const engine::Vector3 points[4] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    Units ring;
    for (int i = 0; i < 40; ++i) {
        ring.push_back(monster("m" + std::to_string(i), points[i % 4]));
    }
    const auto s = skill(2, 40);
    s->FindTarget();
    EXPECT_EQ(units(s->targets), ring);
}

TEST_F(SkillTest, DestroyedUnitsAreDroppedAndDeadOnesAreNotStruck) {
    auto gone = monster("gone", {1, 0, 0});
    auto dead = monster("dead", {2, 0, 0});
    auto live = monster("live", {3, 0, 0});
    gone->DestroySelf();
    dead->isDead = true;
    const auto s = skill(2, 5);
    ASSERT_TRUE(s->ReleaseSkill());
    // The destroyed monster leaves the list altogether. The dead one stays in it but is passed
    // over by the strike and by the buff.
    EXPECT_EQ(units(s->targets), (Units{dead, live}));
    EXPECT_EQ(dead->damages, 0);
    EXPECT_EQ(live->damages, 1);
    EXPECT_DOUBLE_EQ(live->hp(), 990);
    EXPECT_EQ(s->buffed, Units{live});
    // The follow-up runs once for the whole release, not once for each target.
    EXPECT_EQ(s->afters, 1);
}

TEST_F(SkillTest, AKilledTargetGetsNoBuffAndAHarmlessStrikeStillBuffs) {
    auto weak = monster("weak", {1, 0, 0});
    // 5 hit points are fewer than the strike of 10, so the monster dies before the buff would be
    // given.
    weak->setHp(5);
    auto strong = monster("strong", {2, 0, 0});
    const auto s = skill(2, 5);
    s->ReleaseSkill();
    EXPECT_TRUE(weak->isDead);
    EXPECT_EQ(s->buffed, Units{strong});

    const auto harmless = skill(2, 5);
    harmless->info.set_minattack(0);
    harmless->info.set_maxattack(0);
    ASSERT_TRUE(harmless->ReleaseSkill());
    // The count of 1 comes from the first skill. The second adds no damage but still reaches its
    // buff, so buffing depends on the target being alive and not on it being hurt.
    EXPECT_EQ(strong->damages, 1) << "no damage from a strike of 0";
    EXPECT_EQ(harmless->buffed, Units{strong});
}

TEST_F(SkillTest, AreaSearchAroundAPointHasNoCount) {
    auto a = monster("a", {10, 0, 0});
    auto b = monster("b", {11.5f, 0, 0});
    monster("c", {12.5f, 0, 0});
    const auto s = skill(2, 1);
    // Distances count from the given point, not from the owner, which is 10 away with a range of
    // 5. From 10.5, a is 0.5 off, b exactly 1 and c 2, so a radius of 1 takes a and b although the
    // count is 1.
    s->findAttackAreaTarget({10.5f, 0, 0});
    EXPECT_TRUE(s->areaTargets.empty()) << "no area in the row";
    s->info.set_attackarea(1.0f);
    s->findAttackAreaTarget({10.5f, 0, 0});
    EXPECT_EQ(units(s->areaTargets), (Units{a, b}));
    s->AttackAreaTarget();
    EXPECT_EQ(a->damages + b->damages, 2);
    // A strike on the area does not run the follow-up that a release runs.
    EXPECT_EQ(s->afters, 0);
}

TEST_F(SkillTest, LevelsStopAtTheMaximum) {
    const auto s = skill(2, 1, 4);
    EXPECT_FALSE(s->UpgradeMaxLv());
    s->UpgradeLevel();
    // The second call starts from the maximum of 5 and must leave the level there.
    s->UpgradeLevel();
    EXPECT_EQ(s->level, 5);
    EXPECT_TRUE(s->UpgradeMaxLv());
}

TEST_F(SkillTest, AnUnknownSkillIdThrows) {
    EXPECT_ANY_THROW(WatchedSkill(4242, 0, owner));
}

TEST_F(SkillTest, CallbackIntoAFinishedOrDroppedSkillIsSkipped) {
    const auto s = skill();
    auto target = monster("target", {1, 0, 0});
    const auto call = s->callback(&WatchedSkill::hit);
    call(target);
    s->Finish();
    call(target);
    // The same callback object is used before and after Finish, so the single hit shows that the
    // state is looked at on each call, not when the callback is made.
    EXPECT_EQ(s->hits.size(), 1u);
    // The pointer to this skill is a temporary that ends with the statement, so the callback
    // outlives its skill.
    const auto dropped = skill()->callback(&WatchedSkill::hit);
    dropped(target); // the skill is gone: nothing to call
}

} // namespace
} // namespace battle
