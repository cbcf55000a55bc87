/*
 * Checks the monsters that act on other monsters: a healer, a warrior that summons minions and a
 * spider that hatches young from its kills. Each test builds the level with or without the rows of
 * the summoned kinds, puts monsters on a short road and steps the level until a hit, a summon or a
 * kill shows up in a counter or in the level's list of enemies. Rows have to be added before the
 * level is built, and newcomers are told apart by comparing that list with the monsters the test
 * made itself. The last tests cover summons that are refused: by a summoned monster, by the
 * level's cap and for want of a row.
 */
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectManager.h"
#include "battle/monsters/MonsterSpawn.h"
#include "battle/monsters/MuShiMonster.h"
#include "battle/monsters/XieEWuShiMonster.h"
#include "battle/monsters/ZhiZhuMonster.h"
#include "data/GameConst.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace battle {
namespace {

// Monsters that heal, summon and spawn, on a short straight road that never sends a wave.
class MonsterSummonFixture : public BattleMapFixture {
protected:
    // Tiny but not zero: the summoning test checks that the warrior's neighbours still move, and
    // with no speed at all they would look as if they had been skipped.
    static constexpr float kCreep = 0.0001f;

    // The map is left unbuilt, so each test can choose between buildWithRows and a plain buildMap,
    // which leaves out the rows of the minion and the hatchling.
    void SetUp() override {
        BattleMapFixture::SetUp();
        straightRoad(testMap(), 0, 3);
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
    }
    // The rows of the minion and the hatchling, then the level.
    void buildWithRows() {
        addMonster(XieEWuShiMonster::kMinionId, 50, 1.1f);
        addMonster(ZhiZhuMonster::kHatchlingId, 40, 1.5f);
        buildMap();
    }
    // A monster of kind T and the fixture's row at `at` on the road, started and crawling so it
    // stays where the test put it.
    template <class T>
    std::shared_ptr<T> monster(engine::Vector3 at = {}, bool summoned = false) {
        auto e = unit<T>("monster", at);
        e->id = kMonsterRow;
        e->mgcY = 1;
        // Set before the monster joins the level, so it counts as summoned from its first step.
        e->summoned = summoned;
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        e->setSpeed(kCreep);
        return e;
    }
    // dx is how far the soldier stands down the road: 2 for the warrior, which shoots, and 0.3 for
    // the spider, which bites. The frame comes before Block, so the soldier is already part of the
    // running level when the fight begins.
    std::shared_ptr<FakeSoldier> blocker(const std::shared_ptr<Enemy>& e, float dx, double hp) {
        const auto soldier =
            unit<FakeSoldier>("soldier", e->transform().position() + engine::Vector3{-dx, 0, 0});
        soldier->maxHp = hp;
        soldier->setHp(hp);
        soldier->bodySize = 0.125f;
        level->AddSolider(soldier);
        frame();
        e->Block(soldier);
        return soldier;
    }
    // The monsters of the level that are not in `known`.
    std::vector<std::shared_ptr<Enemy>> newcomers(const std::vector<std::shared_ptr<Enemy>>& known) const {
        std::vector<std::shared_ptr<Enemy>> out;
        for (const auto& e : level->GetEnemies()) {
            if (std::find(known.begin(), known.end(), e) == known.end()) {
                out.push_back(e);
            }
        }
        return out;
    }
    // Steps until `done` or `limit` steps; the steps taken.
    int stepUntil(const std::function<bool()>& done, int limit) {
        int steps = 0;
        // The condition is tested before each step, so one that already holds takes 0 steps. A
        // result equal to the limit is treated as a failure by the callers that check it.
        while (steps < limit && !done()) {
            logicStep();
            ++steps;
        }
        return steps;
    }
};

// Its range is 3: the healer looks at its neighbours by 3-D distance, at most 3 away.
TEST_F(MonsterSummonFixture, TheHealerLooksForTheNearestInjuredMonsterOnlyWhileItsCounterIsZero) {
    buildMap();
    const auto healer = monster<MuShiMonster>();
    healer->setHp(healer->maxHp - 30);
    const engine::Vector3 places[] = {{2, 0, 0},      {0, 0, 1},  {0, 3, 0},
                                      {0, 0, -3.01f}, {-3, 0, 0}, {0.5f, 0, 0}};
    std::vector<std::shared_ptr<Enemy>> m;
    for (const auto& at : places) {
        m.push_back(monster<Enemy>(at));
    }
    // Names for the places above, in the same order. They index both the monsters and the missing
    // hit points, so the three lists must be changed together.
    enum { Two, OneBarelyHurt, ThreeUp, Beyond, ThreeTied, Dead };
    const double missing[] = {10, 0.5, 20, 50, 5, 40};
    for (std::size_t i = 0; i < m.size(); ++i) {
        m[i]->setHp(m[i]->maxHp - missing[i]);
    }
    // The closest of all at 0.5 and missing 40, so it would be chosen at once if the dead were not
    // left out.
    m[Dead]->isDead = true;
    // Each change builds on the ones before it, so the order of the cases matters. First the
    // monster 2 away wins, as the one at 1 lacks only 0.5. Once that is whole, the two at exactly
    // 3 tie and the earlier is taken, while the one at 3.01 stays out although it lacks the most.
    struct Case {
        const char* name;
        std::function<void()> change;
        int expected;
    };
    const Case cases[] = {
        {"the nearest missing at least 1, not itself nor the dead", [] {}, Two},
        {"exactly 3 away counts, and a tie keeps the earlier", [&] { m[Two]->setHp(m[Two]->maxHp); },
         ThreeUp},
        {"none while the counter runs", [&] { healer->_addHpCounter = 60; }, -1},
        {"a search again at 0", [&] { healer->_addHpCounter = 0; }, ThreeUp},
        {"none hurt",
         [&] {
             m[ThreeUp]->setHp(m[ThreeUp]->maxHp);
             m[ThreeTied]->setHp(m[ThreeTied]->maxHp);
         },
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const auto found = healer->FindTarget();
        EXPECT_EQ(found, c.expected < 0 ? nullptr : m[static_cast<std::size_t>(c.expected)]);
    }
}

// With an interval of 60 its hits count 60, 120, then 180 resets to 0; it keeps healing the
// one patient all along, and drops it once it is whole.
TEST_F(MonsterSummonFixture, TheHealerKeepsHealingItsPatientAndCountsItsHitsToTheCoolDown) {
    buildMap();
    const auto healer = monster<MuShiMonster>();
    const auto patient = monster<Enemy>({1, 0, 0});
    patient->setHp(10);
    healer->attackInterval = 60;
    frame();
    std::vector<int> counts;
    // A hit is recognised by the counter changing, so the steps between hits leave no entry. The
    // bound of 400 leaves ample room for four hits 60 steps apart.
    for (int i = 0; i < 400 && counts.size() < 4; ++i) {
        const int before = healer->_addHpCounter;
        logicStep();
        if (healer->_addHpCounter != before) {
            counts.push_back(healer->_addHpCounter);
            EXPECT_TRUE(healer->target.refersTo(patient)) << "hit " << counts.size();
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{60, 120, 0, 60}));
    // Each heal lands as its sparkles end: a tenth of the patient's most, the blow not counted.
    logicStep(EffectAddHp::kHealFrames + 1);
    EXPECT_NEAR(patient->hp(), 10 + 4 * 0.1f * patient->maxHp, 1e-4);

    // Filled up from outside, so the healer finds out at its next hit that nothing is left to
    // heal.
    patient->setHp(patient->maxHp);
    const int before = healer->_addHpCounter;
    stepUntil([&] { return healer->_addHpCounter != before; }, 120);
    EXPECT_EQ(healer->target.get(), nullptr) << "a whole monster is let go";
    EXPECT_EQ(healer->currentState(), data::GameConst::EntityState_Idel);
}

TEST_F(MonsterSummonFixture, AWarriorNobodyEngagesNeverSummons) {
    buildWithRows();
    const auto warrior = monster<XieEWuShiMonster>();
    frame();
    // Two whole cool-downs and one step more: the summon stays ready instead of being spent, since
    // only a hit uses it.
    logicStep(2 * XieEWuShiMonster::kSummonEvery + 1);
    EXPECT_TRUE(warrior->summonAttack) << "ready, but it never hits";
    EXPECT_EQ(level->GetEnemies().size(), 1u);
}

// Summoned in the middle of the level's walk: the three join the list, the monsters on either
// side of the warrior in it are stepped as usual, and the minions act from the next step.
TEST_F(MonsterSummonFixture, AnEngagedWarriorsNextHitSummonsThreeMinionsDuringTheWalkAndDealsNoDamage) {
    buildWithRows();
    // The order of these three calls is their order in the level's list, with the warrior in the
    // middle. Its summon makes that list grow while the level is walking through it, so both
    // neighbours are watched for a lost step.
    const auto before = monster<Enemy>({0.5f, 0, 0});
    const auto warrior = monster<XieEWuShiMonster>();
    const auto after = monster<Enemy>({0.7f, 0, 0});
    frame();
    // The cool-down runs out before anyone engages the warrior, so its very first hit is the
    // summoning one.
    logicStep(XieEWuShiMonster::kSummonEvery);
    ASSERT_TRUE(warrior->summonAttack);
    const auto soldier = blocker(warrior, 2.0f, 100);
    const std::vector<std::shared_ptr<Enemy>> known{before, warrior, after};
    float beforeX = 0;
    float afterX = 0;
    int steps = 0;
    for (; steps < 120 && newcomers(known).empty(); ++steps) {
        // Noted before each step, so when the loop ends these are the positions just before the
        // step that summoned.
        beforeX = before->transform().position().x;
        afterX = after->transform().position().x;
        logicStep();
    }
    ASSERT_LT(steps, 120) << "it summoned";
    // The step that summoned moved the two others as well.
    EXPECT_NE(before->transform().position().x, beforeX);
    EXPECT_NE(after->transform().position().x, afterX);

    const auto minions = newcomers(known);
    ASSERT_EQ(minions.size(), 3u);
    EXPECT_DOUBLE_EQ(soldier->hp(), 100) << "the summoning hit deals no damage";
    EXPECT_EQ(effects().count(), 0u) << "and fires nothing";
    EXPECT_FALSE(warrior->summonAttack);
    const engine::Vector3 w = warrior->transform().position();
    std::vector<engine::Vector3> placed;
    for (const auto& minion : minions) {
        EXPECT_EQ(minion->id, XieEWuShiMonster::kMinionId);
        EXPECT_TRUE(minion->summoned);
        EXPECT_FALSE(minion->isBoss);
        EXPECT_EQ(minion->mgcX, warrior->mgcX);
        EXPECT_EQ(minion->mgcY, warrior->mgcY);
        const engine::Vector3 d = minion->transform().position() - w;
        // The three offsets are equal because one random number between 0 and 1 serves all of
        // them. Separate draws would practically never agree.
        EXPECT_FLOAT_EQ(d.x, d.y) << "one draw for the three axes";
        EXPECT_FLOAT_EQ(d.x, d.z);
        EXPECT_GE(d.y, 0.0f);
        EXPECT_LE(d.y, 1.0f);
        EXPECT_EQ(minion->currentState(), data::GameConst::EntityState_Walk);
        placed.push_back(minion->transform().position());
    }
    logicStep();
    for (std::size_t i = 0; i < minions.size(); ++i) {
        EXPECT_NE(minions[i]->transform().position(), placed[i]) << "walks from the next step";
        const engine::Vector3 now = minions[i]->transform().position();
        EXPECT_FLOAT_EQ(now.y, GameEntity::depthHeight(now.z)) << "at the height of its depth";
    }
}

// The mark stops the chain, as minions could otherwise summon minions without end. It works in two
// places: the warrior never becomes ready, and MonsterSpawn::summon refuses a summoned caller and
// returns null.
TEST_F(MonsterSummonFixture, ASummonedWarriorNeverSummons) {
    buildWithRows();
    const auto warrior = monster<XieEWuShiMonster>({}, true);
    frame();
    logicStep(XieEWuShiMonster::kSummonEvery + 1);
    // Enough hit points to live through 200 steps of shots, so the fight lasts for the whole wait.
    const auto soldier = blocker(warrior, 2.0f, 100000);
    logicStep(200);
    EXPECT_FALSE(warrior->summonAttack);
    EXPECT_EQ(level->GetEnemies().size(), 1u);
    EXPECT_LT(soldier->hp(), 100000) << "it shoots instead";
    EXPECT_EQ(MonsterSpawn::summon(*warrior, XieEWuShiMonster::kMinionId, {}), nullptr);
}

TEST_F(MonsterSummonFixture, TheSpidersKillingBiteHatchesAYoungSpiderWhereTheSoldierStood) {
    buildWithRows();
    const auto spider = monster<ZhiZhuMonster>();
    const auto soldier = blocker(spider, 0.3f, 20);
    // The condition also does some checking: before each step it makes sure the spider is still
    // alone unless the soldier is dead. A bite that hatched without killing would fail there, not
    // just at the end.
    const int steps = stepUntil(
        [&] {
            EXPECT_TRUE(soldier->isDead || level->GetEnemies().size() == 1u) << "only a kill hatches";
            return soldier->isDead;
        },
        600);
    ASSERT_LT(steps, 600);
    const auto hatched = newcomers({spider});
    ASSERT_EQ(hatched.size(), 1u);
    EXPECT_EQ(hatched[0]->id, ZhiZhuMonster::kHatchlingId);
    EXPECT_EQ(hatched[0]->transform().position(), soldier->transform().position());
    EXPECT_TRUE(hatched[0]->summoned);
    EXPECT_EQ(hatched[0]->mgcY, spider->mgcY);
    // Waits on beside the dead soldier, so a second hatchling from the same kill would show.
    logicStep(30);
    EXPECT_EQ(level->GetEnemies().size(), 2u) << "one kill, one hatchling";
}

TEST_F(MonsterSummonFixture, SummonsStopAtTheLevelsCapWithOneLogLine) {
    buildWithRows();
    const auto warrior = monster<XieEWuShiMonster>();
    tests::LogCapture logs;
    // Uses up all but two of the slots by hand instead of making that many monsters. The first
    // summon then gets two of its three and the second gets none, so the list holds the warrior
    // and two minions.
    for (int i = 0; i < MonsterSpawn::kMaxSummons - 2; ++i) {
        level->units().takeSummonSlot();
    }
    warrior->summon(3);
    warrior->summon(3);
    EXPECT_EQ(level->GetEnemies().size(), 3u) << "two made, then none";
    EXPECT_EQ(level->units().summonCount(), MonsterSpawn::kMaxSummons);
    // Four requests were refused, one in the first call and three in the second, yet the message
    // is written just once.
    EXPECT_EQ(logs.count("no more are made"), 1u);
}

// Built without the extra rows, so the minion's id leads nowhere. Each of the three tries logs its
// own line, unlike at the cap, and none of them uses up a slot.
TEST_F(MonsterSummonFixture, AMinionWithoutARowIsLoggedAndNothingComes) {
    buildMap();
    const auto warrior = monster<XieEWuShiMonster>();
    tests::LogCapture logs;
    warrior->summon(3);
    EXPECT_EQ(level->GetEnemies().size(), 1u);
    EXPECT_EQ(logs.count("monster 1011 has no row"), 3u);
    EXPECT_EQ(level->units().summonCount(), 0);
}

} // namespace
} // namespace battle
