#include "battle/towers/Tower.h"

#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/EffectPoison.h"
#include "battle/units/EntityInfoData.h"
#include "data/BuffType.h"
#include "data/GameLogicEventConst.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/Camera.h"
#include "tests/game/LevelAccess.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;
using data::GameLogicEventConst;

// Starts a battle for each test, so towers and monsters have a level to join.
class TowerTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        startBattle();
    }

    // A seed whose second draw does (or does not) fall at or below the crit chance of 0.3.
    static std::uint32_t seedWithCrit(bool crit) {
        // An attack draws its base roll first and the crit second, so the first value is thrown
        // away and the second decides. Seeds are tried from 1 upwards, which gives the same seed
        // on each run.
        for (std::uint32_t seed = 1;; ++seed) {
            engine::RandomStream draws(seed);
            draws.value();
            if ((draws.value() <= 0.3f) == crit) {
                return seed;
            }
        }
    }
};

TEST_F(TowerTest, SetUpTakesItsAttributesFromItsRowAndStandsIdle) {
    auto t = tower(kMetal, {1, 0, 2});
    // The set-up runs in this frame, and the values below are the row's own.
    frame();
    ASSERT_NE(t->getTowerConfig(), nullptr);
    EXPECT_DOUBLE_EQ(t->minAttack, 10);
    EXPECT_DOUBLE_EQ(t->maxAttack, 20);
    EXPECT_EQ(t->attackInterval, 30);
    EXPECT_EQ(t->attackTime, 2);
    EXPECT_EQ(t->attackDodgeTime, 1);
    EXPECT_FLOAT_EQ(t->attackRange, 3.0f);
    EXPECT_FLOAT_EQ(t->findTargetRange, 3.0f);
    EXPECT_EQ(t->WuXingID, 1);
    EXPECT_FLOAT_EQ(t->bodySize, 0.5f);
    EXPECT_FLOAT_EQ(t->speed(), 0.0f);
    EXPECT_EQ(t->currentState(), data::GameConst::EntityState_Idel);
}

TEST_F(TowerTest, UpdateAttrAppliesTheFiveElementBonusesTheSeamsGrant) {
    struct Case {
        const char* name;
        int id;
        bool same, atob, wuxing;
        double minAttack, maxAttack;
        int interval;
        float range;
    };
    // The band is 20 - 10 = 10. The fifth is a float widened to double, slightly more than 0.2, so
    // the expected value is built the same way to match exactly.
    const double share = 10 * static_cast<double>(0.2f);
    const Case cases[] = {
        {"no bonus", kMetal, false, false, false, 10, 20, 30, 3.0f},
        {"same element: a fifth of the band on both ends", kMetal, true, false, false, 10 + share, 20 + share,
         30, 3.0f},
        {"A to B: 30 steps become 27", kMetal, false, true, false, 10, 20, 27, 3.0f},
        {"A to B: 15 steps become 14", kMetal2, false, true, false, 20, 30, 14, 3.2f},
        {"A to B: 9 steps stay 9", kMetal3, false, true, false, 40, 60, 9, 4.0f},
        {"five elements: a tenth more range", kMetal, false, false, true, 10, 20, 30, 3.0f + 3.0f * 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook has to answer before the tower works out its attributes, as no frame follows
        // and nothing recomputes them later.
        auto t = tower(c.id, {}, [&c](ProbeTower& made) {
            made.same = c.same;
            made.atob = c.atob;
            made.wuxing = c.wuxing;
        });
        EXPECT_DOUBLE_EQ(t->minAttack, c.minAttack);
        EXPECT_DOUBLE_EQ(t->maxAttack, c.maxAttack);
        EXPECT_EQ(t->attackInterval, c.interval);
        EXPECT_FLOAT_EQ(t->attackRange, c.range);
        EXPECT_FLOAT_EQ(t->findTargetRange, c.range);
    }
}

TEST_F(TowerTest, TheBaseSeamsGrantNoBonusUntilTheTransportExists) {
    // The plain class is used here instead of the probe that can grant bonuses, so the numbers
    // stay those of the row.
    auto plain = tower<Tower>(kMetal);
    frame();
    EXPECT_DOUBLE_EQ(plain->minAttack, 10);
    EXPECT_DOUBLE_EQ(plain->maxAttack, 20);
    EXPECT_EQ(plain->attackInterval, 30);
    EXPECT_FLOAT_EQ(plain->attackRange, 3.0f);
}

TEST_F(TowerTest, UpdateAttrWritesNewBasesUnderTheBuffsChanges) {
    auto t = tower(kMetal);
    frame();
    // A change lies on top of a base value and is taken back through the handle kept here.
    // Recomputing writes a new base and must leave the change: 30 - 5 stays 25 and 3 + 1 stays 4.
    const auto interval = t->attackInterval.add(-5);
    const auto range = t->attackRange.add(1.0f);
    t->same = true;
    t->updateAttr();
    EXPECT_EQ(t->attackInterval, 25);
    EXPECT_FLOAT_EQ(t->attackRange, 4.0f);
    EXPECT_DOUBLE_EQ(t->minAttack, 10 + 10 * static_cast<double>(0.2f));
    // What remains is the base and not a value remembered from before, so the row's numbers return
    // even though the base was rewritten in between.
    t->attackRange.remove(range);
    t->attackInterval.remove(interval);
    EXPECT_EQ(t->attackInterval, 30);
    EXPECT_FLOAT_EQ(t->attackRange, 3.0f);
}

TEST_F(TowerTest, ABuffEndingAfterOtherTowersCameAndWentLeavesTheTowerAtItsRow) {
    auto buffed = tower(kMetal);
    frame();
    auto buff = std::make_shared<WatchedBuff>(1003);
    buff->duration = 20;
    buff->attackIntervalFrame = 100;
    buff->target = buffed;
    buff->onRun = [](WatchedBuff& b) {
        b.change(&GameEntity::attackInterval, -10);
        b.change(&GameEntity::attackRange, 0.5f);
    };
    buffed->buffs->AddBuff(buff);
    // The buff acts as soon as it is added: 30 - 10 = 20.
    EXPECT_EQ(buffed->attackInterval, 20);
    auto other = tower(kWood, {4, 0, 0});
    frame();
    // A cheaper build makes every tower recompute.
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.1f);
    EXPECT_EQ(buffed->attackInterval, 20);
    EXPECT_FLOAT_EQ(buffed->attackRange, 3.5f);
    other->SetDead();
    // 25 steps pass the buff's duration of 20. Its end takes back its own changes once, although
    // the base was written again while it ran.
    step(25);
    EXPECT_EQ(buff->undos, 1);
    EXPECT_EQ(buffed->attackInterval, 30);
    EXPECT_FLOAT_EQ(buffed->attackRange, 3.0f);
    EXPECT_EQ(level->GetTowers().size(), 1u);
}

TEST_F(TowerTest, OnlyTheBuildCostStatusMakesTheTowerRecompute) {
    auto t = tower(kMetal);
    frame();
    // A value the row does not hold serves as a marker: it survives as long as nothing recomputes,
    // and a recompute puts the row's 3 back.
    t->attackRange = 9.0f;
    GameGlobalData::SetStatus(BuffType::CritDamage, 0.5f);
    EXPECT_FLOAT_EQ(t->attackRange, 9.0f);
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.05f);
    EXPECT_FLOAT_EQ(t->attackRange, 3.0f);
}

TEST_F(TowerTest, ARowOfTwoStepsOrFewerIsRaisedToThreeWithoutALogPerTower) {
    tests::LogCapture log;
    auto t = tower(kTwoSteps);
    auto twin = tower(kTwoSteps);
    monster({1, 0, 0});
    frame();
    EXPECT_FALSE(log.contains("AttackInterval")) << "the store logged the row once when it loaded";
    // The shot leaves on attack time 2, and the interval must be longer than that, so 3 is the
    // shortest that works.
    EXPECT_EQ(t->attackInterval, 3);
    EXPECT_EQ(twin->attackInterval, 3);
    step(10);
    EXPECT_EQ(t->firedAt, (std::vector<int>{3, 6, 9})) << "the cycle restarts every 3 steps";
}

TEST_F(TowerTest, ATowerWithoutARowIsLoggedAndRemoved) {
    tests::LogCapture log;
    // An id that no row has. The tower marks itself dead during set-up, and the level takes it out
    // of its list afterwards.
    auto t = tower(99999);
    frame();
    EXPECT_TRUE(log.contains("Tower 99999: no tower row"));
    EXPECT_FALSE(log.contains("is not above attackTime")) << "a removed tower has no attack to time";
    EXPECT_TRUE(t->isDead);
    EXPECT_EQ(t->getTowerConfig(), nullptr);
    step();
    frame();
    EXPECT_TRUE(level->GetTowers().empty());
    // The test's shared pointer keeps the memory, so the destroyed tower can still be asked.
    EXPECT_FALSE(t->alive());
}

TEST_F(TowerTest, TheSearchEllipseIsHalfAsDeepAsItIsWideAndItsRimCounts) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool found;
    };
    // A range of 3 gives half-axes of 3 along x and 1.5 along z. For (2, 0, 1) the sum is 4/9 +
    // 1/2.25, about 0.89, which is below 1 and so inside.
    const Case cases[] = {
        {"on the rim along x", {3, 0, 0}, true},
        {"just past the rim along x", {3.01f, 0, 0}, false},
        {"on the rim along z", {0, 0, -1.5f}, true},
        {"nearer than the range but past the z half-axis", {0, 0, 1.6f}, false},
        {"inside off the axes", {2, 0, 1}, true},
        {"height is ignored", {-3, 4, 0}, true},
    };
    auto t = tower(kMetal);
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = monster(c.at);
        EXPECT_EQ(t->FindTarget(), c.found ? m : nullptr);
        // Removed each round, so the next case finds nothing but its own monster.
        m->DestroySelf();
    }
}

TEST_F(TowerTest, TheSearchSkipsTheDeadTheInvisibleAndFliersWhenToldTo) {
    struct Case {
        const char* name;
        bool findFly;
        std::function<void(FakeEnemy&)> make;
        bool found;
    };
    const Case cases[] = {
        {"a flier for a tower that finds fliers", true, [](FakeEnemy& m) { m.isFlying = true; }, true},
        {"a flier for a ground tower", false, [](FakeEnemy& m) { m.isFlying = true; }, false},
        {"a walker for a ground tower", false, [](FakeEnemy&) {}, true},
        {"an invisible monster", true, [](FakeEnemy& m) { m.invisibility = true; }, false},
        {"a dead monster", true, [](FakeEnemy& m) { m.isDead = true; }, false},
        {"a destroyed monster", true, [](FakeEnemy& m) { engine::Component::destroy(m.shared_from_this()); },
         false},
    };
    auto t = tower(kMetal);
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->findFly = c.findFly;
        auto m = monster({1, 0, 0});
        // The monster is changed after it has joined the level, so the search has to look at its
        // state at that moment and not at the time it was filed.
        c.make(*m);
        EXPECT_EQ(t->FindTarget(), c.found ? m : nullptr);
        m->DestroySelf();
    }
}

TEST_F(TowerTest, TheNearestMonsterIsChosenAndATieGoesToTheLaterOne) {
    auto t = tower(kMetal);
    frame();
    auto first = monster({2, 0, 0});
    // Both stand 2 away, so only the order in which they joined can decide.
    auto tied = monster({-2, 0, 0});
    EXPECT_EQ(t->FindTarget(), tied);
    // Plain distance decides among the monsters in reach: this one at 1 beats the next at 1.5,
    // although it is deeper in the ellipse in proportion, 1 of 1.5 against 1.5 of 3.
    auto nearer = monster({0, 0, 1});
    monster({1.5f, 0, 0});
    EXPECT_EQ(t->FindTarget(), nearer);
}

TEST_F(TowerTest, TheFirstShotLeavesTwoStepsAfterTheAttackStartsThenOnceACycle) {
    auto t = tower(kMetal);
    monster({1, 0, 0});
    frame();
    step(64);
    // The attack starts on step 1 and the shot leaves two steps later, on step 3. The cycle of 30
    // then gives 33 and 63.
    EXPECT_EQ(t->firedAt, (std::vector<int>{3, 33, 63}));
}

TEST_F(TowerTest, ATargetLeavingTheEllipseIsKeptUntilItIsBeyondRangeAndBodies) {
    auto t = tower(kMetal);
    auto m = monster({1, 0, 0});
    frame();
    // Two steps are enough to take the target, and stay short of the first shot on step 3.
    step(2);
    ASSERT_EQ(t->target.get(), m);
    // Outside the attack ellipse (its z half-axis is 1.5), within 3 + 0 + 0.5.
    m->transform().setPosition({0, 0, 3.4f});
    step(5);
    EXPECT_EQ(t->target.get(), m);
    EXPECT_EQ(t->currentState(), data::GameConst::EntityState_Attack);
    // 3.6 is past the 3.5 that keeps a target, and one step is enough to drop it and go idle.
    m->transform().setPosition({0, 0, 3.6f});
    step();
    EXPECT_EQ(t->target.get(), nullptr);
    EXPECT_EQ(t->currentState(), data::GameConst::EntityState_Idel);
}

TEST_F(TowerTest, ATargetKilledMidCycleDrawsNoShotAndTheTowerIdlesAtTheCycleEnd) {
    auto t = tower(kMetal);
    auto m = monster({1, 0, 0});
    frame();
    step(2);
    // Killed after step 2, one step before the shot would leave.
    m->SetDead();
    // This brings the count to 30 steps. The cycle began on step 1, so it is still running here
    // and ends on step 31.
    step(28);
    EXPECT_TRUE(t->fired.empty());
    EXPECT_EQ(t->currentState(), data::GameConst::EntityState_Attack);
    step();
    EXPECT_EQ(t->currentState(), data::GameConst::EntityState_Idel);
}

TEST_F(TowerTest, ADodgedShotStillFliesCarryingNothing) {
    auto t = tower(kMetal);
    auto m = monster({1, 0, 0});
    // The dodge is high enough for the first blow to be dodged. The shot still leaves on its step,
    // but with 0 damage, so the monster keeps its health and shows the dodge when it arrives.
    m->dodge = 99;
    frame();
    step(5);
    ASSERT_EQ(t->fired, (std::vector<double>{0.0}));
    EXPECT_DOUBLE_EQ(m->hp(), 1000);
    EXPECT_EQ(m->dodgeVisuals, 1) << "the shot arrived with 0";
}

TEST_F(TowerTest, TheShotIsTheKindAndTemplateTheTowersTemplateNames) {
    struct Case {
        const char* name;
        std::string effect;
        bool poison;
    };
    for (const Case& c :
         {Case{"the default arrow", Tower::kShotPath, false}, Case{"a flask", kFlaskPath, true}}) {
        SCOPED_TRACE(c.name);
        // The template path is set before the tower's set-up runs.
        auto t = tower<Tower>(kMetal, {}, [&c](Tower& made) { made.attackEffect = c.effect; });
        // Beyond the tower's reach: the one shot fired at it is the only one.
        auto m = monster({5, 0, 0});
        // The target is set and the attack called by hand, because the tower would not pick a
        // monster 5 away with a range of 3.
        t->target = m;
        t->AttackTarget();
        ASSERT_EQ(effects().count(), 1u);
        step(12);
        EXPECT_LT(m->hp(), 1000) << "it carried the blow";
        EXPECT_EQ(effects().count(), 0u);
        ASSERT_EQ(library::EffectPool::pooledCount(c.effect), 1u) << "back under its own path";
        // Taking the pooled shot out lets the test see which kind it was.
        const auto shot = library::EffectPool::getEffect(c.effect);
        EXPECT_EQ(shot->getComponent<EffectPoison>() != nullptr, c.poison);
        t->DestroySelf();
        m->DestroySelf();
    }
}

TEST_F(TowerTest, GetAttackAddsCritDoubleDamageAndTheElementToOneBase) {
    struct Case {
        const char* name;
        float crit;
        bool critRolls;
        bool doubleDamage;
        int targetElement; // 0: no target
        double expected;
    };
    // Each part is worked out from the base of 100 and added, not multiplied together: a crit adds
    // 50, double damage 200, and the element 50 up or down. So 100 + 50 + 200 = 350, and 300
    // against fire; without the crit, 100 + 200 + 50 = 350 against wood.
    const Case cases[] = {
        {"the base roll alone", 0, false, false, 0, 100},
        {"a crit of 0.5", 0.5f, true, false, 0, 150},
        {"a crit chance that misses", 0.5f, false, false, 0, 100},
        {"crit and double damage", 0.5f, true, true, 0, 350},
        {"crit and double damage against fire (-2)", 0.5f, true, true, 4, 300},
        {"double damage against wood (+2)", 0, false, true, 2, 350},
        {"against metal (0)", 0, false, false, 1, 100},
    };
    auto t = tower(kSteady);
    frame();
    flow::GameControl::ServerTime(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameGlobalData::SetStatus(BuffType::CritDamage, c.crit);
        // The clock stands at 1000, so an end of 1100 means the boost is running and 0 means it is
        // over.
        GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, c.doubleDamage ? 1100 : 0);
        // The target of the round before would otherwise bring its element into this one.
        t->target.reset();
        if (c.targetElement != 0) {
            auto m = monster({1, 0, 0});
            m->WuXingID = c.targetElement;
            t->target = m;
        }
        // Reseeded right before the call, so the attack's base roll and crit are the first two
        // draws.
        level->battle().begin(seedWithCrit(c.critRolls));
        EXPECT_DOUBLE_EQ(t->GetAttack(), c.expected);
    }
}

TEST_F(TowerTest, TheRollIsTheFirstDrawAcrossTheBandAndAnEndedBoostAddsNothing) {
    auto t = tower(kMetal);
    frame();
    flow::GameControl::ServerTime(1000);
    // The boost ends at exactly the present time, which already counts as over.
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 1000);
    // A second stream with the same seed foretells the draw, and the band of 10 to 20 turns it
    // into 10 + 10r.
    const float r = engine::RandomStream(11).value();
    level->battle().begin(11);
    EXPECT_DOUBLE_EQ(t->GetAttack(), 10 + 10.0 * r);
}

TEST_F(TowerTest, ACritShowsItsMarkAtTheTargetsHitPointOnThirtySteps) {
    auto t = tower(kSteady);
    frame();
    auto m = monster({1, 0, 2});
    t->target = m;
    GameGlobalData::SetStatus(BuffType::CritDamage, 0.5f);
    level->battle().begin(seedWithCrit(true));
    // The returned damage is not needed; the call is made for the mark it leaves on a crit.
    t->GetAttack();
    ASSERT_EQ(effects().count(), 1u);
    step(29);
    EXPECT_EQ(effects().count(), 1u);
    // The thirtieth step ends the mark and returns it to the pool, where it still has the position
    // it was shown at.
    step();
    EXPECT_EQ(effects().count(), 0u);
    ASSERT_EQ(library::EffectPool::pooledCount(Tower::kCritPath), 1u);
    const auto mark = library::EffectPool::getEffect(Tower::kCritPath);
    EXPECT_TRUE(engine::Vector3::Distance(mark->transform().position(), {1, 0, 2.5f}) < 1e-5f)
        << "half a unit beyond the hit point along +z";
}

TEST_F(TowerTest, ATapOpensTheUpgradeMenuAndTheUnitPanelALongPressOnlyPreviewsTheRange) {
    record(GameLogicEventConst::showTowerUpgrader);
    record(GameLogicEventConst::showSelectEntityInfo);
    // The tower is put together by hand, because its range view has to be attached before the
    // set-up that hides it.
    auto view = engine::GameObject::create("range");
    auto t = unit<ProbeTower>("tower");
    view->transform().setParent(&t->transform(), false);
    t->FieldOfViewTransform = view;
    t->id = kMetal;
    level->AddTower(t);
    frame();
    EXPECT_FALSE(view->activeSelf()) << "set-up hides the range";
    struct Case {
        const char* name;
        int frames;
        bool tap;
    };
    // The limit between a tap and a long press lies between these two. A long press shows the
    // range while it is held, and letting go hides it without opening a menu.
    for (const Case& c :
         {Case{"a press of 5 frames is a tap", 5, true}, Case{"7 frames make a long press", 7, false}}) {
        SCOPED_TRACE(c.name);
        // Events of the previous round are dropped, so the counts below belong to one press.
        events.clear();
        engine::PointerEventData data;
        t->OnPointerDown(data);
        for (int i = 0; i < c.frames; ++i) {
            frame();
        }
        EXPECT_EQ(view->activeSelf(), !c.tap);
        t->OnPointerUp(data);
        EXPECT_FALSE(view->activeSelf());
        EXPECT_FALSE(t->isDown || t->isPress);
        const auto upgrader = payloads(GameLogicEventConst::showTowerUpgrader);
        const auto info = payloads(GameLogicEventConst::showSelectEntityInfo);
        if (!c.tap) {
            EXPECT_TRUE(upgrader.empty() && info.empty());
            continue;
        }
        ASSERT_EQ(upgrader.size(), 1u);
        EXPECT_EQ(std::any_cast<std::shared_ptr<Tower>>(upgrader[0]), t);
        ASSERT_EQ(info.size(), 1u);
        const auto& record = std::any_cast<const EntityInfoData&>(info[0]);
        EXPECT_EQ(record.type, EntityInfoData::type_tower);
        EXPECT_EQ(record.id, kMetal);
        // The panel gets text: the attack band as 10-20 and the interval in steps. Fields that do
        // not apply to a tower stay empty.
        EXPECT_EQ(record.atk, "10-20");
        EXPECT_EQ(record.atkSpeed, "30");
        EXPECT_EQ(record.atkRange, "3");
        EXPECT_TRUE(record.hp.empty() && record.def.empty() && record.speed.empty());
    }
}

TEST_F(TowerTest, TheRallyPointIsTheNearestGraphNodeOrTheTowersGroundWithoutOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> nodes;
        engine::Vector3 preset;
        engine::Vector3 expected;
    };
    // A zero preset means that none was handed over. In the third case (2, 4) and (2, 2) are both
    // 1 away from the tower at (2, 3), and the earlier node wins, unlike the target search, where
    // a tie goes to the later monster.
    const Case cases[] = {
        {"no nodes: the tower's own ground", {}, {}, {2, 0, 3}},
        {"the nearest node", {{9, 9}, {3, 4}, {0, 0}}, {}, {3, 0, 4}},
        {"of equal nodes the earlier", {{2, 4}, {2, 2}, {9, 9}}, {}, {2, 0, 4}},
        {"a handed-over point wins", {{3, 4}}, {7, 0, 7}, {7, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The graph is edited before the tower is made, since the tower picks its point while it
        // is being set up. A node's y becomes z on the ground.
        tests::editGraph(*level, [&c](ConfigProtobuf::WaypointGraph& graph) {
            graph.Clear();
            for (const auto& [x, y] : c.nodes) {
                auto* point = graph.add_nodes()->mutable_point();
                point->set_x(x);
                point->set_y(y);
            }
        });
        auto t = tower(kMetal, {2, 0, 3}, [&c](ProbeTower& made) { made.presetRallyPoint = c.preset; });
        EXPECT_FLOAT_EQ(t->rallyPoint.x, c.expected.x);
        EXPECT_FLOAT_EQ(t->rallyPoint.y, 0);
        EXPECT_FLOAT_EQ(t->rallyPoint.z, c.expected.z);
    }
}

TEST_F(TowerTest, AnArrivalCallBackDealsWithTheDodgeOfTheCycleThatFiredIt) {
    auto t = tower(kSteady);
    auto m = monster({1, 0, 0}, 10000);
    frame();
    // The call back takes the dodge as it stands when it is made. Changing it afterwards, in both
    // directions, must not alter a shot already in flight.
    t->setDodged(true);
    const auto dodgedShot = t->arrivalCallBack();
    t->setDodged(false);
    const auto cleanShot = t->arrivalCallBack();
    t->setDodged(true);
    cleanShot(m);
    // The steady row deals 100, so one clean shot leaves 9900.
    EXPECT_DOUBLE_EQ(m->hp(), 9900) << "a later cycle's dodge does not reach an earlier shot";
    t->setDodged(false);
    dodgedShot(m);
    EXPECT_DOUBLE_EQ(m->hp(), 9900) << "nor does a later clean cycle";
    m->SetDead();
    cleanShot(m);
    // The clean and the dodged arrival are the two; the one after death is not added.
    EXPECT_EQ(m->damages, 2) << "a dead unit is left alone";
    auto other = monster({1, 0, 0}, 10000);
    t->SetDead();
    frame();
    cleanShot(other);
    EXPECT_DOUBLE_EQ(other->hp(), 10000) << "a gone tower deals nothing";
}

TEST_F(TowerTest, UpgradeSkillLevelRaisesTheSkillOfThatId) {
    auto t = tower(kMetal);
    frame();
    auto skill = std::make_shared<Skill>(kSkill, 0, t);
    t->skills->AddSkill(skill);
    t->UpgradeSkillLevel(kSkill);
    // No skill has this id, so the call changes nothing and the level stays at 1.
    t->UpgradeSkillLevel(kSkill + 1);
    EXPECT_EQ(skill->level, 1);
}

TEST_F(TowerTest, AMapTowerTakesItsElementFromItsRowBeforeItIsFiled) {
    const std::string path = "assets/gamelogic/res/prefab/mappart/mofazhu.prefab";
    tests::BundleFolder bundles;
    bundles.add("mappart", tests::shippedEntries({"mappart"}));
    bundles.install();
    // No frame runs before the checks, so the element has to be there as soon as the part is
    // created. The template gives the id, and the table row gives the element.
    const auto part = flow::GameControl::CreatePrefab<Tower>("mofazhu", path);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->id, 10061);
    EXPECT_EQ(part->WuXingID, 3);
}

// The shipped template's pick shape takes the pointer: a 100 x 100 screen, ten pixels a unit, so
// the ground point (x, 0, z) is pixel (50 + 10 x, 50 - 10 z).
TEST_F(TowerTest, AShippedTowerTakesTapsAndLongPressesFromThePointer) {
    tests::BundleFolder bundles;
    bundles.add("battle", tests::shippedEntries({"tower"}));
    bundles.install();
    // The camera hangs 10 above the ground and looks straight down. An orthographic size of 5 is
    // half the visible height, so 10 units fill the 100 pixels.
    auto eye = engine::GameObject::create("Main Camera");
    eye->transform().setPosition({0, 10, 0});
    eye->transform().setEulerAngles({90, 0, 0});
    auto camera = eye->addComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->setScreenSize(100, 100);
    // Without the raycaster the pointer would not be tested against the tower's pick shape.
    eye->addComponent<engine::PhysicsRaycaster>();
    auto t = flow::GameControl::CreateTower("tower", kMetal);
    ASSERT_NE(t, nullptr);
    t->id = kMetal;
    t->currentLevel = level;
    level->AddTower(t);
    frame();
    record(GameLogicEventConst::showTowerUpgrader);
    // Holds the pointer down for `frames` frames and gives the release one frame to be handled.
    const auto press = [&](int frames) {
        for (const auto kind :
             {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
            engine::PlatformEvent e;
            e.kind = kind;
            e.button = 1;
            // This is the ground point (0.2, 0, 0.6), off the tower's centre but on its pick
            // shape.
            e.position = {52, 44};
            loop.inject(e);
            for (int i = 0; i < (kind == engine::PlatformEvent::Kind::PointerDown ? frames : 1); ++i) {
                frame();
            }
        }
    };
    press(2);
    EXPECT_EQ(payloads(GameLogicEventConst::showTowerUpgrader).size(), 1u) << "a tap";
    press(9);
    EXPECT_EQ(payloads(GameLogicEventConst::showTowerUpgrader).size(), 1u) << "a long press only previews";
}

// The game's tower and shot templates: a tower made through CreateTower in a test level shoots a
// monster standing in its range until it dies, the same way for the same seed.
TEST_F(TowerTest, AShippedTowerShootsAMonsterInRangeToDeathTheSameWayForOneSeed) {
    tests::BundleFolder bundles;
    bundles.add("battle", tests::shippedEntries({"tower", "effect"}));
    bundles.install();
    // The pool makes its shots from the bundled templates installed above.
    library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
    const auto fight = [&] {
        // Seed and pool are reset before the level is built, so the second fight starts with the
        // same draws and reuses no shot of the first.
        flow::GameControl::setBattleSeed(2024);
        library::EffectPool::clear();
        level = engine::GameObject::create("level")->addComponent<flow::Level>();
        build(*level);
        flow::GameControl::currentLevel = level;
        auto t = flow::GameControl::CreateTower("tower", kMetal);
        EXPECT_NE(t, nullptr);
        if (!t) {
            return std::vector<double>{};
        }
        t->id = kMetal;
        t->WuXingID = 1;
        t->currentLevel = level;
        level->AddTower(t);
        // The point lies inside the ellipse: 0.25 + 0.28 is well below 1. The dodge of 20 brings
        // further draws into the fight, so the comparison covers them too.
        auto m = monster({1.5f, 0, 0.8f}, 150);
        m->dodge = 20;
        frame();
        std::vector<double> health;
        // The step limit ends the loop if the monster does not die, and the check after it then
        // reports that.
        for (int i = 0; i < 900 && !m->isDead; ++i) {
            step();
            health.push_back(m->hp());
        }
        EXPECT_TRUE(m->isDead) << "the tower kills the monster";
        // The level is destroyed and a frame run, so nothing of this fight reaches the next.
        engine::GameObject::destroy(level->gameObjectPtr());
        frame();
        return health;
    };
    const auto first = fight();
    const auto again = fight();
    // A minimum length keeps the comparison from passing on two empty or very short records. The
    // row's blows are 10 to 20, so 150 health takes at least eight plain hits, 30 steps apart.
    EXPECT_GT(first.size(), 100u) << "a few cycles of 30 steps";
    // The health after each step is compared, not just the outcome, so a shot landing one step
    // later would show.
    EXPECT_EQ(first, again);
}

} // namespace
} // namespace battle
