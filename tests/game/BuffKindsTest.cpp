/*
 * Puts buffs on units with known attributes and checks what changes while they run and what is
 * left after they end. A Reading taken before, during and after makes the comparison, so an
 * attribute that a buff should not touch is checked along with those it should. Tests offer a buff
 * through the fixture, then either step the battle through its duration or call Finish themselves.
 * One test ends six buffs in every order around a recomputation; the others cover stacked speed
 * factors, attack bounds, the seal, the placing of visuals and the removal of a carrier.
 */
#include "battle/buffs/AddAttackSpeedBuff.h"
#include "battle/buffs/AddAttackSpeedDebuff.h"
#include "battle/buffs/AddShieldBuff.h"
#include "battle/buffs/BlackWaterTowerSkillABuff.h"
#include "battle/buffs/CorrosionDebuff.h"
#include "battle/buffs/DaDaoBiDingBuff.h"
#include "battle/buffs/DaDaoBiJingBuff.h"
#include "battle/buffs/FireDebuff.h"
#include "battle/buffs/HeroAddHpAttackBuff.h"
#include "battle/buffs/HeroAssaultBuff.h"
#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/buffs/JinPuppetBuff.h"
#include "battle/buffs/LightningStrikeBuff.h"
#include "battle/buffs/ReflectionDamageSkillABuff.h"
#include "battle/buffs/SamanAddSpeedBuff.h"
#include "battle/buffs/ShaLuJianBuff.h"
#include "battle/buffs/SubDefenseDebuff.h"
#include "battle/buffs/VineTowerSkillASpeedDebuf.h"
#include "battle/buffs/XuanHuangTaBuff.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "tests/game/BuffFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace battle {
namespace {

// What the kinds change, read from a unit.
struct Reading {
    float speed;
    int attackInterval;
    int defense;
    int magicDefense;
    double minAttack;
    double maxAttack;
    float attackRange;

    static Reading of(const GameEntity& u) {
        return {u.speed(),   u.attackInterval, u.defense,    u.magicDefense,
                u.minAttack, u.maxAttack,      u.attackRange};
    }
    // Compares floats exactly, so an undo must give back the very same value. This is also why one
    // expected speed is written as 0.2f * (1.0f - 0.8f) and not as 0.04f, which may round
    // differently.
    bool operator==(const Reading&) const = default;
};

// The test library finds this operator by the type's namespace and prints both readings when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "speed " << r.speed << ", interval " << r.attackInterval << ", defense " << r.defense << "/"
               << r.magicDefense << ", attack " << r.minAttack << "-" << r.maxAttack << ", range "
               << r.attackRange;
}

// What the visual does when the carrier moves: Placed stays where it was put, Follows has the
// carrier's position after the next rendered frame, and Parented hangs under the carrier's
// transform.
enum class Shown { Placed, Follows, Parented };

// TEST_F derives each test from this class, and the case lambdas call offer on a BuffKindsTest
// reference. Protected access does not reach through a reference to the base, so the name has to
// be public here.
class BuffKindsTest : public BuffFixture {
public:
    // The cases of the tables offer through the fixture.
    using BuffFixture::offer;

protected:
    // The battle has already started when a test body runs, so a test that must add rows before
    // the start needs another fixture.
    void SetUp() override {
        BuffFixture::SetUp();
        begin();
    }
};

// The standard carrier reads speed 0.2, interval 30, defense 40/30, attack 10-20, range 1.
TEST_F(BuffKindsTest, EachKindChangesWhatItShouldForItsDurationShowsItsVisualAndUndoesExactly) {
    using Make = std::function<std::shared_ptr<Buff>(BuffKindsTest&, const std::shared_ptr<GameEntity>&)>;
    // One row of the table. The duration must equal the one `make` passes to offer, because the
    // loop steps by it. `during` lists all seven attributes, including those the kind leaves
    // alone.
    struct Case {
        const char* name;
        int duration;
        Make make;
        Reading during;
        std::string visual;
        Shown shown;
        // Set on the carrier before the buff (after the standard attributes).
        std::function<void(GameEntity&)> before = nullptr;
        // Where the visual stands from the carrier.
        engine::Vector3 offset{};
    };
    const Case cases[] = {
        {"1003 ten steps sooner",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // The amount is taken off the interval: 30 - 10 = 20.
             return t.offer<AddAttackSpeedBuff>(on, 300, 300, [](auto& b) { b.addSpeed = 10; });
         },
         {0.2f, 20, 40, 30, 10, 20, 1},
         AddAttackSpeedBuff::kPath,
         Shown::Placed},
        {"1003 to exactly 0 makes 1",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             return t.offer<AddAttackSpeedBuff>(on, 300, 300, [](auto& b) { b.addSpeed = 30; });
         },
         {0.2f, 1, 40, 30, 10, 20, 1},
         AddAttackSpeedBuff::kPath,
         Shown::Placed},
        {"1003 past 0 makes 1 too",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // 30 - 45 = -15 is held at 1. The undo must still bring back 30; adding the 45 to the
             // held value would give 46.
             return t.offer<AddAttackSpeedBuff>(on, 300, 300, [](auto& b) { b.addSpeed = 45; });
         },
         {0.2f, 1, 40, 30, 10, 20, 1},
         AddAttackSpeedBuff::kPath,
         Shown::Placed},
        {"1004 shield capped at 100",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // The cap applies to each defence by itself: 40 + 65 = 105 becomes 100, while 30 + 65
             // = 95 stays.
             return t.offer<AddShieldBuff>(on, 300, 300, [](auto& b) { b.addDefense = 65; });
         },
         {0.2f, 30, 100, 95, 10, 20, 1},
         AddShieldBuff::kPath,
         Shown::Placed},
        {"1004 a negative shield stops at 0",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // 40 - 35 = 5, but 30 - 35 = -5 becomes 0. Adding 35 back to that 0 would leave 35
             // instead of 30, so the undo cannot work from the limited value.
             return t.offer<AddShieldBuff>(on, 300, 300, [](auto& b) { b.addDefense = -35; });
         },
         {0.2f, 30, 5, 0, 10, 20, 1},
         AddShieldBuff::kPath,
         Shown::Placed},
        {"1006 fifteen steps later",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // Here the amount is added, 30 + 15 = 45, the opposite direction from the 1003 cases
             // with a field of the same name.
             return t.offer<AddAttackSpeedDebuff>(on, 300, 300, [](auto& b) { b.addSpeed = 15; });
         },
         {0.2f, 45, 40, 30, 10, 20, 1},
         AddAttackSpeedDebuff::kPath,
         Shown::Follows},
        {"1007 floored at 0",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // A positive subNum is taken off both defences, which gives the same reading as the
             // shield of -35.
             return t.offer<SubDefenseDebuff>(on, 300, 300, [](auto& b) { b.subNum = 35; });
         },
         {0.2f, 30, 5, 0, 10, 20, 1},
         SubDefenseDebuff::kPath,
         Shown::Follows},
        {"1009 doubled attack and 3 more reach",
         59,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // No amounts are set, so the kind's own apply: 10 and 20 double to 20 and 40, and the
             // range goes from 1 to 1 + 3 = 4.
             return t.offer<HeroAddHpAttackBuff>(on, 59, 59);
         },
         {0.2f, 30, 40, 30, 20, 40, 4},
         HeroAddHpAttackBuff::kPath,
         Shown::Placed},
        {"1016 ten more defence",
         59,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             return t.offer<ReflectionDamageSkillABuff>(on, 59, 59);
         },
         {0.2f, 30, 50, 30, 10, 20, 1},
         "",
         Shown::Placed},
        {"1018 half speed",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             return t.offer<JinPuppetBuff>(on, 300, 300);
         },
         {0.1f, 30, 40, 30, 10, 20, 1},
         JinPuppetBuff::kPath,
         Shown::Follows},
        {"1021 stands still",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             return t.offer<VineTowerSkillASpeedDebuf>(on, 300, 300);
         },
         {0.0f, 30, 40, 30, 10, 20, 1},
         VineTowerSkillASpeedDebuf::kPath,
         Shown::Follows},
        {"1024 half speed",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             return t.offer<IceTowerSkillABuff>(on, 300, 300);
         },
         {0.1f, 30, 40, 30, 10, 20, 1},
         IceTowerSkillABuff::kPath,
         Shown::Follows},
        {"1026 half the defence",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // Only the defence is halved, 40 to 20; the magic defence keeps its 30.
             return t.offer<BlackWaterTowerSkillABuff>(on, 300, 300);
         },
         {0.2f, 30, 20, 30, 10, 20, 1},
         BlackWaterTowerSkillABuff::kPath,
         Shown::Follows},
        {"1026 on 7 takes 3",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // The half is a whole number: 7 / 2 gives 3, and 7 - 3 leaves 4, not 3.
             return t.offer<BlackWaterTowerSkillABuff>(on, 300, 300);
         },
         {0.2f, 30, 4, 30, 10, 20, 1},
         BlackWaterTowerSkillABuff::kPath,
         Shown::Follows,
         [](GameEntity& u) {
             u.defense = 7;
         }},
        {"1026 on 0 takes nothing",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             return t.offer<BlackWaterTowerSkillABuff>(on, 300, 300);
         },
         {0.2f, 30, 0, 30, 10, 20, 1},
         BlackWaterTowerSkillABuff::kPath,
         Shown::Follows,
         [](GameEntity& u) {
             u.defense = 0;
         }},
        {"10001 struck still",
         100,
         [](BuffKindsTest& t,
            const auto& on) -> std::shared_ptr<Buff> { return t.offer<LightningStrikeBuff>(on, 100, 100); },
         {0.0f, 30, 40, 30, 10, 20, 1},
         LightningStrikeBuff::kPath,
         Shown::Follows},
        {"20001 stopped by the brush",
         1800,
         [](BuffKindsTest& t,
            const auto& on) -> std::shared_ptr<Buff> { return t.offer<DaDaoBiDingBuff>(on, 1800, 1800); },
         {0.0f, 30, 40, 30, 10, 20, 1},
         DaDaoBiDingBuff::kPath,
         Shown::Follows},
        {"20003 four fifths slower",
         1800,
         [](BuffKindsTest& t,
            const auto& on) -> std::shared_ptr<Buff> { return t.offer<XuanHuangTaBuff>(on, 1800, 1800); },
         {0.2f * (1.0f - 0.8f), 30, 40, 30, 10, 20, 1},
         XuanHuangTaBuff::kPath,
         Shown::Follows},
        {"20004 bounds raised by their spread",
         1800,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // The spread 20 - 10 = 10 is added to both bounds, giving 20 and 30. The test adds no
             // box to this carrier, and the visual is expected straight above it.
             return t.offer<ShaLuJianBuff>(on, 1800, 1800);
         },
         {0.2f, 30, 40, 30, 20, 30, 1},
         ShaLuJianBuff::kPath,
         Shown::Placed,
         nullptr,
         {0, 5, 0}},
        {"30001 double speed",
         150,
         [](BuffKindsTest& t,
            const auto& on) -> std::shared_ptr<Buff> { return t.offer<SamanAddSpeedBuff>(on, 150, 150); },
         {0.4f, 30, 40, 30, 10, 20, 1},
         SamanAddSpeedBuff::kPath,
         Shown::Follows},
        {"100001 assault",
         300,
         [](BuffKindsTest& t,
            const auto& on) -> std::shared_ptr<Buff> { return t.offer<HeroAssaultBuff>(on, 300, 300); },
         {0.2f, 30, 80, 60, 15, 30, 1},
         HeroAssaultBuff::kPath,
         Shown::Parented},
        {"100001 defence 60 gives 100, not 120",
         300,
         [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
             // Doubling 60 would give 120, so the limit of 100 applies. The magic defence doubles
             // freely from 30 to 60, and the attack bounds grow by half to 15 and 30.
             return t.offer<HeroAssaultBuff>(on, 300, 300);
         },
         {0.2f, 30, 100, 60, 15, 30, 1},
         HeroAssaultBuff::kPath,
         Shown::Parented,
         [](GameEntity& u) {
             u.defense = 60;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto on = carrier({1, 0, 1});
        if (c.before) {
            c.before(*on);
        }
        // Read after the case's own preparation, because the undo has to return to what the unit
        // had when the buff came: a defence of 7 in one case, not the standard 40.
        const Reading before = Reading::of(*on);
        const auto buff = c.make(*this, on);
        EXPECT_EQ(Reading::of(*on), c.during);

        if (!c.visual.empty()) {
            // The test keeps its own pointer to the visual, so it can still examine the object
            // after the buff has ended.
            const auto visual = buff->effectObj.get();
            ASSERT_NE(visual, nullptr);
            EXPECT_TRUE(visual->activeSelf());
            const engine::Vector3 placed = engine::Vector3{1, 0, 1} + c.offset;
            EXPECT_EQ(visual->transform().position(), placed);
            // Counted while the visual is in use, so the later check sees this one object come
            // back, whatever earlier cases with the same path left in the pool.
            const std::size_t pooled = library::EffectPool::pooledCount(c.visual);
            on->transform().setPosition({3, 0, 2});
            // A rendered frame uses up none of the duration: the steps below still add up to
            // exactly c.duration.
            frame();
            const engine::Vector3 seen = visual->transform().position();
            switch (c.shown) {
            case Shown::Placed:
                EXPECT_EQ(seen, placed) << "stays where it was placed";
                break;
            case Shown::Follows:
                EXPECT_EQ(seen, (engine::Vector3{3, 0, 2})) << "follows once a rendered frame";
                break;
            case Shown::Parented:
                EXPECT_EQ(visual->transform().parent(), &on->transform());
                EXPECT_EQ(seen, on->transform().position());
                break;
            }
            // For a duration of 300 this runs 299 steps, and the single step further down is the
            // 300th. A buff that ends one step early or one step late fails.
            step(c.duration - 1);
            EXPECT_TRUE(buff->isRunning);
            EXPECT_EQ(Reading::of(*on), c.during) << "unchanged while it runs, whatever the unit's steps";
            step();
            EXPECT_FALSE(visual->activeSelf());
            // Matters most for a parented visual: one still attached would go with the carrier
            // when it is destroyed at the end of the case.
            EXPECT_EQ(visual->transform().parent(), nullptr);
            EXPECT_EQ(library::EffectPool::pooledCount(c.visual), pooled + 1) << "given back";
        } else {
            step(c.duration);
        }
        EXPECT_TRUE(buff->isFinish) << "ends on its last step";
        EXPECT_EQ(Reading::of(*on), before);
        on->DestroySelf();
    }
}

// The kinds that restored saved values (1004, 1007, 1009, 10001, 100001) and the sword (20004)
// end in every order, with the tower's recomputation before, between or after their ends; each
// attribute comes back to what the recomputation alone gives.
TEST_F(BuffKindsTest, RestoringKindsEndInAnyOrderAroundARecomputationAndLeaveTheBases) {
    using Offer = std::function<std::shared_ptr<Buff>(BuffKindsTest&, const std::shared_ptr<GameEntity>&)>;
    // The buffs start in this order in every run; only their ends are permuted. A digit in the
    // trace message is an index into this array.
    const std::array<Offer, 6> offers = {
        [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
            return t.offer<AddShieldBuff>(on, 300, 300, [](auto& b) { b.addDefense = 30; });
        },
        [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
            return t.offer<SubDefenseDebuff>(on, 300, 300, [](auto& b) { b.subNum = 25; });
        },
        [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
            return t.offer<HeroAddHpAttackBuff>(on, 300, 300);
        },
        [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
            return t.offer<LightningStrikeBuff>(on, 300, 300);
        },
        [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
            return t.offer<HeroAssaultBuff>(on, 300, 300);
        },
        [](BuffKindsTest& t, const auto& on) -> std::shared_ptr<Buff> {
            return t.offer<ShaLuJianBuff>(on, 1800, 1800);
        },
    };
    // The bases after the recomputation, from a tower that never had a buff.
    const auto plain = tower(kMetal, {4, 0, 0});
    frame();
    // The same three flags are set on the buffed tower before its own updateAttr, so both
    // recomputations start alike and can be compared.
    plain->same = true;
    plain->atob = true;
    plain->wuxing = true;
    plain->updateAttr();
    const Reading rewritten = Reading::of(*plain);

    std::array<int, 6> order{};
    // next_permutation visits every order only when it starts from the sorted one, so beginning
    // with 012345 gives 6! = 720 runs.
    std::iota(order.begin(), order.end(), 0);
    int run = 0;
    do {
        // The recomputation falls after a different number of ends in each run.
        const int recomputeAfter = run++ % 7;
        SCOPED_TRACE(::testing::Message()
                     << "order " << order[0] << order[1] << order[2] << order[3] << order[4] << order[5]
                     << ", recomputed after " << recomputeAfter << " ends");
        const auto t = tower(kMetal, {0, 0, 0});
        frame();
        // The recomputation is expected to leave these three values alone, so the expected reading
        // takes them from here and the rest from the plain tower.
        t->defense = 40;
        t->magicDefense = 30;
        t->setSpeed(kSpeed);
        const Reading start = Reading::of(*t);
        std::array<std::shared_ptr<Buff>, 6> buffs;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            buffs[i] = offers[i](*this, t);
        }
        // Guards the test itself: buffs that changed nothing would also pass the comparison at the
        // end.
        EXPECT_NE(Reading::of(*t), start);
        // Six ends need seven turns, so that the recomputation can also come after the last one.
        // With recomputeAfter at 0 it meets all six buffs running; with 2, two have ended and four
        // end afterwards; with 6, none is left.
        for (int ended = 0; ended <= 6; ++ended) {
            if (ended == recomputeAfter) {
                t->same = true;
                t->atob = true;
                t->wuxing = true;
                t->updateAttr();
            }
            if (ended < 6) {
                // Ended by hand with no step in between, so the durations given above never run
                // out here.
                buffs[static_cast<std::size_t>(order[static_cast<std::size_t>(ended)])]->Finish();
            }
        }
        Reading expected = rewritten;
        expected.speed = kSpeed;
        expected.defense = 40;
        expected.magicDefense = 30;
        EXPECT_EQ(Reading::of(*t), expected);
        // Equal readings could still hide changes that cancel each other or are held back by a
        // limit, so the attributes must also have no change left on them.
        EXPECT_EQ(t->defense.changeCount() + t->magicDefense.changeCount() + t->minAttack.changeCount() +
                      t->maxAttack.changeCount() + t->attackRange.changeCount() +
                      t->speedAttribute().changeCount(),
                  0u);
        // The next run puts its tower at the same position, so this one is removed first.
        t->DestroySelf();
        frame();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(BuffKindsTest, SlowsAndStopsStackAsFactorsAndAStopHoldsWhateverEndsFirst) {
    const auto on = carrier();
    const auto ice = offer<IceTowerSkillABuff>(on, 300, 300);
    const auto pagoda = offer<XuanHuangTaBuff>(on, 1800, 1800);
    // 0.2 * 0.5 * 0.2 = 0.02. Taking half and four fifths of the base off one after the other
    // would give 0.2 - 0.1 - 0.16 = -0.06.
    EXPECT_FLOAT_EQ(on->speed(), kSpeed * 0.5f * (1.0f - 0.8f)) << "two slows never make a negative speed";
    const auto vines = offer<VineTowerSkillASpeedDebuf>(on, 300, 300);
    const auto haste = offer<SamanAddSpeedBuff>(on, 150, 150);
    // Doubling 0 still gives 0, so the stop wins over the haste. A product of 0 cannot be divided
    // back either, which is why the factors have to be kept apart for the undo.
    EXPECT_EQ(on->speed(), 0.0f);
    ice->Finish();
    haste->Finish();
    EXPECT_EQ(on->speed(), 0.0f) << "still held by the vines";
    vines->Finish();
    // Only the pagoda's factor is left: 0.2 * 0.2 = 0.04.
    EXPECT_FLOAT_EQ(on->speed(), kSpeed * (1.0f - 0.8f));
    // Set while a slow is still active, this replaces the base under it. When the slow ends, the
    // unit must have the new 0.3 and not the 0.2 it had when the slow began.
    on->setSpeed(0.3f); // the kind sets a new speed of its own
    pagoda->Finish();
    EXPECT_EQ(on->speed(), 0.3f);
}

TEST_F(BuffKindsTest, TheAssaultRaisesTheBoundsByHalfAndNoChangeTakesABoundBelowZero) {
    const auto soldier = carrier();
    const auto assault = offer<HeroAssaultBuff>(soldier, 300, 300);
    EXPECT_DOUBLE_EQ(assault->addAttack, 1.5) << "explicit, never the 0 that would zero the attack";
    EXPECT_EQ(assault->addSpeed, 0.0f);
    EXPECT_GT(soldier->minAttack, 10.0);
    EXPECT_GT(soldier->maxAttack, 20.0);
    assault->Finish();

    struct Case {
        const char* name;
        double minAttack;
        double maxAttack;
        std::function<void(BuffKindsTest&, const std::shared_ptr<GameEntity>&)> offer;
    };
    const Case cases[] = {
        {"an assault of a negative factor", 10, 20,
         [](BuffKindsTest& t, const auto& on) {
             // Used as a plain factor, -2 would turn 10 and 20 into -20 and -40.
             t.offer<HeroAssaultBuff>(on, 300, 300, [](auto& b) { b.addAttack = -2; });
         }},
        {"a sword on bounds given the wrong way round", 30, 5,
         [](BuffKindsTest& t, const auto& on) {
             // Maximum less minimum is 5 - 30 = -25 here, so raising both bounds by it would give
             // 5 and -20.
             t.offer<ShaLuJianBuff>(on, 1800, 1800);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto on = carrier();
        on->minAttack = c.minAttack;
        on->maxAttack = c.maxAttack;
        c.offer(*this, on);
        EXPECT_GE(on->minAttack, 0.0);
        EXPECT_GE(on->maxAttack, 0.0);
        // GetAttack rolls a value, so a single call could miss a bad one. A negative attack would
        // add health to its target.
        for (int i = 0; i < 50; ++i) {
            EXPECT_GE(on->GetAttack(), 0.0) << "a roll never heals";
        }
    }
}

TEST_F(BuffKindsTest, TheSealEndsEveryOtherBuffAtOnceAndRefusesBuffsUntilItEnds) {
    const auto monster = this->monster({1, 0, 1});
    monster->setSpeed(kSpeed);
    frame();
    const auto slow = offer<IceTowerSkillABuff>(monster, 300, 300);
    EXPECT_FLOAT_EQ(monster->speed(), 0.1f);
    const auto seal = offer<DaDaoBiJingBuff>(monster, 1800, 1800);
    // Checked before any step, so the seal has to end the slow while it is being added.
    EXPECT_TRUE(slow->isFinish);
    EXPECT_EQ(monster->speed(), kSpeed) << "the slow's undo ran";
    EXPECT_TRUE(monster->buffs->silence);
    // offer returns the buff it made even when the slot turns it away, so the refusal has to be
    // read from isRunning and hasBuff.
    const auto refused = offer<IceTowerSkillABuff>(monster, 300, 300);
    EXPECT_FALSE(refused->isRunning);
    EXPECT_FALSE(monster->buffs->hasBuff(IceTowerSkillABuff::ID));
    step(1799);
    EXPECT_TRUE(monster->buffs->silence);
    step();
    EXPECT_FALSE(monster->buffs->silence);
    EXPECT_EQ(monster->speed(), kSpeed) << "the ended slow stays ended";
    offer<IceTowerSkillABuff>(monster, 300, 300);
    EXPECT_TRUE(monster->buffs->hasBuff(IceTowerSkillABuff::ID));
}

TEST_F(BuffKindsTest, TheSealAndTheSwordStandTheirVisualsByTheCarriersBox) {
    // Has to exist before the sword is offered, since the last check searches what was logged from
    // here on.
    tests::LogCapture logs;
    const auto monster = this->monster({1, 0, 1});
    // The box and the scale are set before the offer because the visual's place is worked out from
    // them. The depth of 0.8 at scale 2 is 1.6 in the world, so the seal is expected at z = 1 +
    // 1.6 = 2.6.
    monster->gameObject().addComponent<engine::BoxCollider>()->size = {0.6f, 1.0f, 0.8f};
    monster->transform().setLocalScale({2, 2, 2});
    frame();
    const auto seal = offer<DaDaoBiJingBuff>(monster, 1800, 1800);
    const auto sealShown = seal->effectObj.get();
    ASSERT_NE(sealShown, nullptr);
    frame();
    EXPECT_EQ(sealShown->transform().position(), (engine::Vector3{1, 0, 1 + 1.6f}))
        << "over the box: twice its half depth in the world";

    const auto t = tower(kMetal, {2, 0, 3});
    t->gameObject().addComponent<engine::BoxCollider>()->size = {1, 1, 1.2f};
    frame();
    const auto sword = offer<ShaLuJianBuff>(t, 1800, 1800);
    const auto swordShown = sword->effectObj.get();
    ASSERT_NE(swordShown, nullptr);
    // The box's depth of 1.2 moves the sword from z = 3 to 4.2, and its height is 5. This is read
    // straight after the offer, while the seal is read after a frame.
    EXPECT_EQ(swordShown->transform().position(), (engine::Vector3{2, 5, 3 + 1.2f}));
    EXPECT_TRUE(logs.contains("changjian:"));
}

TEST_F(BuffKindsTest, ARemovedCarrierEndsItsBuffsAndGivesEveryVisualBack) {
    const auto on = carrier();
    offer<IceTowerSkillABuff>(on, 300, 300);
    offer<HeroAssaultBuff>(on, 300, 300);
    offer<CorrosionDebuff>(on, 300, 100, [](auto& b) { b.damage = 1; });
    // Collected while the buffs are still on the slot, because the visuals are examined after the
    // carrier and its buffs are gone.
    std::vector<std::shared_ptr<engine::GameObject>> shown;
    for (const auto& buff : on->buffs->buffs()) {
        shown.push_back(buff->effectObj.get());
        ASSERT_NE(shown.back(), nullptr);
    }
    on->DestroySelf();
    frame();
    for (const auto& visual : shown) {
        EXPECT_TRUE(visual->alive()) << "not destroyed with the carrier it rode on";
        EXPECT_FALSE(visual->activeSelf());
    }
    // An exact count tells a visual that was given back from one that was merely switched off,
    // which would pass the checks above.
    EXPECT_EQ(library::EffectPool::pooledCount(IceTowerSkillABuff::kPath), 1u);
    EXPECT_EQ(library::EffectPool::pooledCount(HeroAssaultBuff::kPath), 1u);
    EXPECT_EQ(library::EffectPool::pooledCount(CorrosionDebuff::kPath), 1u);
}

} // namespace
} // namespace battle
