/*
 * Checks the buffs that heal, give mana or hurt their carrier by counting steps and reading its
 * hit points, mana and running effects. Tables of cases pair a callback that offers one buff with
 * the values expected after it, and each case gets a fresh carrier that is destroyed at its end.
 * Effects are compared with a count taken just before the offer, so only what the buff itself adds
 * is measured.
 */
#include "battle/buffs/ActiveSkillAddHPBuff.h"
#include "battle/buffs/AddHealthOnceBuff.h"
#include "battle/buffs/AddHealthOverTimeBuff.h"
#include "battle/buffs/AddManaOverTimeBuff.h"
#include "battle/buffs/CorrosionDebuff.h"
#include "battle/buffs/FireDebuff.h"
#include "battle/buffs/ReflectionDamageSkillBBuff.h"
#include "battle/buffs/ThornsTowerSkillABuff.h"
#include "battle/buffs/ThornsTowerSkillBBuff.h"
#include "tests/game/BuffFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace battle {

// `offer` is made public because the callbacks in the case tables reach it through a reference to
// this class. They are written inside test bodies, which belong to derived classes, and a
// protected member could not be called through a reference to the base.
class HealAndDamageBuffsTest : public BuffFixture {
public:
    using BuffFixture::offer;

protected:
    void SetUp() override {
        BuffFixture::SetUp();
        begin();
    }
};

namespace {

// The single-precision tenth of the thorn kinds, widened: a hair above 100 of 1000.
const double kThornTenth = 1000 * static_cast<double>(0.1f);

// Hit points (or mana) read after the given steps from the start; the carrier starts at 500 of
// 1000 (20 of 100 mana), defences 40/30.
TEST_F(HealAndDamageBuffsTest, PeriodicKindsActOnTheirStepsAndOnlyWhileTheirCarrierLives) {
    using Make = std::function<void(HealAndDamageBuffsTest&, const std::shared_ptr<GameEntity>&)>;
    struct Case {
        const char* name;
        Make make;
        bool mana;
        double startHp;
        std::map<int, double> readings;
    };
    // The readings are keyed by steps since the offer, and a reading later than the duration shows
    // that nothing more happens once the buff has ended. For the first case, heals of 50 at steps
    // 100, 200 and 300 take 500 to 650, and step 400 still reads 650.
    const Case cases[] = {
        {"1000 heals every 100 steps",
         [](auto& t, const auto& on) {
             t.template offer<AddHealthOverTimeBuff>(on, 300, 100, [](auto& b) { b.addHp = 50; });
         },
         false,
         500,
         {{99, 500}, {100, 550}, {200, 600}, {300, 650}, {400, 650}}},
        {"1000 never past the most",
         [](auto& t, const auto& on) {
             // From 980 the first heal of 50 would reach 1030 and is cut to the most, 1000; the
             // later ones change nothing.
             t.template offer<AddHealthOverTimeBuff>(on, 300, 100, [](auto& b) { b.addHp = 50; });
         },
         false,
         980,
         {{100, 1000}, {300, 1000}}},
        {"1001 gives mana every 30 steps up to the most",
         [](auto& t, const auto& on) {
             // Mana goes 20, 50, 80 and then 110, which is cut to 100.
             t.template offer<AddManaOverTimeBuff>(on, 300, 30, [](auto& b) { b.addMp = 30; });
         },
         true,
         500,
         {{29, 20}, {30, 50}, {60, 80}, {90, 100}, {300, 100}}},
        {"1008 corrodes as magic damage",
         [](auto& t, const auto& on) {
             // Magic defence 30 takes 30 percent off: 10 becomes 7, so one strike leaves 493 and
             // three leave 479. The other defence, 40, would have let only 6 through.
             t.template offer<CorrosionDebuff>(on, 300, 100, [](auto& b) { b.damage = 10; });
         },
         false,
         500,
         {{99, 500}, {100, 493}, {300, 479}, {400, 479}}},
        {"10000 burns as magic damage",
         [](auto& t, const auto& on) {
             // The same 30 percent turns 20 into 14, so the three strikes at steps 30, 60 and 90
             // take 42 and leave 458.
             t.template offer<FireDebuff>(on, 90, 30, [](auto& b) { b.damage = 20; });
         },
         false,
         500,
         {{30, 486}, {90, 458}, {120, 458}}},
        {"1019 strikes at once and at 150, 300 and 450",
         [](auto& t, const auto& on) { t.template offer<ThornsTowerSkillABuff>(on, 450, 150); },
         false,
         1000,
         {{0, 1000 - kThornTenth},
          {149, 1000 - kThornTenth},
          {150, 1000 - 2 * kThornTenth},
          {450, 1000 - 4 * kThornTenth},
          {600, 1000 - 4 * kThornTenth}}},
        {"1020 heals at 150, 300 and 450",
         [](auto& t, const auto& on) { t.template offer<ThornsTowerSkillBBuff>(on, 450, 150); },
         false,
         500,
         {{0, 500}, {150, 500 + kThornTenth}, {450, 500 + 3 * kThornTenth}, {600, 500 + 3 * kThornTenth}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto on = carrier();
        on->setHp(c.startHp);
        c.make(*this, on);
        int at = 0;
        // The map yields its keys in rising order, so each pass steps only the difference from the
        // last reading. A key of 0 steps nothing and reads what the offer itself did.
        for (const auto& [when, expected] : c.readings) {
            step(when - at);
            at = when;
            EXPECT_DOUBLE_EQ(c.mana ? on->mp() : on->hp(), expected) << "after " << when << " steps";
        }
        on->DestroySelf();
    }
}

TEST_F(HealAndDamageBuffsTest, ADeadCarrierIsNeitherStruckNorHealed) {
    for (const bool heal : {true, false}) {
        SCOPED_TRACE(heal ? "heal" : "burn");
        const auto on = carrier();
        if (heal) {
            offer<AddHealthOverTimeBuff>(on, 300, 10, [](auto& b) { b.addHp = 50; });
        } else {
            offer<FireDebuff>(on, 300, 10, [](auto& b) { b.damage = 50; });
        }
        // The flag is set by hand and the hit points stay at 500, so a heal or a strike that
        // ignored death would show in the reading.
        on->isDead = true;
        const int damagesBefore = on->damages;
        // The buffs are updated directly instead of through a battle step. Eleven updates carry
        // the buff past its interval of 10, so its periodic action would have come due.
        on->buffs->OnFrameUpdate();
        for (int i = 0; i < 10; ++i) {
            on->buffs->OnFrameUpdate();
        }
        EXPECT_DOUBLE_EQ(on->hp(), 500);
        EXPECT_EQ(on->damages, damagesBefore);
        // Cleared again so that the carrier leaves through `DestroySelf` as a living unit, as in
        // the other tests.
        on->isDead = false;
        on->DestroySelf();
    }
}

TEST_F(HealAndDamageBuffsTest, OneShotHealsComeThirtyStepsAfterTheStart) {
    struct Case {
        const char* name;
        std::function<void(HealAndDamageBuffsTest&, const std::shared_ptr<GameEntity>&)> make;
        double healed;
        const char* log;
    };
    // Each carrier starts at 200 of 1000: 120 more gives 320, half the most gives 700, and 60 more
    // gives 260. A null log means that no message is checked.
    const Case cases[] = {
        {"1002 heals its amount",
         [](auto& t, const auto& on) {
             t.template offer<AddHealthOnceBuff>(on, 60, 60, [](auto& b) { b.addHp = 120; });
         },
         320, nullptr},
        {"1017 heals half the most",
         [](auto& t, const auto& on) { t.template offer<ReflectionDamageSkillBBuff>(on, 59, 59); }, 700,
         "给金属性的士兵加血"},
        {"10002 heals its amount with a sound",
         [](auto& t, const auto& on) {
             t.template offer<ActiveSkillAddHPBuff>(on, 60, 60, [](auto& b) { b.addHp = 60; });
         },
         260, "加血:60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture logs;
        const auto on = carrier();
        on->setHp(200);
        const std::size_t running = effects().count();
        c.make(*this, on);
        EXPECT_EQ(effects().count(), running + 1) << "the heal is a one-shot effect of its own";
        // The heal is due at step 30 whatever the buff's interval, which is 60 or 59 here: step 29
        // still reads 200 and the next step shows the whole amount.
        step(29);
        EXPECT_DOUBLE_EQ(on->hp(), 200);
        step();
        EXPECT_DOUBLE_EQ(on->hp(), c.healed);
        if (c.log != nullptr) {
            EXPECT_TRUE(logs.contains(c.log));
        }
        // This reaches step 70, past the end of each buff, so a second heal on the interval or at
        // the end would be seen.
        step(40);
        EXPECT_DOUBLE_EQ(on->hp(), c.healed) << "once";
        on->DestroySelf();
    }
    // Counted over all three cases together, so just one of the kinds may play this sound, and
    // just once.
    EXPECT_EQ(sounds->count("zhiliao"), 1);
}

TEST_F(HealAndDamageBuffsTest, TheThornRingStandsItsDurationAndEachStrikeLeavesABleedingMark) {
    const auto on = carrier();
    on->setHp(1000);
    const std::size_t running = effects().count();
    offer<ThornsTowerSkillABuff>(on, 450, 150);
    EXPECT_EQ(effects().count(), running + 2) << "the ring and the first mark";
    // The first mark, made at step 0, is gone at step 30. The next 120 steps reach the strike of
    // step 150, which leaves a new one.
    step(30);
    EXPECT_EQ(effects().count(), running + 1) << "a mark lasts 30 steps";
    step(120);
    EXPECT_EQ(effects().count(), running + 2) << "the second strike's mark";
    // Step 449 is one short of the last strike. The marks of steps 150 and 300 have run out, so
    // only the ring is left.
    step(299);
    EXPECT_EQ(effects().count(), running + 1) << "the ring alone";
    step();
    EXPECT_EQ(effects().count(), running + 1) << "the ring ends with the buff; the last strike's mark";
    // At step 479 the mark left in step 450 has gone too: thirty steps, counting the one that made
    // it.
    step(29);
    EXPECT_EQ(effects().count(), running);
}

TEST_F(HealAndDamageBuffsTest, AThornStrikeThatKillsLeavesNoMark) {
    const auto on = carrier();
    // A strike takes about 100, a tenth of the most and not of what is left, so 50 cannot survive
    // the one that comes with the offer. The ring must be gone as well as the mark, hence the
    // unchanged count.
    on->setHp(50);
    const std::size_t running = effects().count();
    offer<ThornsTowerSkillABuff>(on, 450, 150);
    EXPECT_TRUE(on->isDead);
    EXPECT_EQ(effects().count(), running);
}

} // namespace
} // namespace battle
