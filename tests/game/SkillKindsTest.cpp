/*
 * Skills made by SkillRegistry are released against monsters, soldiers and towers set at known
 * distances, and the tests then read what the release left behind: recorded blows, buffs, running
 * effects or summoned soldiers. SetUp gives ids 1008 to 1031 the same steady row, so a difference
 * between two kinds comes from their code and not from their data. A test takes a skill from
 * make(), which overrides the row's search type and count, or from a real tower's own skill list.
 * After ReleaseSkill, time moves only by step() or frame(), and several tests read the result
 * before either runs. Loops over cases clear away their units, buffs or effects at the end of each
 * round. The last test needs no battle and checks the real configuration instead.
 */
#include "battle/buffs/AcidTowerSkillABuff.h"
#include "battle/buffs/BlackWaterTowerSkillABuff.h"
#include "battle/buffs/FlamesTowerSkillABuff.h"
#include "battle/buffs/HeroAddHpAttackBuff.h"
#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/buffs/ReflectionDamageSkillABuff.h"
#include "battle/buffs/ReflectionDamageSkillBBuff.h"
#include "battle/buffs/ThornsTowerSkillABuff.h"
#include "battle/buffs/ThornsTowerSkillBBuff.h"
#include "battle/buffs/VineTowerSkillASpeedDebuf.h"
#include "battle/effects/EffectFeiJian.h"
#include "battle/effects/EffectMissileTowerDaoDan.h"
#include "battle/skills/MusketeerTowerSkillA.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/skills/SummonSkill.h"
#include "battle/towers/FeiJianTower.h"
#include "battle/towers/IcemanTower.h"
#include "battle/towers/JinPuppetTower.h"
#include "battle/towers/MissileTower.h"
#include "battle/towers/VineTower.h"
#include "data/ProtoCodec.h"
#include "tests/game/BuffFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace battle {
namespace {

// Equals both ends of the damage range that SetUp puts in the rows, so expected damage can be
// exact. The three numbers must change together.
constexpr double kRoll = 7;

class SkillKindsTest : public BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        // Every kind's row: range 5, area 1, a steady roll of 7, monsters, one of them.
        for (int id = 1008; id <= 1031; ++id) {
            addSkill(id, 30, 5.0f, 7, 7).set_attackarea(1.0f);
        }
        // The summoned soldiers' templates with their clips and bars, and the missiles' explosion.
        tests::BundleFolder::Entries soldiers = tests::contentEntries("soldier");
        soldiers.merge(barTemplates());
        soldiers["assets/gamelogic/res/anim/soldier.clips"] =
            tests::fileBytes(TALLOWFEN_CONTENT_ASSETS "/battle/anim/soldier.clips");
        // The bundle's key is all lower case, while the file read from disk keeps its capital S.
        soldiers["assets/gamelogic/res/image/texture/baozhasheet.png"] =
            tests::fileBytes(TALLOWFEN_GENERATED_IMAGES "/texture/baozhaSheet.png");
        bundles.add("soldier", soldiers);
        bundles.install();
        begin();
        owner = unit<FakeTower>("tower");
        level->AddTower(owner);
        frame();
    }

    // Skill `id` of the registry at `lv`, owned by `by` (the tower when null), searching `type`,
    // `count` of them.
    std::shared_ptr<Skill> make(int id, int lv, int type = 2, int count = 1,
                                const std::shared_ptr<GameEntity>& by = nullptr) {
        // A null `by` falls back on the fixture's tower, so only tests about another owner need to
        // pass one.
        auto made = SkillRegistry::make(id, lv, by ? by : owner);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed make is
        // reported here and null still goes back to the caller.
        EXPECT_NE(made, nullptr) << id;
        if (made) {
            made->info.set_findtargettype(type);
            made->info.set_findtargetcount(count);
        }
        return made;
    }
    // The health of 1000 matters to skillBlows: it puts a buff's strike of a tenth at 100, well
    // clear of a skill's small roll.
    std::shared_ptr<StruckMonster> struck(engine::Vector3 at, bool flying = false) {
        auto made = unit<StruckMonster>("monster", at);
        made->maxHp = 1000;
        made->setHp(1000);
        made->isFlying = flying;
        level->AddEnemy(made);
        return made;
    }
    // The skill's own blows on `m`: the buffs' strikes are a tenth of the health, far above.
    static int skillBlows(const StruckMonster& m) {
        int n = 0;
        for (const auto& blow : m.blows) {
            // A roll of 7 counts, while a buff's 100 and a blow of zero do not. A test that lowers
            // the monster's health to 500 or less would let a tenth fall to 50 or below and blur
            // the two.
            n += blow.damage > 0 && blow.damage < 50 ? 1 : 0;
        }
        return n;
    }
    // Finds by C++ type rather than by id, and gives null when no such buff is carried. It does
    // not look at isFinish, so a finished buff still in the list would be found too.
    template <class T>
    static std::shared_ptr<T> carried(const GameEntity& on) {
        return std::dynamic_pointer_cast<T>(
            on.buffs->buffs().find([](const Buff& b) { return dynamic_cast<const T*>(&b) != nullptr; }));
    }

    // Points below `on` at `places`, as a template's named points.
    static PointList points(const GameEntity& on, const std::vector<engine::Vector3>& places) {
        // The list keeps the order of `places`, so an index into the test's own vector names the
        // same point on the tower.
        PointList list;
        for (const auto& place : places) {
            auto point = engine::GameObject::create("point");
            point->transform().setParent(&on.gameObject().transform());
            point->transform().setPosition(place);
            list.push_back(point);
        }
        return list;
    }
    // The running effects of kind T in the scene, from the least x to the greatest.
    template <class T>
    std::vector<std::shared_ptr<T>> flying() {
        // An object counts only if it is active, has the component and is still held by effects().
        // The scene's order says nothing of which point an effect left from, so the sort by x
        // restores it: the tests place their points at x = 0, 1, 2, 3. This holds only while the
        // effects still stand at their points, so call it before any step.
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : scene.rootObjects()) {
            if (object->activeSelf()) {
                if (auto effect = object->getComponent<T>(); effect && effects().contains(effect)) {
                    found.push_back(effect);
                }
            }
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a->transform().position().x < b->transform().position().x;
        });
        return found;
    }

    std::shared_ptr<FakeTower> owner;
};

// With range 5 and area 1, the monsters at x = 1, 1.2, 1.5, 3 and 9 separate the rules. The one at
// 3 is in range but 2 away from the first target, so an area strike misses it, and the one at 9 is
// out of range altogether.
TEST_F(SkillKindsTest, EachStrikeFallsOnItsTargetsAndAreaAsOftenAsItShould) {
    struct Case {
        const char* name;
        int id;
        int count;
        // Blows on the nearest, the flyer beside it, the next within the area, one out of the
        // area, one out of range.
        std::vector<int> blows;
    };
    // An area kind strikes its first target once directly and once more as a member of its own
    // area. For the vines that gives 2 on the monster at 1, 0 on the flyer at 1.2, 1 on the
    // monster at 1.5, which is 0.5 away, and 0 on the last two.
    const Case cases[] = {
        {"thorn burst: a thorn at each of three", 1019, 3, {1, 1, 1, 0, 0}},
        {"thorn mending: the base strike on three", 1020, 3, {1, 1, 1, 0, 0}},
        {"deadly shot: one thorn", 1023, 1, {1, 0, 0, 0, 0}},
        {"scatter shot: the first twice and its area", 1024, 1, {2, 1, 1, 0, 0}},
        {"blizzard: the first twice and its area", 1025, 1, {2, 1, 1, 0, 0}},
        {"vines: as the blizzard without the flyer", 1021, 1, {2, 0, 1, 0, 0}},
        {"black water: the first only", 1026, 1, {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::shared_ptr<StruckMonster>> monsters = {
            struck({1, 0, 0}), struck({1.2f, 0, 0}, true), struck({1.5f, 0, 0}), struck({3, 0, 0}),
            struck({9, 0, 0})};
        const auto s = make(c.id, 0, 2, c.count);
        ASSERT_TRUE(s->ReleaseSkill());
        // The blows are counted over all 90 steps, which leaves thorns time to land and also
        // catches a kind that goes on striking after its single release.
        step(90);
        std::vector<int> blows;
        for (const auto& m : monsters) {
            blows.push_back(skillBlows(*m));
            if (skillBlows(*m) > 0) {
                // The skill is made at level 0, where the roll arrives unscaled.
                EXPECT_DOUBLE_EQ(m->blows.front().damage, kRoll);
                EXPECT_EQ(m->blows.front().type, 3);
            }
        }
        EXPECT_EQ(blows, c.blows);
        // The skill and the five monsters go before the next case, which puts its own five on the
        // same spots and would otherwise find these as targets.
        s->Finish();
        for (const auto& m : monsters) {
            m->DestroySelf();
        }
        frame();
    }
}

// Releases each kind at level 2 on one fitting target, then checks the buff that target carries.
// Search type 2 gets a monster here and type 3 a soldier.
TEST_F(SkillKindsTest, EachBuffGivingKindOffersItsBuffWithItsCountsAndLogsIt) {
    struct Case {
        const char* name;
        int id;
        int type;
        int buffId;
        int duration;
        int interval;
        std::string log;
        // The first target of an area kind lies in its own area and is offered the buff twice.
        int offers = 1;
    };
    // The rows' AttackInterval is 30.
    const Case cases[] = {
        {"thorn burst", 1019, 2, ThornsTowerSkillABuff::ID, 450, 150, "ThornsTowerSkillABuff"},
        {"thorn mending", 1020, 3, ThornsTowerSkillBBuff::ID, 450, 150, "ThornsTowerSkillBBuff"},
        {"vines", 1021, 2, VineTowerSkillASpeedDebuf::ID, 300, 300, "VineTowerSkillASpeedDebuf", 2},
        {"blizzard", 1025, 2, IceTowerSkillABuff::ID, 300, 300, "IceTowerSkillABuff", 2},
        {"black water", 1026, 2, BlackWaterTowerSkillABuff::ID, 300, 300, "BlackWaterTowerSkillABuff"},
        {"blade armour", 1016, 3, ReflectionDamageSkillABuff::ID, 29, 29, "ReflectionDamageSkillABuff"},
        {"metal mending", 1017, 3, ReflectionDamageSkillBBuff::ID, 29, 29, "ReflectionDamageSkillBBuff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<GameEntity> target;
        if (c.type == 2) {
            target = struck({1, 0, 0});
        } else {
            auto soldier = carrier({1, 0, 0});
            // Element 1 is needed by the blade armour, which passes over soldiers of another
            // element. The other type 3 kinds get the same soldier.
            soldier->WuXingID = 1;
            target = soldier;
        }
        const auto s = make(c.id, 2, c.type, 1);
        // The capture has to stand before the release, since the offers are logged during it and
        // the steps that follow.
        tests::LogCapture logs;
        ASSERT_TRUE(s->ReleaseSkill());
        // Long enough for a thorn to land, short of the shortest buff.
        step(10);
        // Counts offers and not buffs: the vines and the blizzard log twice for one target, once
        // as the first target and once within its area.
        EXPECT_EQ(logs.count("释放buff:" + c.log), static_cast<std::size_t>(c.offers));
        const auto buff = target->buffs->buffs().find([&](Buff& b) { return b.GetId() == c.buffId; });
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->duration, c.duration);
        EXPECT_EQ(buff->attackIntervalFrame, c.interval);
        EXPECT_EQ(buff->level, 2);
        // The buff names the tower that gave it, not the unit that carries it.
        EXPECT_EQ(buff->self.get(), owner);
        s->Finish();
        target->DestroySelf();
        frame();
    }
}

// Both soldiers stand in range and differ in element, and the monster stands half a unit from the
// metal one.
TEST_F(SkillKindsTest, TheBladeArmourGoesToMetalSoldiersOnlyAndReflectsOntoMonstersNotItsCarrier) {
    auto metal = carrier({1, 0, 0});
    metal->WuXingID = 1;
    auto wood = carrier({1, 0, 0.5f});
    wood->WuXingID = 2;
    auto monster = struck({1.5f, 0, 0});
    // A count of 5 leaves room for both soldiers, so the wood one goes without because of its
    // element and not because the places ran out.
    const auto s = make(1016, 1, 3, 5);
    ASSERT_TRUE(s->ReleaseSkill());
    ASSERT_NE(carried<ReflectionDamageSkillABuff>(*metal), nullptr);
    EXPECT_EQ(carried<ReflectionDamageSkillABuff>(*wood), nullptr);
    const double before = metal->hp();
    metal->SetDamage(100, 3, 0);
    EXPECT_DOUBLE_EQ(metal->hp(), before - 100) << "the carrier takes its hit once";
    ASSERT_EQ(monster->blows.size(), 1u);
    // At level 1 half of the hit of 100 is thrown back, and the single entry shows that it lands
    // once.
    EXPECT_DOUBLE_EQ(monster->blows[0].damage, 50);
}

// Three towers are on the level and only the wood one shares the hero's element 2. The count of 10
// exceeds them all, so the limit cannot be what leaves the other two out.
TEST_F(SkillKindsTest, TheHerosTalentStrengthensOnlyUnitsOfTheHerosElement) {
    auto hero = unit<FakeHero>("hero");
    hero->WuXingID = 2;
    auto wood = fighter<FakeTower>("wood tower", {1, 0, 0});
    wood->WuXingID = 2;
    level->AddTower(wood);
    auto metal = fighter<FakeTower>("metal tower", {1, 0, 1});
    level->AddTower(metal);
    frame();
    // The hero is passed as owner because the talent compares elements with the unit that releases
    // it, and the buff's `self` must then be the hero.
    const auto s = make(1009, 1, 1, 10, hero);
    EXPECT_TRUE(s->isAutoRelease);
    ASSERT_TRUE(s->ReleaseSkill());
    const auto surge = carried<HeroAddHpAttackBuff>(*wood);
    ASSERT_NE(surge, nullptr);
    EXPECT_EQ(surge->duration, 29);
    EXPECT_EQ(surge->self.get(), hero);
    EXPECT_EQ(carried<HeroAddHpAttackBuff>(*metal), nullptr);
    EXPECT_EQ(carried<HeroAddHpAttackBuff>(*owner), nullptr);
}

// Calls releaseBuff directly, without search or cool-down, and foretells each outcome from a copy
// of the battle's random stream.
TEST_F(SkillKindsTest, TheFatalBlowIsTheWholeHealthUndefendedOnADrawBelowTheRate) {
    const auto s = std::static_pointer_cast<MusketeerTowerSkillA>(make(1023, 0));
    int blows = 0;
    for (int i = 0; i < 60; ++i) {
        // This is a copy by value, so drawing from it leaves the battle's stream where it was. The
        // forecast holds only if releaseBuff makes the next draw, so nothing that uses this stream
        // may come between here and that call.
        engine::RandomStream copy = level->battle().random();
        auto m = struck({1, 0, 0});
        // With both defences at 90, a blow of the full 1000 shows that neither was applied.
        m->defense = 90;
        m->magicDefense = 90;
        // 0.15 is the rate at level 0: a draw of 0.10 kills, while 0.15 itself does not, because
        // the comparison is strict.
        const bool fatal = copy.value() < 0.15f;
        s->releaseBuff(m);
        if (fatal) {
            ++blows;
            ASSERT_EQ(m->blows.size(), 1u);
            EXPECT_DOUBLE_EQ(m->blows[0].damage, 1000);
            EXPECT_EQ(m->blows[0].type, 3);
            EXPECT_TRUE(m->isDead);
        } else {
            EXPECT_TRUE(m->blows.empty());
        }
        m->DestroySelf();
    }
    // About 60 * 0.15 = 9 fatal blows are to be expected. These bounds make sure that both
    // branches of the loop have run.
    EXPECT_GT(blows, 0);
    EXPECT_LT(blows, 60);
}

// The pool is a buff in the tower's own list, under the same id as the skill, and keeps the place
// of the target it was cast at.
TEST_F(SkillKindsTest, APoolLiesOnTheTowersSlotAtTheFirstTargetDealsTheRangeAndIsReplacedByTheNext) {
    for (const int id : {1029, 1030}) {
        SCOPED_TRACE(id);
        auto first = struck({1, 0, 0});
        const auto s = make(id, 2);
        // A range of 4 differs from both the row's 5 and the roll of 7, so damage of 4 can only
        // have come from the range set here.
        s->info.set_attackrange(4.0f);
        ASSERT_TRUE(s->ReleaseSkill());
        const auto pool = std::dynamic_pointer_cast<GroundPoolBuff>(
            owner->buffs->buffs().find([id](Buff& b) { return b.GetId() == id; }));
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->duration, 300);
        EXPECT_EQ(pool->attackIntervalFrame, 30);
        EXPECT_EQ(pool->level, 2);
        EXPECT_EQ(pool->position, first->transform().position());
        // No step has run since the release, so the pool must strike as it is laid.
        ASSERT_FALSE(first->blows.empty());
        EXPECT_DOUBLE_EQ(first->blows[0].damage, 4.0);
        EXPECT_EQ(first->blows[0].type, 1);

        // Moving the target lets the second pool be told from the first by its position. The
        // cool-down is cleared by hand because no steps pass between the two releases.
        first->transform().setPosition({2, 0, 0});
        s->isCooling = false;
        ASSERT_TRUE(s->ReleaseSkill());
        int pools = 0;
        for (const auto& b : owner->buffs->buffs()) {
            // A replaced pool may still be in the list, marked finished, so only unfinished ones
            // count. The search below skips it for the same reason.
            pools += b->GetId() == id && !b->isFinish ? 1 : 0;
        }
        EXPECT_EQ(pools, 1);
        const auto next = std::dynamic_pointer_cast<GroundPoolBuff>(
            owner->buffs->buffs().find([id](Buff& b) { return b.GetId() == id && !b.isFinish; }));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->position, (engine::Vector3{2, 0, 0}));
        s->Finish();
        // The pool hangs on the tower, which outlives this round, so destroying the monster would
        // not remove it before the next id.
        owner->buffs->RemoveAllBuff(nullptr);
        first->DestroySelf();
        frame();
    }
}

TEST_F(SkillKindsTest, SwordsFlyFromTheirPointsAtTheirTargets) {
    const std::vector<engine::Vector3> at = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    // The points need the tower as their parent, so they are made in the callback, which receives
    // it.
    auto swords = tower<FeiJianTower>(kMetal3, {}, [&](FeiJianTower& t) { t.attackPos = points(t, at); });
    frame();
    auto near = struck({1, 0, 0});
    auto next = struck({2, 0, 0});
    struct Case {
        const char* name;
        int id;
        // Per sword: the point it leaves from, its target (0 near, 1 next), its delay.
        std::vector<std::tuple<int, int, int>> expected;
    };
    const Case cases[] = {
        {"sword flight at level 3 with two in range: one each from points 1 and 2",
         1014,
         {{1, 0, 0}, {2, 1, 0}}},
        {"sword storm at level 3: three at the first, two steps apart",
         1015,
         {{1, 0, 0}, {2, 0, 2}, {3, 0, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = swords->skills->GetSkillById(c.id);
        ASSERT_NE(s, nullptr);
        s->level = 3;
        ASSERT_TRUE(s->ReleaseSkill());
        const auto fired = flying<EffectFeiJian>();
        ASSERT_EQ(fired.size(), c.expected.size());
        // flying() sorts by x and point i stands at x = i, so the swords come in the order of the
        // points listed in `expected`.
        for (std::size_t i = 0; i < fired.size(); ++i) {
            const auto [point, aim, delay] = c.expected[i];
            EXPECT_EQ(fired[i]->transform().position(), at[point]) << i;
            EXPECT_EQ(fired[i]->target.get(), aim == 0 ? near : next) << i;
            EXPECT_EQ(fired[i]->delayFrame, delay) << i;
        }
        // Swords left running would be found by flying() in the next case and spoil its count.
        effects().removeAll();
        frame();
    }
}

// Three missiles share two targets in turn, so the third goes back to the first target.
TEST_F(SkillKindsTest, MissilesGoRoundTheTargetsTenStepsApartEachWithItsOwnRoll) {
    const std::vector<engine::Vector3> at = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    auto launcher =
        tower<MissileTower>(kMetal3, {}, [&](MissileTower& t) { t.missileAttackPos = points(t, at); });
    frame();
    auto near = struck({1, 0, 0});
    auto next = struck({2, 0, 0});
    const auto s = launcher->skills->GetSkillById(1031);
    ASSERT_NE(s, nullptr);
    s->level = 0;
    EXPECT_FALSE(s->ReleaseSkill()) << "no targets at level 0";
    // The cool-down is not cleared here, so the refused release at level 0 must have left the
    // skill ready.
    s->level = 3;
    ASSERT_TRUE(s->ReleaseSkill());
    const auto fired = flying<EffectMissileTowerDaoDan>();
    ASSERT_EQ(fired.size(), 3u);
    const std::shared_ptr<GameEntity> aims[] = {near, next, near};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fired[i]->startPos, at[i]);
        EXPECT_EQ(fired[i]->enemy.get(), aims[i]);
        EXPECT_EQ(fired[i]->delay, 10 * static_cast<int>(i));
        // Level 3 gives 7 * 1.3, about 9.1. The factor has to stay a float: 1.3f widened to double
        // is not 1.3, and EXPECT_DOUBLE_EQ would see the difference.
        EXPECT_DOUBLE_EQ(fired[i]->damage, kRoll * 1.3f);
        EXPECT_EQ(fired[i]->damageType, 3);
    }
}

// Follows one band through its life: none at level 0, two at level 2, a replacement for a dead
// soldier, a move of the rally point, and the end of its tower.
TEST_F(SkillKindsTest, ASummonKeepsItsBandAtTheRallyPointAndTakesItAlongWhenItEnds) {
    using Make = std::function<std::shared_ptr<Tower>()>;
    struct Case {
        const char* name;
        int id;
        // A function rather than a tower, so that each tower is built in its own round and not all
        // three with the table.
        Make make;
    };
    const Case cases[] = {
        {"puppets", 1018,
         [this]() -> std::shared_ptr<Tower> {
             return tower<JinPuppetTower>(kMetal3);
         }},
        {"tree guards", 1022,
         [this]() -> std::shared_ptr<Tower> {
             return tower<VineTower>(kMetal3);
         }},
        {"ice men", 1027,
         [this]() -> std::shared_ptr<Tower> {
             return tower<IcemanTower>(kMetal3);
         }},
    };
    auto monster = struck({1, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto keeper = c.make();
        frame();
        const auto s = std::dynamic_pointer_cast<SummonSkill>(keeper->skills->GetSkillById(c.id));
        ASSERT_NE(s, nullptr);
        // The releases follow each other without steps, so the cool-down is cleared before each
        // one.
        const auto release = [&s] {
            s->isCooling = false;
            return s->ReleaseSkill();
        };
        // Accepts a square reaching 1 to each side of the centre, at height exactly 0. Around (3,
        // 0, 2), a soldier at (3.6, 0, 1.2) passes with offsets of 0.6 and 0.8.
        const auto within = [](const GameEntity& u, engine::Vector3 centre) {
            const auto p = u.transform().position();
            return std::abs(p.x - centre.x) <= 1 && std::abs(p.z - centre.z) <= 1 && p.y == 0;
        };
        ASSERT_TRUE(release());
        EXPECT_TRUE(s->Soldiers.empty()) << "level 0 summons nothing";

        s->level = 2;
        keeper->rallyPoint = {3, 0, 2};
        ASSERT_TRUE(release());
        ASSERT_EQ(s->Soldiers.size(), 2u);
        // These are shared pointers, so a soldier can still be examined after the skill has
        // dropped it from its list.
        const auto first = s->Soldiers[0].get();
        const auto second = s->Soldiers[1].get();
        for (const auto& soldier : {first, second}) {
            ASSERT_NE(soldier, nullptr);
            EXPECT_TRUE(within(*soldier, keeper->rallyPoint));
            EXPECT_EQ(soldier->t.get(), keeper);
            EXPECT_NE(level->GetSoldiers().find([&](Soldier& u) { return &u == soldier.get(); }), nullptr);
        }
        ASSERT_TRUE(release());
        EXPECT_EQ(s->Soldiers.size(), 2u) << "two live: none more";

        first->isDead = true;
        ASSERT_TRUE(release());
        ASSERT_EQ(s->Soldiers.size(), 2u);
        // The dead soldier leaves the list before the new one is added, so the survivor moves up
        // to slot 0 and the replacement takes slot 1.
        EXPECT_EQ(s->Soldiers[0].get(), second);
        EXPECT_NE(s->Soldiers[1].get(), first);

        const auto dead = s->Soldiers[1].get();
        dead->isDead = true;
        const auto deadAt = dead->transform().position();
        // The new point is 7 away in x from the old one, so the two squares cannot overlap and the
        // living soldier passes only if it was really moved.
        keeper->rallyPoint = {-4, 0, 1};
        keeper->RallPointChange();
        EXPECT_TRUE(within(*second, keeper->rallyPoint));
        EXPECT_EQ(dead->transform().position(), deadAt) << "the dead stay where they fell";

        // The test does not call Finish itself: destroying the tower has to end the skill and
        // empty its band.
        keeper->DestroySelf();
        EXPECT_TRUE(s->isFinish);
        EXPECT_TRUE(s->Soldiers.empty());
        // The first was dropped when found dead; the level's death step removes such bodies.
        for (const auto& soldier : {second, dead}) {
            EXPECT_TRUE(soldier->isDestory);
        }
        frame();
    }
}

// Code points of UTF-8 text.
std::size_t glyphs(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the others gives one per
        // code point. For é, the byte C3 counts and A9 does not, which makes 1. The text is not
        // checked for being well formed.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

TEST(SkillKindsContentTest, EveryKindHasARowWorthBuyingAndLabelsInEveryLanguageThatFit) {
    std::ifstream in(TALLOWFEN_CONFIG_BLOB, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto configs = data::ProtoCodec::parse<ConfigProtobuf::Configs>(bytes.str());
    ASSERT_TRUE(configs);
    std::map<int, ConfigProtobuf::SkillConfig> rows;
    for (const auto& entry : configs->skillconfigs()) {
        rows[entry.key()] = entry.value();
    }
    std::map<std::string, ConfigProtobuf::LanguageConfig> labels;
    for (const auto& entry : configs->languageconfigs()) {
        labels[entry.key()] = entry.value();
    }
    for (int id = 1008; id <= 1031; ++id) {
        SCOPED_TRACE(id);
        // This must stop the test, because operator[] on the next line would quietly insert an
        // empty row for a missing id.
        ASSERT_TRUE(rows.contains(id));
        const auto& row = rows[id];
        EXPECT_GT(row.attackinterval(), 0);
        EXPECT_GT(row.attackrange(), 0);
        EXPECT_GE(row.findtargettype(), 1);
        EXPECT_LE(row.findtargettype(), 4);
        if (id >= 1014) {
            // The tower skills, bought in the skill menu.
            EXPECT_EQ(row.maxlv(), 3);
            EXPECT_GE(row.upgradecostgold(), 50);
            EXPECT_LE(row.upgradecostgold(), 200);
        }
        // The label panels hold about this much at their font size.
        for (const auto& [key, most] : {std::pair{"skillName_", 25u}, std::pair{"skillDesc_", 46u}}) {
            const std::string name = key + std::to_string(id);
            ASSERT_TRUE(labels.contains(name)) << name;
            const auto& label = labels[name];
            const auto* type = label.GetDescriptor();
            const auto* reflection = label.GetReflection();
            // Walking the message's fields covers each language in it, so a language added later
            // is checked without a change here. GetString accepts only string fields, so a field
            // of another type would have to be skipped like Key.
            for (int f = 0; f < type->field_count(); ++f) {
                const auto* field = type->field(f);
                if (field->name() == "Key") {
                    continue;
                }
                const std::string text = reflection->GetString(label, field);
                EXPECT_FALSE(text.empty()) << name << " " << field->name();
                EXPECT_LE(glyphs(text), most) << name << " " << field->name() << ": " << text;
            }
        }
    }
    // These kinds need a target count from their row. The missiles (1031) and the summons (1018,
    // 1022, 1027) are not listed: the tests above show their numbers following the level.
    const int fixedCount[] = {1013, 1016, 1017, 1019, 1020, 1021, 1023, 1024, 1025, 1026, 1029, 1030};
    for (const int id : fixedCount) {
        // Indexing cannot add a row here, since the loop above has ended the test if any id from
        // 1008 to 1031 was missing.
        EXPECT_GE(rows[id].findtargetcount(), 1) << id;
    }
}

} // namespace
} // namespace battle
