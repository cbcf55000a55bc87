/*
 * Puts single monster kinds on a test map and checks what each changes about the base monster: its
 * reach, when its blow lands, whom it targets, its spells and its visibility. A monster gets its
 * row and path, joins the level and is started by a frame; then soldiers or other monsters are
 * placed and the battle moves on by logic steps. Damage is read from the soldiers' hit points and
 * a launched shot from the number of live effects. Typed suites run one test body for several
 * kinds.
 */
#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/SamanAddSpeedBuff.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/EffectShanDian.h"
#include "battle/monsters/B1RobotMonster.h"
#include "battle/monsters/BianFuGuaiMonster.h"
#include "battle/monsters/CowMonster.h"
#include "battle/monsters/ELongMonster.h"
#include "battle/monsters/FeiLongMonster.h"
#include "battle/monsters/FeiXingQiuMonster.h"
#include "battle/monsters/HuoJianCheMonster.h"
#include "battle/monsters/RobotMonster.h"
#include "battle/monsters/SaManMonster.h"
#include "battle/monsters/ShuGuaiMonster.h"
#include "battle/monsters/SiZuJiGuangPaoMonster.h"
#include "battle/monsters/SiZuTanKeMonster.h"
#include "battle/monsters/ThunderShamanMonster.h"
#include "battle/monsters/TouShiCheMonster.h"
#include "battle/monsters/XieZITankMonster.h"
#include "data/GameConst.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/LevelAccess.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace battle {
namespace {

// The set-up only fills in the map's data. Each test calls buildMap itself before it makes a
// monster, because the monster needs the level's road graph.
class MonsterKindsFixture : public BattleMapFixture {
protected:
    void SetUp() override {
        BattleMapFixture::SetUp();
        straightRoad(testMap(), 0, 3);
        // A wave that never comes: the battle is not won when the field empties.
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
    }
    // A monster of kind T and the fixture's row at the entry of the test map, started.
    template <class T>
    std::shared_ptr<T> kind() {
        auto e = unit<T>("monster");
        // The row id and the path must be in place before the frame below, which starts the
        // monster: its set-up takes values such as the 60 hit points from the row.
        e->id = kMonsterRow;
        e->mgcY = 1;
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        frame();
        return e;
    }
    // A soldier of 100 hit points `dx` to the left of `e`, blocking it.
    std::shared_ptr<FakeSoldier> blocker(const std::shared_ptr<Enemy>& e, float dx) {
        const auto soldier =
            unit<FakeSoldier>("soldier", e->transform().position() + engine::Vector3{-dx, 0, 0});
        soldier->maxHp = 100;
        soldier->setHp(100);
        soldier->bodySize = 0.125f;
        level->AddSolider(soldier);
        frame();
        // Ties the monster to this soldier. The dragon tests leave this call out, since a dragon
        // picks a soldier by distance alone.
        e->Block(soldier);
        return soldier;
    }
};

template <class T>
class ShootingMonsterTest : public MonsterKindsFixture {};

using ShootingKinds = ::testing::Types<BianFuGuaiMonster, RobotMonster, HuoJianCheMonster, SiZuTanKeMonster,
                                       TouShiCheMonster, SiZuJiGuangPaoMonster, XieZITankMonster>;
TYPED_TEST_SUITE(ShootingMonsterTest, ShootingKinds);

TYPED_TEST(ShootingMonsterTest, ItsReachIsSetAfterTheBaseAndItsBodyStays) {
    // In a typed test the fixture is a dependent base class, so its members need `this->` and its
    // templates `this->template`.
    this->buildMap();
    const auto e = this->template kind<TypeParam>();
    // The at-once kinds further down keep a reach of 0.25; the kinds here must end up with their
    // own range once the start is over.
    EXPECT_FLOAT_EQ(e->attackRange, TypeParam::kRange);
    EXPECT_FLOAT_EQ(e->findTargetRange, TypeParam::kRange);
    EXPECT_FLOAT_EQ(e->bodySize, 0.125f);
    EXPECT_DOUBLE_EQ(e->maxHp, 60) << "the row's values are the base's";
}

// A blocker two units off is out of the base's reach but in every shooting kind's: the kind
// stands and fires, and the blow lands only when its shot arrives.
TYPED_TEST(ShootingMonsterTest, ItFiresAtABlockerFromAfarAndTheShotCarriesTheBlow) {
    this->buildMap();
    const auto e = this->template kind<TypeParam>();
    const auto soldier = this->blocker(e, 2.0f);
    const engine::Vector3 start = e->transform().position();
    this->logicStep();
    EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Attack);
    // -1 stands for no shot yet and 0 for a shot in the first step of the loop. The bound of 120
    // ends the wait for a kind that never fires.
    int fired = -1;
    for (int i = 0; i < 120 && fired < 0; ++i) {
        this->logicStep();
        if (this->effects().count() > 0) {
            fired = i;
        }
    }
    ASSERT_GE(fired, 0) << "a shot was launched";
    // Read in the very step in which the effect appeared, so a kind that dealt its damage on
    // launching would fail here.
    EXPECT_DOUBLE_EQ(soldier->hp(), 100) << "not at once";
    for (int i = 0; i < 120 && soldier->hp() == 100; ++i) {
        this->logicStep();
    }
    EXPECT_LT(soldier->hp(), 100) << "the shot arrived";
    // `start` was taken before the first logic step, so walking at any point up to the hit would
    // show.
    EXPECT_FLOAT_EQ(e->transform().position().x, start.x) << "it never walked to the soldier";
}

TEST_F(MonsterKindsFixture, TheRocketCartFiresLateInItsSwing) {
    buildMap();
    const auto e = kind<HuoJianCheMonster>();
    // Read after the monster has started, so the base set-up must not have put another value in
    // its place.
    EXPECT_EQ(e->attackTime, HuoJianCheMonster::kAttackTime);
}

template <class T>
class AtOnceMonsterTest : public MonsterKindsFixture {};

using AtOnceKinds = ::testing::Types<B1RobotMonster, FeiXingQiuMonster>;
TYPED_TEST_SUITE(AtOnceMonsterTest, AtOnceKinds);

TYPED_TEST(AtOnceMonsterTest, ItHitsItsBlockerAtOnceLikeTheBase) {
    this->buildMap();
    const auto e = this->template kind<TypeParam>();
    EXPECT_FLOAT_EQ(e->attackRange, 0.25f);
    const auto soldier = this->blocker(e, 0.3f);
    // The loop ends on the step in which the hit points drop, and the effects are counted at that
    // moment rather than some steps later.
    for (int i = 0; i < 120 && soldier->hp() == 100; ++i) {
        this->logicStep();
    }
    EXPECT_LT(soldier->hp(), 100);
    EXPECT_EQ(this->effects().count(), 0u) << "no shot in between";
}

TEST_F(MonsterKindsFixture, TheCowIsInvisibleFromStepOneToStep149OfEveryCycle) {
    buildMap();
    const auto e = kind<CowMonster>();
    // Slow enough to stay on the short test road for two cycles.
    e->setSpeed(0.0001f);
    // Added after the cow has started; its fading must reach this renderer all the same.
    const auto picture = e->gameObject().addComponent<engine::SpriteRenderer>();
    // Wrong steps are collected instead of asserted one by one, so a shifted pattern gives a
    // single message with the first wrong step and their number.
    std::vector<int> wrong;
    for (int step = 0; step < 2 * CowMonster::kCycleSteps; ++step) {
        logicStep();
        // Step 0 is the first logic step after the start and is visible, 1 to 149 are hidden and
        // the rest of the cycle is visible. Step kCycleSteps gives 0 again, so the second round
        // checks that the cycle restarts without drifting.
        const int inCycle = step % CowMonster::kCycleSteps;
        const bool hidden = inCycle >= 1 && inCycle <= 149;
        if (e->invisibility != hidden || picture->color.a != (hidden ? 0.5f : 1.0f)) {
            wrong.push_back(step);
        }
    }
    EXPECT_TRUE(wrong.empty()) << "first wrong step " << (wrong.empty() ? -1 : wrong.front()) << " of "
                               << wrong.size();
}

template <class T>
class DragonTest : public MonsterKindsFixture {};

using Dragons = ::testing::Types<ELongMonster, FeiLongMonster>;
TYPED_TEST_SUITE(DragonTest, Dragons);

// Its reach of a soldier is 6 + 1 + 0.125 = 7.125.
TYPED_TEST(DragonTest, ItTargetsTheNearestSoldierInReachAndTheEarlierOnATie) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> soldiers;
        int expected;
    };
    // `expected` is an index into the case's soldiers, or -1 for none. A soldier 7.1 straight up
    // is within 7.125 while 7.2 along z is not, and 7.13 misses by 0.005. With the soldier at 1
    // dead, the one at 5 is found.
    const Case cases[] = {
        {"the nearer of 3 and 2", {{3, 0, 0}, {2, 0, 0}}, 1},
        {"equal distances: the earlier", {{2, 0, 0}, {-2, 0, 0}}, 0},
        {"3-D distance counts", {{0, 7.1f, 0}, {0, 0, 7.2f}}, 0},
        {"just beyond the reach", {{7.13f, 0, 0}}, -1},
        {"dead soldiers are skipped", {{1, 0, 0}, {5, 0, 0}}, 1},
        {"no soldier", {}, -1},
    };
    this->buildMap();
    float lane = 0;
    for (const auto& c : cases) {
        // Monsters and soldiers of earlier cases are not removed. Each case therefore runs 100
        // units further along z, far outside the reach of 7.125.
        lane += 100;
        const auto e = this->template kind<TypeParam>();
        EXPECT_FLOAT_EQ(e->attackRange, 6.0f);
        EXPECT_FLOAT_EQ(e->bodySize, 1.0f);
        const engine::Vector3 at{0, 0, lane};
        e->transform().setPosition(at);
        std::vector<std::shared_ptr<FakeSoldier>> made;
        for (const auto& offset : c.soldiers) {
            const auto soldier = this->template unit<FakeSoldier>("soldier", at + offset);
            soldier->maxHp = 100;
            soldier->setHp(100);
            soldier->bodySize = 0.125f;
            this->level->AddSolider(soldier);
            made.push_back(soldier);
        }
        this->frame();
        // The case's name is part of the logic: if it is changed in the table alone, nobody dies
        // and the soldier at 1 is found instead of the one at 5.
        if (std::string(c.name) == "dead soldiers are skipped") {
            made[0]->isDead = true;
        }
        // Asked directly, with no logic step since the soldiers were placed, so the distances are
        // those of the table.
        const auto found = e->FindTarget();
        if (c.expected < 0) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            EXPECT_EQ(found, made[c.expected]) << c.name;
        }
    }
}

// Nobody engages it: it leaves the road for the soldier in reach, and each hit is breath or
// fireball, never a blow at once.
TYPED_TEST(DragonTest, ItAttacksASoldierInReachUnblockedWithItsFire) {
    this->buildMap();
    const auto e = this->template kind<TypeParam>();
    // Five units away is inside the reach of 7.125, and Block is not called in this test, so the
    // target has to come from the dragon's own search.
    const auto soldier =
        this->template unit<FakeSoldier>("soldier", e->transform().position() + engine::Vector3{-5, 0, 0});
    soldier->maxHp = 100000;
    soldier->setHp(100000);
    soldier->bodySize = 0.125f;
    this->level->AddSolider(soldier);
    this->frame();
    // It finds the soldier, steps towards it, and from idle attacks.
    this->logicStep(3);
    EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Attack);
    EXPECT_EQ(e->target.live(), soldier);
    bool fired = false;
    for (int i = 0; i < 90 && !fired; ++i) {
        this->logicStep();
        // Leaves the loop on the step that brings the first effect, so the hit points below are
        // read while the fire is still on its way.
        fired = this->effects().count() > 0;
    }
    EXPECT_TRUE(fired);
    EXPECT_DOUBLE_EQ(soldier->hp(), 100000) << "the fire has not reached it yet";
}

// The bolt falls 24 steps after the call, on the soldier it was called on.
TEST_F(MonsterKindsFixture, TheShamansBoltStrikesTheSoldierItWasCalledOnOnlyWhileTheShamanIsThere) {
    struct Case {
        const char* name;
        bool retarget;
        bool shamanLeaves;
        bool aimedDies;
        double aimedHp;
    };
    // `aimedHp` is what the aimed soldier has left: a bolt of 30 leaves 100 - 30 = 70. The other
    // soldier keeps 100 in every case, even when it has become the shaman's target.
    const Case cases[] = {
        {"it strikes", false, false, false, 70},
        {"a new target of the shaman is spared", true, false, false, 70},
        {"a shaman that left the road strikes nothing", false, true, false, 100},
        {"a dead soldier takes nothing", false, false, true, 100},
    };
    buildMap();
    for (const Case& c : cases) {
        const auto e = kind<ThunderShamanMonster>();
        EXPECT_FLOAT_EQ(e->attackRange, 6.0f);
        EXPECT_FLOAT_EQ(e->bodySize, 0.25f);
        const auto aimed = unit<FakeSoldier>("aimed", e->transform().position() + engine::Vector3{-3, 0, 0});
        const auto other = unit<FakeSoldier>("other", e->transform().position() + engine::Vector3{3, 0, 0});
        for (const auto& s : {aimed, other}) {
            s->maxHp = 100;
            s->setHp(100);
            level->AddSolider(s);
        }
        frame();
        e->target = aimed;
        // Calls the bolt directly instead of waiting for the shaman's own attack, so the steps
        // below count from a known moment.
        e->createAttackEffect(30, 0, e, aimed);
        // Stops two steps short of the bolt's life. The case's change is made in this gap, and the
        // four steps after it carry the count to kLifeSteps + 2, past the strike. The bolt must
        // therefore judge the shaman's presence and the soldier's death when it falls, but keep
        // the soldier chosen at the call.
        logicStep(EffectShanDian::kLifeSteps - 2);
        EXPECT_DOUBLE_EQ(aimed->hp(), 100) << c.name << ": not yet";
        if (c.retarget) {
            e->target = other;
        }
        if (c.aimedDies) {
            aimed->isDead = true;
        }
        if (c.shamanLeaves) {
            // `e` still refers to the shaman after this, so the bolt has to go by whether it is on
            // the road and not by whether the object exists.
            e->DestroySelf();
            frame();
        }
        logicStep(4);
        EXPECT_DOUBLE_EQ(aimed->hp(), c.aimedHp) << c.name;
        EXPECT_DOUBLE_EQ(other->hp(), 100) << c.name;
        for (const auto& s : {aimed, other}) {
            s->DestroySelf();
        }
        // The case in which the shaman left has already destroyed it, so DestroySelf runs once for
        // each monster. The field is then cleared for the next case.
        if (!c.shamanLeaves) {
            e->DestroySelf();
        }
        frame();
        logicStep();
    }
}

TEST_F(MonsterKindsFixture, TheShamanHastesItselfAndTheGroundMonstersWithinFour) {
    struct Case {
        const char* name;
        engine::Vector3 offset;
        bool flying;
        bool hasted;
    };
    // The limit is inclusive: exactly 4 is hasted and 4.01 is not. Flying rules a monster out even
    // at distance 1.
    const Case cases[] = {
        {"a ground monster at 1", {1, 0, 0}, false, true},
        {"a ground monster at 4", {0, 0, 4}, false, true},
        {"a ground monster at 3-D distance 3", {0, 3, 0}, false, true},
        {"a flying monster at 1", {-1, 0, 0}, true, false},
        {"a ground monster at 4.01", {-4.01f, 0, 0}, false, false},
    };
    buildMap();
    const auto shaman = kind<SaManMonster>();
    EXPECT_FLOAT_EQ(shaman->attackRange, 4.0f);
    std::vector<std::shared_ptr<Enemy>> others;
    for (const Case& c : cases) {
        const auto m = kind<Enemy>();
        // Position and flying flag are set once the monster has started, so its set-up cannot
        // overwrite them.
        m->transform().setPosition(shaman->transform().position() + c.offset);
        m->isFlying = c.flying;
        others.push_back(m);
    }
    // Called directly, which skips the wait for the cast and leaves only the choice of monsters to
    // check.
    shaman->addSpeed();
    EXPECT_TRUE(shaman->buffs->hasBuff(SamanAddSpeedBuff::ID)) << "itself";
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(others[i]->buffs->hasBuff(SamanAddSpeedBuff::ID), cases[i].hasted) << cases[i].name;
    }
}

TEST_F(MonsterKindsFixture, TheShamanCastsFirst600StepsAfterItCameAndStandsForTheCast) {
    buildMap();
    const auto shaman = kind<SaManMonster>();
    // Slow enough to stay on the short test road for the whole wait.
    shaman->setSpeed(0.0001f);
    logicStep(SaManMonster::kCastEvery - 1);
    EXPECT_FALSE(shaman->buffs->hasBuff(SamanAddSpeedBuff::ID));
    // With a cast every 600 steps and the haste at the cast's step 39, nothing has happened after
    // 599 steps, nor after 599 + 39 = 638. Step 600 is the cast's step 0, so the single step
    // below, number 639, brings the buff.
    logicStep(SaManMonster::kHasteStep);
    EXPECT_FALSE(shaman->buffs->hasBuff(SamanAddSpeedBuff::ID)) << "the haste comes at the cast's step 39";
    const engine::Vector3 standing = shaman->transform().position();
    logicStep();
    EXPECT_TRUE(shaman->buffs->hasBuff(SamanAddSpeedBuff::ID));
    EXPECT_FLOAT_EQ(shaman->transform().position().z, standing.z) << "it stood during the cast";
    EXPECT_FLOAT_EQ(shaman->transform().position().x, standing.x) << "it stood during the cast";
}

TEST_F(MonsterKindsFixture, TheTreeMonsterHidesItsBallChildOnly) {
    buildMap();
    // Made without kind(), which would run the starting frame before returning: the children must
    // already hang on the monster when it starts, or it would have no ball to find.
    const auto e = unit<ShuGuaiMonster>("monster");
    const auto ball = engine::GameObject::create(ShuGuaiMonster::kBallName);
    const auto leaf = engine::GameObject::create("leaf");
    ball->transform().setParent(&e->transform());
    leaf->transform().setParent(&e->transform());
    e->id = kMonsterRow;
    e->mgcY = 1;
    e->setWaypointPath(level->sharedGraph());
    level->AddEnemy(e);
    frame();
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_TRUE(leaf->activeSelf());
    // The monster holds its ball weakly, so this also shows that the ball was hidden and not
    // destroyed.
    EXPECT_EQ(e->qiu.lock(), ball);
    EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Walk) << "then the base set-up";
}

} // namespace
} // namespace battle
