/*
 * Checks how a hero plans, walks, fights, dies, gains a star and answers taps, by stepping the
 * battle and reading the hero's state and its recorded plans. A hero either comes from fielded,
 * ready in the level, or from made, which leaves room to give orders before setHero hands it to
 * the level. Plans are compared as text, so an action's name and its place in the chain are both
 * part of the check. Selection, stars and death times live in GameGlobalData, outside the hero.
 */
#include "battle/heroes/Hero.h"

#include "battle/heroes/HeroCaptainTen.h"
#include "battle/heroes/HeroTuLing.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/core/Clock.h"
#include "flow/level/MapPath.h"
#include "flow/level/MoveAgent.h"
#include "library/events/EventCenter.h"
#include "tests/game/HeroFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>

namespace battle {
namespace {

using data::GameGlobalData;
using data::GameLogicEventConst;
using Captain = WatchedHero<HeroCaptainTen>;

class HeroTest : public HeroFixture {
protected:
    // A fresh battle for each case of a table.
    void freshBattle() {
        // A level may be left from the fixture or from the case before; it is destroyed and a
        // frame passes before the next one is created.
        if (level) {
            engine::GameObject::destroy(level->gameObjectPtr());
            frame();
        }
        level = engine::GameObject::create("level")->addComponent<flow::Level>();
        build(*level);
        // Code that reaches the battle through GameControl would otherwise still look at the
        // destroyed level.
        flow::GameControl::currentLevel = level;
    }
};

TEST_F(HeroTest, ThePlanFollowsTheWorldAndPlanningTakesNoMonster) {
    struct Case {
        const char* name;
        std::optional<engine::Vector3> monsterAt;
        std::optional<engine::Vector3> soldierAt;
        bool walkBeforeStart;
        const char* flag;
        std::string plan;
    };
    // Distances are from the hero at the origin: a monster at 4 is found and one at 6 is not, a
    // soldier at 3 is near enough for an assault and one at 5 is not. The rows that expect a
    // summon or an assault keep the monster at 9, out of find range, so the fight cannot be the
    // plan there.
    const Case cases[] = {
        {"nothing to do: idle", {}, {}, false, nullptr, "IdleAction-> GOAL"},
        {"a monster in find range: find, then attack",
         engine::Vector3{4, 0, 0},
         {},
         false,
         nullptr,
         "FindEnemyAction-> AttackEnemyAction-> GOAL"},
        {"a monster beyond find range: idle",
         engine::Vector3{6, 0, 0},
         {},
         false,
         nullptr,
         "IdleAction-> GOAL"},
        {"a walk ordered before the planner started comes first",
         engine::Vector3{4, 0, 0},
         {},
         true,
         nullptr,
         "MoveToPosAction-> GOAL"},
        {"a summon permission with a soldier", engine::Vector3{9, 0, 0}, engine::Vector3{-3, 0, 0}, false,
         "canSummonSoldier", "HeroCaptainTenTalentSummonAction-> GOAL"},
        {"an assault permission with a soldier near", engine::Vector3{9, 0, 0}, engine::Vector3{3, 0, 0},
         false, "canSoldierAsssault", "HeroCaptainTenAssaultAction-> GOAL"},
        {"an assault permission with the soldier too far: the fight", engine::Vector3{4, 0, 0},
         engine::Vector3{5, 0, 0}, false, "canSoldierAsssault", "FindEnemyAction-> AttackEnemyAction-> GOAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshBattle();
        const auto m = c.monsterAt ? monster(*c.monsterAt) : nullptr;
        if (c.soldierAt) {
            soldier(*c.soldierAt);
        }
        auto hero = made<Captain>();
        if (c.walkBeforeStart) {
            hero->moveToPos({-2, 0, 0});
        }
        // The walk order above comes before this call and before the first logic step, which is
        // what makes it an order given ahead of the planner.
        level->units().setHero(hero);
        if (c.flag != nullptr) {
            hero->bb.AddData(c.flag, true);
        }
        // One step is enough for the first plan, so the flag must be on the blackboard before it.
        logicStep();
        ASSERT_EQ(hero->plans.size(), 1u);
        EXPECT_EQ(hero->plans[0], c.plan);
        if (m) {
            EXPECT_EQ(m->target.get(), nullptr) << "planning blocks nothing";
        }
    }
}

TEST_F(HeroTest, TheHeroWalksToAFoeTakesItAndFightsIt) {
    auto m = monster({4, 0, 0});
    auto hero = fielded<Captain>();
    hero->dodge = 0;
    logicStep();
    EXPECT_EQ(m->target.get(), nullptr) << "not taken while the hero walks";
    // Reach is measured between centres, so both body sizes count on top of the attack range.
    const float reach = hero->attackRange + hero->bodySize + m->bodySize;
    int steps = 1;
    while (!m->target.get() && steps < 200) {
        logicStep();
        ++steps;
    }
    ASSERT_TRUE(m->target.refersTo(hero)) << "taken and blocked when the find performs";
    // The hero may be at most 0.2 inside its reach: with a reach of 1.5 and the monster at 4, x
    // may be 2.7 at most.
    EXPECT_LE(hero->transform().position().x, 4.0f - reach + 0.2f);
    EXPECT_TRUE(hero->target.refersTo(m));
    // Counted from here, because the hits are compared over exactly attackTime steps and must grow
    // by one.
    const int damagesBefore = m->damages;
    logicStep(hero->attackTime);
    EXPECT_EQ(m->damages, damagesBefore + 1) << "a hit once the attack reaches its hit step";
    EXPECT_LT(m->hp(), 1000);
}

TEST_F(HeroTest, PlanningLeavesAFightingMonstersSwingAlone) {
    auto s = soldier({3, 0, 0});
    auto m = monster({4, 0, 0});
    // The soldier at 3 and the monster at 4 are one unit apart, so a range of 2 lets the monster
    // swing where it stands.
    m->attackRange = 2.0f;
    m->Block(s);
    logicStep(5);
    ASSERT_TRUE(m->target.refersTo(s));
    // The counter runs up during a swing. A planner that blocked or retargeted the monster would
    // set it back, so it must be higher one step after the hero has planned.
    const int counter = m->counter();
    auto hero = fielded<Captain>({0, 0, 0});
    hero->moveToPos({-3, 0, 0});
    logicStep();
    ASSERT_EQ(hero->plans.size(), 1u);
    EXPECT_EQ(hero->plans[0], "MoveToPosAction-> GOAL");
    EXPECT_TRUE(m->target.refersTo(s));
    EXPECT_GT(m->counter(), counter) << "its swing went on";
}

TEST_F(HeroTest, AWalkOrderAbortsThePlanAndASecondReplacesTheFirst) {
    auto hero = fielded<Captain>();
    logicStep(2);
    ASSERT_EQ(hero->plans.size(), 1u);
    hero->moveToPos({3, 0, 0});
    logicStep();
    ASSERT_EQ(hero->plans.size(), 2u);
    EXPECT_EQ(hero->plans[1], "MoveToPosAction-> GOAL");
    logicStep(5);
    EXPECT_GT(hero->transform().position().x, 0.0f);
    hero->moveToPos({-1, 0, 2});
    // The second order arrives while the first walk is under way; walkPending turns false only
    // when the hero has reached the new point. The limit stops the loop if it never does.
    for (int i = 0; i < 400 && hero->walkPending(); ++i) {
        logicStep();
    }
    EXPECT_FALSE(hero->walkPending());
    const engine::Vector3 at = hero->transform().position();
    // Compares squared distances on the ground plane, leaving out height and the square root.
    EXPECT_LE((at.x + 1) * (at.x + 1) + (at.z - 2) * (at.z - 2), MoveToPosAction::kArrivedSquared);
    EXPECT_EQ(hero->plans.back(), "MoveToPosAction-> GOAL");
    // The hero was at a positive x and walked to -1, so its picture is mirrored by a negative x
    // scale.
    EXPECT_LT(hero->transform().localScale().x, 0.0f) << "faces where it walked";
}

TEST_F(HeroTest, AKilledHeroRecordsItsDeathAndOneTakenOffNone) {
    const auto clock = std::make_shared<engine::ManualClock>();
    clock->utc = 1000;
    clock->realtime = 10;
    engine::Clock::install(clock);
    auto killed = fielded<HeroTuLing>();
    logicStep();
    // The damage is far above the hero's hit points, so this one call kills.
    killed->SetDamage(1e6, 3, 0);
    EXPECT_TRUE(killed->isDead);
    EXPECT_EQ(level->getBattleHero(), nullptr) << "the level holds the hero by a handle";
    frame();
    auto rested = fielded<Captain>();
    logicStep();
    rested->heroRest();
    EXPECT_TRUE(rested->isDead);
    // Both clocks move on by 30 seconds, utc from 1000 to 1030 and realtime from 10 to 40, so the
    // killed hero 6 has been dead for 30. Hero 1 was taken off by heroRest and has no death time,
    // which reads as 0.
    clock->utc = 1030;
    clock->realtime = 40;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(6), 30);
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(1), 0);
    logicStep();
    // The clock is shared by the whole process, so the manual one must not stay installed for
    // later tests.
    engine::Clock::install(nullptr);
}

TEST_F(HeroTest, OnlyItsOwnStarUpgradeRaisesTheHeroAndHealsIt) {
    auto hero = fielded<HeroTuLing>();
    const float pace = hero->agent->speed;
    // Below the maximum, so that healing, or its absence, can be seen.
    hero->setHp(100);
    std::any other = 5;
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, other);
    std::any text = std::string("6");
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, text);
    EXPECT_EQ(hero->hp(), 100) << "another hero's id, or no int, changes nothing";
    // The event carries only the id; the star itself has to be in the store before the event is
    // sent.
    GameGlobalData::upgradeStar(6);
    std::any own = 6;
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, own);
    // The new maximum is 10 * 1.5 + 320 = 335, and the hero goes from 100 to all of it.
    EXPECT_FLOAT_EQ(static_cast<float>(hero->maxHp), 10 * 1.5f + 320);
    EXPECT_EQ(hero->hp(), hero->maxHp);
    EXPECT_EQ(hero->agent->speed, pace) << "the walking pace stays";
}

TEST_F(HeroTest, ADodgedHitDealsNothingAndShowsTheMark) {
    auto m = monster({1, 0, 0});
    auto hero = fielded<HeroTuLing>();
    hero->target = m;
    hero->setAttackDodged(true);
    hero->AttackTarget();
    EXPECT_EQ(m->hp(), 1000);
    EXPECT_EQ(m->dodgeVisuals, 1);
    hero->setAttackDodged(false);
    hero->AttackTarget();
    EXPECT_LT(m->hp(), 1000);
}

TEST_F(HeroTest, ATapSelectsTheBattleHeroButNotTheWorldCopy) {
    auto hero = fielded<HeroTuLing>();
    engine::PointerEventData tap;
    hero->OnPointerClick(tap);
    EXPECT_EQ(GameGlobalData::SelectHeroId(), 6);
    // Clears the first tap's choice; the leftover 6 would hide what the second tap does.
    GameGlobalData::SelectHeroId(-1);
    auto copy = made<HeroTuLing>({0, 1, 0});
    // Set before the copy's first frame, so that it starts up as a world copy and gets no agent.
    copy->inBattleScenen = false;
    frame();
    copy->OnPointerClick(tap);
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
    EXPECT_EQ(copy->agent, nullptr) << "the copy neither plans nor walks";
}

TEST_F(HeroTest, TappingTheHeroThenTheRoadWalksItThere) {
    auto hero = fielded<Captain>();
    auto road = engine::GameObject::create("road0")->addComponent<flow::MapPath>();
    logicStep(2);
    engine::PointerEventData tap;
    hero->OnPointerClick(tap);
    // The same event is reused with a new world position, which becomes the goal of the walk. The
    // road tap also ends the selection, so the next tap on the road moves nobody.
    tap.worldPosition = {-2, 0.01f, 1};
    road->OnPointerClick(tap);
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
    for (int i = 0; i < 200 && hero->walkPending(); ++i) {
        logicStep();
    }
    EXPECT_FALSE(hero->walkPending());
    const engine::Vector3 at = hero->transform().position();
    EXPECT_NEAR(at.x, -2, 0.35f);
    EXPECT_NEAR(at.z, 1, 0.35f);
}

TEST_F(HeroTest, AHeroWithoutAgentOrStoreStillStands) {
    tests::LogCapture logs;
    // Made with unit, not made or fielded, so nothing equips it. Three steps must give a single
    // log line, not one per step.
    auto hero = unit<HeroTuLing>("bare");
    level->units().setHero(hero);
    logicStep(3);
    EXPECT_FALSE(hero->isDead);
    EXPECT_EQ(logs.count("no HeroGoapAgent"), 1u);
}

} // namespace
} // namespace battle
