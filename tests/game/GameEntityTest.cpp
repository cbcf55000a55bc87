/*
 * Checks how battle units change state, deal and take damage, and end, by stepping fake soldiers,
 * monsters, towers and base units by hand. OnFrameUpdate runs one logic step of one unit, while
 * frame() lets pending start and destruction hooks run. A unit has no state handlers until its
 * start hook, so tests about states call frame() first. Results are read from counters and
 * journals in the fakes, from captured log lines, or from a second random stream seeded like the
 * battle's own.
 */
#include "battle/units/GameEntity.h"

#include "data/GameConst.h"
#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace battle {
namespace {

using data::GameConst;

// The battle is started in SetUp, before a test creates its units. Tests about fighting share the
// attacker and victim members; the others create local units.
class GameEntityTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
    }

    // A unit of the base attacking a monster in reach; both started and the attacker set
    // attacking. (Soldiers replace the attack cycle with their own.)
    void duel(int interval) {
        attacker = fighter<FakeBaseUnit>("attacker");
        // At the height the attacker's depth gives it, so distances are along x.
        victim = fighter<FakeEnemy>("monster", {0.5f, 0.5f, 0});
        attacker->attackInterval = interval;
        attacker->opponent = victim;
        // The start hooks have to run before SetAttack: ChangeState refuses a state while the unit
        // has no handlers.
        frame();
        attacker->target = victim;
        attacker->SetAttack();
    }

    // A further call to duel replaces both pointers without destroying the units, so a test that
    // loops over duels destroys the old pair itself.
    std::shared_ptr<FakeBaseUnit> attacker;
    std::shared_ptr<FakeEnemy> victim;
};

// Within a cycle the dodge is rolled on step 4, the damage lands on step 8, and the next cycle
// begins when the interval is reached, so an interval of 30 hits at 8 and at 30 + 8 = 38. The
// shortest cycle is 9 steps: an interval of 5 restarts at 9, 18 and 27. Its last roll, at 54 + 4 =
// 58, has no hit listed because that would fall on step 62, after the 60 steps run here.
TEST_F(GameEntityTest, AttackCycleRollsTheDodgeHitsAndRestartsOnItsSteps) {
    struct Case {
        const char* name;
        int interval;
        int lowerAtStep; // a buff shortens the interval at the end of this step (0: never)
        int lowerBy;
        std::vector<int> dodgeRolls; // steps at which the target rolls its dodge
        std::vector<int> hits;
        std::vector<int> restarts;
    };
    const Case cases[] = {
        {"interval 30", 30, 0, 0, {4, 34}, {8, 38}, {30, 60}},
        {"interval lowered mid-cycle",
         30,
         12,
         25,
         {4, 17, 26, 35, 44, 53},
         {8, 21, 30, 39, 48, 57},
         {13, 22, 31, 40, 49, 58}},
        {"interval not above attackTime is raised to 9",
         5,
         0,
         0,
         {4, 13, 22, 31, 40, 49, 58},
         {8, 17, 26, 35, 44, 53},
         {9, 18, 27, 36, 45, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before duel, so that a message logged while the attacker is being set up is
        // counted as well.
        tests::LogCapture logs;
        duel(c.interval);
        victim->dodge = 1; // rolls, so they can be counted
        std::vector<int> rolls;
        std::vector<int> hits;
        std::vector<int> restarts;
        for (int step = 1; step <= 60; ++step) {
            // The fakes' counters only show totals, so a step's own events are found by comparing
            // them before and after it.
            const int rollsBefore = victim->dodgeRolls;
            const int damagesBefore = victim->damages;
            const int cyclesBefore = attacker->cycles;
            attacker->OnFrameUpdate();
            if (victim->dodgeRolls > rollsBefore) {
                rolls.push_back(step);
            }
            if (victim->damages > damagesBefore) {
                hits.push_back(step);
            }
            if (attacker->cycles > cyclesBefore) {
                restarts.push_back(step);
            }
            // Lowered after step 12 has run, so step 13 is the first to see 30 - 25 = 5. The cycle
            // is by then past the minimum of 9 and restarts at once, at 13, then goes on 9 steps
            // apart at 22, 31 and 40.
            if (step == c.lowerAtStep) {
                attacker->attackInterval.add(-c.lowerBy);
            }
        }
        EXPECT_EQ(rolls, c.dodgeRolls);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(restarts, c.restarts);
        // The message belongs to an interval that was set to 8 or less. The buff's drop to 5 also
        // ends in cycles of 9 steps but must not log it.
        EXPECT_EQ(logs.count("raised to 9"), c.interval <= 8 ? 1u : 0u);
        const auto& plays = attacker->plays();
        // SetAttack in duel plays the clip once and each restart plays it again: two restarts at
        // interval 30 make 3 plays.
        EXPECT_EQ(std::count(plays.begin(), plays.end(), "attack"), static_cast<long>(1 + c.restarts.size()));
        attacker->DestroySelf();
        victim->DestroySelf();
        frame();
    }
}

// The death at step 10 does not cut the cycle short. The attacker stays in the attack state
// through step 29 and looks at its target again on step 30, when the interval of 30 is complete.
TEST_F(GameEntityTest, TargetKilledMidCycleIsDroppedAtTheEndOfTheCycle) {
    duel(30);
    for (int step = 1; step <= 10; ++step) {
        attacker->OnFrameUpdate();
    }
    // Holy damage ignores defence, so 5000 kills the monster whatever its defence is.
    victim->SetDamage(5000, GameConst::Holy_DAMAGE, 0);
    ASSERT_TRUE(victim->isDead);
    for (int step = 11; step <= 29; ++step) {
        attacker->OnFrameUpdate();
    }
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Attack);
    EXPECT_EQ(attacker->plays().back(), "attack");
    attacker->OnFrameUpdate();
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Idel);
    EXPECT_EQ(attacker->plays().back(), "idle");
    EXPECT_EQ(attacker->target.get(), nullptr);
}

// Unlike a dead target, one out of reach is left on the very next step, here the second of a
// 30-step cycle. Reach is 1 plus both body sizes, 1.5 in all, so 1.4 keeps the attack going and
// 1.6 ends it.
TEST_F(GameEntityTest, AttackerLeavesATargetThatWalkedOutOfReach) {
    duel(30);
    attacker->bodySize = 0.25f;
    victim->bodySize = 0.25f;
    victim->transform().setPosition({1.4f, 0.5f, 0}); // 1 + 0.25 + 0.25 = 1.5 reaches it
    attacker->OnFrameUpdate();
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Attack);
    victim->transform().setPosition({1.6f, 0.5f, 0});
    attacker->opponent.reset(); // and nothing new is found
    attacker->OnFrameUpdate();
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Idel);
    EXPECT_EQ(attacker->target.get(), nullptr);
}

TEST_F(GameEntityTest, IdleAndWalkChooseByReach) {
    attacker = fighter<FakeBaseUnit>("attacker");
    victim = fighter<FakeEnemy>("monster", {3, 0, 0});
    attacker->opponent = victim;
    attacker->setSpeed(0.5f);
    frame();
    // Both stepped, so both stand at the height of their row.
    const auto both = [&] {
        attacker->OnFrameUpdate();
        victim->OnFrameUpdate();
    };
    both();
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Walk) << "3 is beyond the reach of 1";
    for (int i = 0; i < 4; ++i) {
        both();
    }
    EXPECT_NEAR(attacker->transform().position().x, 2.0f, 1e-5f);
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Walk);
    both(); // 1 away: in reach without moving
    EXPECT_NEAR(attacker->transform().position().x, 2.0f, 1e-5f);
    EXPECT_EQ(attacker->currentState(), GameConst::EntityState_Attack);
}

// The buff, the skill and the soldier's handler write to one journal, so its order is the order
// within the step. The depth leaves no entry and is seen in y instead, which goes from 7 to the
// 0.5 of row z = 0.
TEST_F(GameEntityTest, AStepTicksBuffsThenSkillsThenTheHandlerThenTheDepth) {
    std::vector<std::string> journal;
    auto soldier = fighter<FakeSoldier>("soldier", {2, 7, 0});
    soldier->journal = &journal;
    // The start hook has to run first, or the step would have no handler to record.
    frame();
    auto buff = std::make_shared<WatchedBuff>();
    buff->duration = 100;
    buff->target = soldier;
    buff->onUpdate = [&](WatchedBuff&) {
        journal.push_back("buff");
    };
    soldier->buffs->AddBuff(buff);
    auto skill = std::make_shared<WatchedSkill>(kSkill, 0, soldier);
    skill->journal = &journal;
    skill->isAutoRelease = false;
    soldier->skills->AddSkill(skill);
    soldier->OnFrameUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"buff", "skill", "handler"}));
    EXPECT_FLOAT_EQ(soldier->transform().position().y, 0.5f);

    // A buff tick that kills ends the step: no skill, no handler, no depth.
    journal.clear();
    // Put back to 7, a height no row gives, so that finding it unchanged after the step proves the
    // depth was skipped.
    soldier->transform().setPosition({2, 7, 0});
    buff->onUpdate = [&](WatchedBuff& b) {
        journal.push_back("buff");
        b.target.get()->SetDamage(5000, GameConst::Holy_DAMAGE, 0);
    };
    soldier->OnFrameUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"buff"}));
    EXPECT_TRUE(soldier->isDead);
    EXPECT_FLOAT_EQ(soldier->transform().position().y, 7.0f);
}

// The three rows lie on the line y = (5.4 - z) / 10.8: z = -5.4 gives 10.8 / 10.8 = 1, and z = 0
// gives 0.5. The starting y of 3 is overwritten and x is kept. No frame() is needed, because the
// depth is set even before the start hook.
TEST_F(GameEntityTest, DepthFollowsTheMapRow) {
    struct Case {
        float z;
        float y;
    };
    for (const Case c : {Case{-5.4f, 1.0f}, Case{5.4f, 0.0f}, Case{0.0f, 0.5f}}) {
        auto soldier = unit<FakeSoldier>("soldier", {1, 3, c.z});
        soldier->OnFrameUpdate();
        EXPECT_FLOAT_EQ(soldier->transform().position().y, c.y) << c.z;
        EXPECT_FLOAT_EQ(soldier->transform().position().x, 1.0f);
    }
}

// The buff is ticked while the unit still has no handler, so the journal stays empty. After
// frame() has run the start hook, the same call reaches the handler.
TEST_F(GameEntityTest, UnitTickedBeforeItsStartHookTicksOnlyItsSlotsAndDepth) {
    auto soldier = unit<FakeSoldier>("soldier", {0, 0, 5.4f});
    auto buff = std::make_shared<WatchedBuff>();
    buff->duration = 100;
    buff->target = soldier;
    soldier->buffs->AddBuff(buff);
    std::vector<std::string> journal;
    soldier->journal = &journal;
    soldier->OnFrameUpdate();
    EXPECT_EQ(buff->updates, 1);
    EXPECT_FALSE(soldier->hasHandler());
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(soldier->transform().position().y, 0.0f);
    frame();
    EXPECT_EQ(soldier->inits, 1);
    soldier->OnFrameUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"handler"}));
}

TEST_F(GameEntityTest, ChangeStateRefusesTheCurrentAndUnregisteredStates) {
    auto u = unit<FakeBaseUnit>("unit");
    EXPECT_FALSE(u->ChangeState(GameConst::EntityState_Idel)) << "no handlers before the start hook";
    EXPECT_EQ(u->currentState(), -1);
    frame(); // Init enters idle
    struct Case {
        const char* name;
        int state;
        bool changes;
        int after;
    };
    // The rows share one unit and run in order: the three refusals must leave it idle, walk is
    // then entered from idle and hit from walk. Moving a row changes the state that the rows after
    // it start from.
    const Case cases[] = {
        {"the current state", GameConst::EntityState_Idel, false, GameConst::EntityState_Idel},
        {"a state without a handler", GameConst::EntityState_Skill, false, GameConst::EntityState_Idel},
        {"death is no state", GameConst::EntityState_Dead, false, GameConst::EntityState_Idel},
        {"walk", GameConst::EntityState_Walk, true, GameConst::EntityState_Walk},
        {"hit", GameConst::EntityState_Hit, true, GameConst::EntityState_Hit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(u->ChangeState(c.state), c.changes);
        EXPECT_EQ(u->currentState(), c.after);
    }
}

// The second DestroySelf must do nothing, or the skill would finish and the buff would be undone
// twice. The test's shared pointers keep the objects in memory, so their flags and counters can be
// read after the units are destroyed.
TEST_F(GameEntityTest, DestroySelfWorksOnceAndSetDeadDestroysAtOnce) {
    auto soldier = unit<FakeSoldier>("soldier");
    auto skill = std::make_shared<WatchedSkill>(kSkill, 0, soldier);
    soldier->skills->AddSkill(skill);
    auto buff = std::make_shared<WatchedBuff>();
    buff->duration = 100;
    buff->target = soldier;
    soldier->buffs->AddBuff(buff);
    soldier->DestroySelf();
    soldier->DestroySelf();
    EXPECT_EQ(skill->finishes, 1);
    EXPECT_EQ(buff->undos, 1);
    EXPECT_TRUE(soldier->isDead);
    EXPECT_TRUE(soldier->isDestory);
    EXPECT_FALSE(soldier->alive());
    EXPECT_FALSE(soldier->gameObject().alive());

    auto tower = unit<FakeTower>("tower");
    tower->SetDead();
    EXPECT_TRUE(tower->isDead);
    EXPECT_FALSE(tower->alive()) << "the base unit is destroyed in the same step";
    EXPECT_EQ(tower->plays().back(), "die");
    // The destruction hook does not run inside SetDead but in the following frame, so the slots
    // are checked only after it.
    frame();
    EXPECT_EQ(tower->buffs, nullptr) << "the destruction hook forgets the slots";
    EXPECT_EQ(tower->id, 0) << "fields stay readable";
}

// Directions are 45 degrees apart and count up counter-clockwise from the diagonal (1, 1), which
// is 0, round to the positive x axis, which is 7. The point (1, 0.4) lies at about 21.8 degrees,
// just under the 22.5 halfway to the diagonal, and so still gives 7. Two equal points have no
// direction and give 7 as well.
TEST_F(GameEntityTest, GetDirMatchesTheReferenceTable) {
    struct Case {
        float x;
        float y;
        int dir;
    };
    const Case cases[] = {{1, 0, 7},  {1, 1, 0},  {0, 1, 1},    {-1, 1, 2},    {-1, 0, 3}, {-1, -1, 4},
                          {0, -1, 5}, {1, -1, 6}, {1, 0.4f, 7}, {1, -0.1f, 7}, {0, 0, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameEntity::getDir(0, 0, c.x, c.y), c.dir) << c.x << "," << c.y;
    }
    EXPECT_EQ(GameEntity::getDir(5, 5, 6, 6), 0) << "the vector between the points counts";
}

// A point is inside when (x / ra)^2 + (z / rb)^2 is at most 1, the rim included. With half-axes 2
// and 1, (1.5, 0.8) gives 0.5625 + 0.64 = 1.2025 and is outside, while (1, 0.5) gives 0.5 and is
// inside at a height of 50. A zero or negative half-axis admits the centre alone.
TEST_F(GameEntityTest, EllipseInnerMeasuresXAndZAndAdmitsOnlyTheCentreWhenFlat) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        engine::Vector3 point;
        float ra;
        float rb;
        bool inside;
    };
    const Case cases[] = {
        {"on the x rim", {2, 0, 0}, 2, 1, true},
        {"on the z rim", {0, 0, 1}, 2, 1, true},
        {"past the z rim", {0, 0, 1.01f}, 2, 1, false},
        {"height ignored", {1, 50, 0.5f}, 2, 1, true},
        {"diagonal outside", {1.5f, 0, 0.8f}, 2, 1, false},
        {"zero half-axis, same x", {0, 0, 0.5f}, 0, 1, false},
        {"zero half-axis, the centre", {0, 0, 0}, 0, 1, true},
        {"negative half-axis", {0, 0, 0}, 2, -1, true},
        {"negative half-axis off centre", {0.1f, 0, 0}, 2, -1, false},
        {"NaN half-axis", {0.1f, 0, 0}, nan, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameEntity::ellipseInner({0, 0, 0}, c.point, c.ra, c.rb), c.inside) << c.name;
    }
}

// Damage is amount * (1 - defence / 100), with the defence held between 0 and 100 after the
// reduction is taken off. A defence of 25 lowered by 10 leaves 15, and 40 * 0.85 = 34. Splash
// halves 7 to 3, not 3.5, and 40 * 0.97 = 38.8.
TEST_F(GameEntityTest, DamageFollowsTheTypeAndTheClampedDefence) {
    struct Case {
        const char* name;
        int type;
        int defense;
        int magicDefense;
        int minusDefense;
        double expected;
    };
    const Case cases[] = {
        {"physical 150 clamps to 100", GameConst::P_DAMAGE, 150, 0, 0, 0},
        {"physical -20 clamps to 0", GameConst::P_DAMAGE, -20, 0, 0, 40},
        {"physical 25", GameConst::P_DAMAGE, 25, 90, 0, 30},
        {"magic uses magic defence", GameConst::M_DAMAGE, 90, 25, 0, 30},
        {"splash halves defence, truncated", GameConst::E_DAMAGE, 7, 0, 0, 38.8},
        {"holy ignores both", GameConst::Holy_DAMAGE, 50, 50, 0, 40},
        {"another type ignores both", 7, 50, 50, 0, 40},
        {"reduction lowers defence", GameConst::P_DAMAGE, 25, 0, 10, 34},
        {"negative reduction is none", GameConst::P_DAMAGE, 25, 0, -10, 30},
        {"reduction floors at 0", GameConst::P_DAMAGE, 25, 0, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto monster = fighter<FakeEnemy>("monster");
        monster->defense = c.defense;
        monster->magicDefense = c.magicDefense;
        // GetDamage only computes: the hp below is still 1000 less a single hit. The listener is
        // told the amount after defence, and is told even when that is 0.
        EXPECT_DOUBLE_EQ(monster->GetDamage(40, c.type, c.minusDefense), c.expected);
        std::vector<double> told;
        monster->addOnceDamage([&](double d) { told.push_back(d); });
        monster->SetDamage(40, c.type, c.minusDefense);
        EXPECT_DOUBLE_EQ(monster->hp(), 1000 - c.expected);
        EXPECT_EQ(told, std::vector<double>{monster->GetDamage(40, c.type, c.minusDefense)});
    }
}

// Once hp reaches 0 the unit is dead, and neither a second hit nor a heal of 50 may change it: hp
// stays 0, the death is counted once and the listener is told once.
TEST_F(GameEntityTest, ExactKillLeavesZeroAndLaterHitsAreIgnored) {
    auto monster = fighter<FakeEnemy>("monster");
    monster->setHp(50);
    int told = 0;
    monster->addOnceDamage([&](double) { ++told; });
    monster->SetDamage(50, GameConst::P_DAMAGE, 0);
    monster->SetDamage(50, GameConst::P_DAMAGE, 0);
    monster->SetDamage(-50, GameConst::P_DAMAGE, 0);
    EXPECT_EQ(monster->hp(), 0.0);
    EXPECT_TRUE(monster->isDead);
    EXPECT_EQ(monster->deaths, 1);
    EXPECT_EQ(told, 1);
}

// An amount of 0 stands for a dodged hit and shows the dodge visual. NaN and both infinities are
// handled like it and logged, which makes 1 + 3 = 4 visuals. Negative amounts heal: 900 becomes
// 960, and the next 60 stops at 1000 instead of 1020.
TEST_F(GameEntityTest, DodgedAndBadAmountsDealNothingAndHealsStopAtMaxHp) {
    tests::LogCapture logs;
    auto monster = fighter<FakeEnemy>("monster");
    monster->setHp(900);
    monster->SetDamage(0, GameConst::P_DAMAGE, 0);
    EXPECT_EQ(monster->dodgeVisuals, 1);
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        monster->SetDamage(bad, GameConst::Holy_DAMAGE, 0);
    }
    EXPECT_EQ(monster->hp(), 900.0);
    EXPECT_EQ(monster->dodgeVisuals, 4);
    EXPECT_EQ(logs.count("is not a finite number"), 3u);
    monster->SetDamage(-60, GameConst::Holy_DAMAGE, 0);
    EXPECT_EQ(monster->hp(), 960.0);
    monster->SetDamage(-60, GameConst::Holy_DAMAGE, 0);
    EXPECT_EQ(monster->hp(), 1000.0) << "never past maxHp";
    EXPECT_FALSE(monster->isDead);
}

// Rows are the first argument and columns the second. Swapping the two flips the sign, as 1 on 2
// gives 2 and 2 on 1 gives -2, and equal elements give 0.
TEST_F(GameEntityTest, RelationTableAndItsBounds) {
    const int expected[5][5] = {
        {0, 2, -1, -2, 1}, {-2, 0, 1, -1, 2}, {1, -1, 0, 2, -2}, {2, 1, -2, 0, -1}, {-1, -2, 2, 1, 0},
    };
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            EXPECT_EQ(GameEntity::GetWuXingRelation(a, b), expected[a - 1][b - 1]) << a << " on " << b;
        }
    }
    tests::LogCapture logs;
    // An element out of range also yields 0, the result for equal elements, so only the log tells
    // the two apart. A call with two bad elements logs once.
    EXPECT_EQ(GameEntity::GetWuXingRelation(0, 3), 0);
    EXPECT_EQ(GameEntity::GetWuXingRelation(3, 6), 0);
    EXPECT_EQ(GameEntity::GetWuXingRelation(-1, -1), 0);
    EXPECT_EQ(logs.count("elements are 1 to 5"), 3u);
}

// A second stream with the same seed predicts each draw, so the rolls are compared one by one
// rather than by their rate. Draws start at 0, so a dodge of -5 never succeeds.
TEST_F(GameEntityTest, DodgeSucceedsWhenTheDrawIsAtMostTheDodge) {
    auto monster = fighter<FakeEnemy>("monster");
    for (const int dodge : {1, 50, 98, 99, 150, -5}) {
        SCOPED_TRACE(dodge);
        monster->dodge = dodge;
        engine::RandomStream mirror(11);
        std::vector<bool> expected;
        for (int i = 0; i < 500; ++i) {
            expected.push_back(mirror.range(0, 100) <= dodge);
        }
        // Seeded again for each dodge, after the monster exists, so that the battle's stream
        // starts level with the mirror.
        level->battle().begin(11);
        std::vector<bool> rolled;
        for (int i = 0; i < 500; ++i) {
            rolled.push_back(monster->DodgeHit());
        }
        EXPECT_EQ(rolled, expected);
        const auto successes = std::count(rolled.begin(), rolled.end(), true);
        if (dodge >= 99) {
            EXPECT_EQ(successes, 500);
        }
        if (dodge < 0) {
            EXPECT_EQ(successes, 0);
        }
    }
    // A dodge of 0 never dodges and draws nothing.
    monster->dodge = 0;
    const float next = engine::RandomStream(11).value();
    level->battle().begin(11);
    EXPECT_FALSE(monster->DodgeHit());
    // The battle's next value is still the first one of seed 11, which proves that no draw was
    // used up.
    EXPECT_EQ(level->battle().random().value(), next);
}

// The roll is minAttack + (maxAttack - minAttack) * r, here 10 + 10 * r. The draw r is a float and
// is widened only for the multiplication, so the expected value has to be built the same way to
// match.
TEST_F(GameEntityTest, AttackRollSpansTheBandInSinglePrecision) {
    auto monster = fighter<FakeEnemy>("monster");
    monster->minAttack = 10;
    monster->maxAttack = 20;
    const float r = engine::RandomStream(3).value();
    level->battle().begin(3);
    EXPECT_DOUBLE_EQ(monster->GetAttack(), 10 + 10 * static_cast<double>(r));
}

// The start hook and the four calls enter five states in all, yet the absent animation is logged
// once.
TEST_F(GameEntityTest, UnitWithoutAnimationLogsOnceAndStillChangesState) {
    tests::LogCapture logs;
    auto soldier = unit<FakeSoldier>("soldier", {}, false);
    frame();
    soldier->SetWalk();
    soldier->SetAttack();
    soldier->SetHit();
    soldier->SetIdel();
    EXPECT_EQ(soldier->currentState(), GameConst::EntityState_Idel);
    EXPECT_EQ(logs.count("has no UnitAnimation"), 1u);
}

// The flag set by setIsHit arms one reaction. A hit of 0 leaves it armed, and the hit of 10 uses
// it up and enters the hit state.
TEST_F(GameEntityTest, HitStateWithoutAClipReturnsToIdleAfterItsSteps) {
    auto monster = fighter<FakeEnemy>("monster");
    frame();
    monster->setIsHit();
    monster->SetDamage(0, GameConst::P_DAMAGE, 0);
    EXPECT_EQ(monster->currentState(), GameConst::EntityState_Idel) << "a hit of 0 plays no reaction";
    EXPECT_TRUE(monster->hitFlag());
    monster->SetDamage(10, GameConst::P_DAMAGE, 0);
    EXPECT_EQ(monster->currentState(), GameConst::EntityState_Hit);
    EXPECT_FALSE(monster->hitFlag());
    // Runs one step fewer than the limit, so that the unit is still reacting here and the single
    // step below has to end it.
    for (int step = 1; step < GameEntity::kHitStepsWithoutClip; ++step) {
        monster->OnFrameUpdate();
    }
    EXPECT_EQ(monster->currentState(), GameConst::EntityState_Hit);
    monster->OnFrameUpdate();
    EXPECT_EQ(monster->currentState(), GameConst::EntityState_Idel);
}

// The test still holds the soldier, so its memory is valid at the second call. The callback is
// skipped because the unit is destroyed, not because its pointer has expired.
TEST_F(GameEntityTest, CallbackIntoADestroyedUnitIsSkipped) {
    auto soldier = unit<FakeSoldier>("soldier");
    auto monster = unit<FakeEnemy>("monster");
    const auto call = soldier->callback(&FakeSoldier::onHit);
    call(monster);
    soldier->DestroySelf();
    call(monster);
    EXPECT_EQ(soldier->hitBy.size(), 1u);
}

} // namespace
} // namespace battle
