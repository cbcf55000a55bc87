/*
 * Checks the armour buff that raises its carrier's defence and passes half of each hit it takes on
 * to nearby monsters. Tests place entities, run a frame, put the buff on through armour(), and
 * then call SetDamage() on the carrier and read the life of those around it. They cover who is
 * struck, that two armoured neighbours do not answer each other without end, and that the effect
 * stops when the buff ends or is dropped.
 */
#include "battle/buffs/ReflectionDamageSkillABuff.h"

#include "tests/game/BuffFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace battle {
namespace {

class ReflectionDamageSkillABuffTest : public BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        begin();
    }
    std::shared_ptr<ReflectionDamageSkillABuff> armour(const std::shared_ptr<GameEntity>& on) {
        return offer<ReflectionDamageSkillABuff>(on, 59, 59);
    }
};

TEST_F(ReflectionDamageSkillABuffTest, EveryHitStrikesTheLiveMonstersWithinTwoWithHalfItsAmount) {
    tests::LogCapture logs;
    const auto soldier = carrier({0, 0, 0});
    struct Near {
        const char* name;
        float x;
        bool dead;
        double hpAfter;
    };
    // A hit of 100 through defence 40 + 10 lands as 50; half of it is reflected as holy damage.
    const Near near[] = {
        {"within", 1.5f, false, 975},
        {"at exactly 2", 2.0f, false, 975},
        {"beyond", 2.1f, false, 1000},
        {"dead", 1.0f, true, 1000},
    };
    std::vector<std::shared_ptr<FakeEnemy>> monsters;
    for (const Near& n : near) {
        monsters.push_back(monster({n.x, 0, 0}));
    }
    frame();
    // The flag is set directly and the life left at 1000, so the dead monster must be passed over
    // for its flag, although it stands nearest.
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        monsters[i]->isDead = near[i].dead;
    }
    const auto buff = armour(soldier);
    EXPECT_TRUE(logs.contains("给士兵加刃甲！！！！"));
    EXPECT_EQ(soldier->defense, 50);
    soldier->SetDamage(100, data::GameConst::P_DAMAGE, 0);
    // The carrier loses the full 50 that got through, 500 - 50 = 450; reflecting does not lessen
    // the hit. Each live monster in range loses 25, which gives 975.
    EXPECT_DOUBLE_EQ(soldier->hp(), 450);
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(near[i].name);
        EXPECT_DOUBLE_EQ(monsters[i]->hp(), near[i].hpAfter);
    }
    // Negative damage is a heal. If it were reflected, the first monster's life would move away
    // from 975.
    soldier->SetDamage(-40, data::GameConst::Holy_DAMAGE, 0);
    EXPECT_DOUBLE_EQ(monsters[0]->hp(), 975) << "a heal is not reflected";
}

TEST_F(ReflectionDamageSkillABuffTest, AReflectedStrikeIsNeverReflectedAgainNorFallsOnItsCarrier) {
    const auto a = monster({0, 0, 3});
    const auto b = monster({1, 0, 3});
    frame();
    armour(a);
    armour(b);
    // Holy damage ignores defence, so a loses 100 and b takes the reflected 50. Were b to answer,
    // a would take 25 more and its damage count would be 2.
    a->SetDamage(100, data::GameConst::Holy_DAMAGE, 0);
    EXPECT_DOUBLE_EQ(a->hp(), 900) << "its own armour never strikes it, nor does b's answer";
    EXPECT_DOUBLE_EQ(b->hp(), 950);
    EXPECT_EQ(a->damages, 1);
    EXPECT_EQ(b->damages, 1);
}

TEST_F(ReflectionDamageSkillABuffTest,
       TheArmourShowsForItsDurationAndItsEndTakesBothTheDefenceAndTheReflectionAway) {
    const auto soldier = carrier({0, 0, 0});
    const auto near = monster({1, 0, 0});
    frame();
    // The effects already running are counted first, so the checks look only at what the armour
    // adds.
    const std::size_t running = effects().count();
    const auto buff = armour(soldier);
    EXPECT_EQ(effects().count(), running + 1) << "the blade armour's mark";
    // The mark is still there after 58 steps, and the 59th ends the buff.
    step(58);
    EXPECT_EQ(effects().count(), running + 1);
    step();
    EXPECT_TRUE(buff->isFinish);
    EXPECT_EQ(effects().count(), running);
    EXPECT_EQ(soldier->defense, 40);
    soldier->SetDamage(100, data::GameConst::P_DAMAGE, 0);
    EXPECT_DOUBLE_EQ(near->hp(), 1000);
}

TEST_F(ReflectionDamageSkillABuffTest, ABuffDroppedFromItsSlotWithoutEndingHearsNoMoreHits) {
    const auto soldier = carrier({0, 0, 0});
    const auto near = monster({1, 0, 0});
    frame();
    auto buff = armour(soldier);
    soldier->buffs->RemoveBuff(buff);
    // The test's own reference goes too, so nothing here keeps the buff alive when the hit lands.
    // It never reached its normal end, so that path cannot have detached it.
    buff.reset();
    soldier->SetDamage(100, data::GameConst::P_DAMAGE, 0);
    EXPECT_DOUBLE_EQ(near->hp(), 1000);
}

} // namespace
} // namespace battle
