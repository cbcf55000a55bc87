/*
 * Covers what soldiers have in common: the numbers of each template, the choice of a target, the
 * rhythm of a swing, blocking, death, teleport and level growth. Most tests place a soldier beside
 * a monster double that stands still and count steps until something changes. A swing begins at
 * step 1 with its counter at 0, so an action at counter 10 shows at step 11. The map is built
 * first in each test, as soldiers and monsters join its level.
 */
#include "battle/soldiers/Soldier.h"

#include "battle/soldiers/SoldierBingRen.h"
#include "battle/soldiers/SoldierGuard.h"
#include "battle/soldiers/SoldierJinPuppet.h"
#include "battle/soldiers/SoldierMoFaShi.h"
#include "battle/soldiers/SoldierShengJianShi.h"
#include "battle/soldiers/SoldierShuShi.h"
#include "battle/soldiers/SoldierShuYao.h"
#include "battle/soldiers/SoldierYeManRen.h"
#include "battle/soldiers/SoldierZhanShi.h"
#include "battle/units/EntityInfoData.h"
#include "battle/units/HpMpBar.h"
#include "battle/units/SoldierAnimation.h"
#include "data/BuffType.h"
#include "data/GameConst.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

namespace battle {
namespace {

using data::GameConst;

class SoldierTest : public BarracksFixture {
protected:
    // Changes the monster row in the configuration, so it is called before the map is built and a
    // monster made from it.
    void monsterHp(int hp) {
        for (auto& entry : *configs.mutable_monsterconfigs()) {
            if (entry.key() == kMonsterRow) {
                entry.mutable_value()->set_hp(hp);
            }
        }
    }
    // A monster double that stands where it is put and fights nobody unless told.
    std::shared_ptr<FakeEnemy> standing(engine::Vector3 at) {
        auto made = unit<FakeEnemy>("monster", at);
        made->bodySize = 0.125f;
        made->maxHp = 1000;
        made->setHp(1000);
        level->AddEnemy(made);
        return made;
    }
    static std::string clip(const GameEntity& unit) {
        return unit.gameObject().getComponentInChildren<engine::ClipPlayer>()->clipName();
    }
};

TEST_F(SoldierTest, EveryTemplateMakesItsKindWithItsNumbers) {
    buildMap();
    struct Case {
        const char* file;
        const std::type_info* kind;
        int id;
        double hp;
        int interval;
        float reach;
        int element;
        bool findFly;
    };
    const Case cases[] = {
        {"bingren.prefab", &typeid(SoldierBingRen), 1001, 100, 30, 3, 3, false},
        {"jinkuilei.prefab", &typeid(SoldierJinPuppet), 1002, 200, 24, 0.25f, 1, false},
        {"shuyao.prefab", &typeid(SoldierShuYao), 1003, 100, 30, 1.5f, 2, false},
        {"zhanshi.prefab", &typeid(SoldierZhanShi), 1004, 80, 30, 0.25f, 5, false},
        {"yemanren.prefab", &typeid(SoldierYeManRen), 1005, 150, 30, 0.25f, 5, false},
        {"shengjianshi.prefab", &typeid(SoldierShengJianShi), 1006, 200, 30, 0.25f, 5, false},
        {"mofashi.prefab", &typeid(SoldierMoFaShi), 1007, 120, 45, 2, 5, true},
        {"shushi.prefab", &typeid(SoldierShuShi), 1008, 120, 45, 2, 5, true},
        {"shouwei.prefab", &typeid(SoldierGuard), 1009, 100, 30, 0.25f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto s = soldier(c.file, {0, 0, 0});
        ASSERT_TRUE(s);
        // Through a reference, typeid gives the class of the object itself, so a plain Soldier
        // made from a template would be noticed.
        const Soldier& made = *s;
        EXPECT_EQ(typeid(made), *c.kind);
        EXPECT_EQ(s->id, c.id);
        EXPECT_EQ(s->hp(), c.hp);
        // The interval is an adjustable value, not a plain number, and is compared by its current
        // whole value.
        EXPECT_EQ(static_cast<int>(s->attackInterval), c.interval);
        EXPECT_FLOAT_EQ(s->attackRange, c.reach);
        EXPECT_EQ(s->WuXingID, c.element);
        EXPECT_EQ(s->findFly, c.findFly);
        EXPECT_FLOAT_EQ(s->bodySize, 0.125f);
        EXPECT_TRUE(s->getComponent<engine::BoxCollider>()) << "the pick shape and the bar's height";
        EXPECT_TRUE(s->getComponent<SoldierAnimation>());
        EXPECT_NE(&s->getAttackStartPos(), &s->transform()) << "shots leave from its own point";
        ASSERT_TRUE(s->_bar);
        // Every kind is placed at the same point, so each is removed before the next is made.
        s->DestroySelf();
    }
}

// Shortened past its counter mid-cycle (a buff on the interval), the swing still ends.
TEST_F(SoldierTest, AnIntervalShortenedMidSwingStillEndsTheSwing) {
    buildMap();
    const auto m = standing({0.3f, 0, 0});
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    step(21); // the swing began at step 1: its counter stands at 20
    ASSERT_EQ(s->currentState(), GameConst::EntityState_Attack);
    // 30 - 15 = 15, while the counter is at 20. A swing that waited for the counter to equal its
    // interval would never end.
    s->attackInterval.add(-15);
    step();
    EXPECT_EQ(s->currentState(), GameConst::EntityState_Idel) << "ended at 21, past the new 15";
    const int hits = m->damages;
    // The soldier is idle at step 22, starts again at 23 and hits at counter 10, step 33, which is
    // exactly 11 steps on.
    step(11);
    EXPECT_EQ(m->damages, hits + 1) << "and the next swing hits";
}

TEST_F(SoldierTest, ABlockedMonsterStopsAndFightsAndWalksOnWhenTheSoldierFalls) {
    // Enough hit points to survive the whole fight, so the monster can be seen walking on
    // afterwards.
    monsterHp(5000);
    buildMap();
    // The soldier stands a little beside the monster's road and does not have to be on it to
    // block.
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {-1, 0, 0.2f});
    const auto m = monster({-4, 0, 0}, true);
    ASSERT_TRUE(s && m);
    // The loop ends as soon as the monster has taken the soldier as its target; 200 steps bound
    // the wait if that never happens.
    for (int i = 0; i < 200 && !m->target.refersTo(s); ++i) {
        step();
    }
    ASSERT_TRUE(m->target.refersTo(std::shared_ptr<GameEntity>(s))) << "blocked";
    EXPECT_TRUE(s->_isBlock);
    // Lets the monster settle into the fight before its place and hit points are noted.
    step(40);
    const float heldAt = m->transform().position().x;
    const double monsterHpThen = m->hp();
    // Two full swings of 31 steps, so the soldier hits the monster in this time.
    step(62);
    EXPECT_FLOAT_EQ(m->transform().position().x, heldAt) << "held in place";
    EXPECT_LT(m->hp(), monsterHpThen) << "the soldier hits it";
    EXPECT_LT(s->hp(), s->maxHp) << "and it hits back";
    EXPECT_EQ(m->currentState(), GameConst::EntityState_Attack);
    // Far more damage than it has hit points, which kills the soldier at once and frees the
    // monster.
    s->SetDamage(1e9, GameConst::Holy_DAMAGE, 0);
    step(5);
    EXPECT_EQ(m->currentState(), GameConst::EntityState_Walk) << "released";
    step(10);
    EXPECT_GT(m->transform().position().x, heldAt) << "on along its road";
}

TEST_F(SoldierTest, TheTargetIsTheNearestFreeMonsterElseTheNearestEngagedOne) {
    buildMap();
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    const auto mage = soldier<SoldierMoFaShi>("mofashi.prefab", {0, 0, 0});
    // Stands far off and only serves as the opponent of monsters marked as engaged.
    const auto other = soldier<SoldierZhanShi>("zhanshi.prefab", {6, 0, 3});
    struct Monster {
        float x;
        float z;
        // The states a monster can be in for the search. OnThis means it is already fighting the
        // soldier that searches.
        enum { Free, Engaged, OnThis, Invisible, Flying, Dead } kind;
    };
    struct Case {
        const char* name;
        std::vector<Monster> monsters;
        bool mage;
        int expected; // index in monsters, -1 for none
    };
    // Being free outranks being near: a free monster at 0.8 wins over an engaged one at 0.5.
    // Within the same rank the nearest wins, and on a tie the one registered later, so the order
    // inside a case matters.
    const Case cases[] = {
        {"free before nearer engaged", {{0.8f, 0, Monster::Free}, {0.5f, 0, Monster::Engaged}}, false, 0},
        {"engaged when no free", {{0.5f, 0, Monster::Engaged}, {0.7f, 0, Monster::Engaged}}, false, 0},
        {"fighting this soldier counts as free",
         {{0.9f, 0, Monster::Free}, {0.4f, 0, Monster::OnThis}},
         false,
         1},
        {"of equal distances the later", {{0.6f, 0, Monster::Free}, {-0.6f, 0, Monster::Free}}, false, 1},
        {"the search range is inclusive", {{0, 1.0f, Monster::Free}}, false, 0},
        {"beyond the range", {{1.01f, 0, Monster::Free}}, false, -1},
        {"never the invisible", {{0.3f, 0, Monster::Invisible}, {0.9f, 0, Monster::Free}}, false, 1},
        {"never the dead", {{0.3f, 0, Monster::Dead}}, false, -1},
        {"no flyer for a foot soldier", {{0.3f, 0, Monster::Flying}}, false, -1},
        {"a flyer for a mage", {{0.3f, 0, Monster::Flying}, {1.5f, 0, Monster::Free}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<FakeEnemy>> made;
        for (const Monster& placed : c.monsters) {
            auto m = standing({placed.x, 0, placed.z});
            // The cast gives both branches of the choice the common type GameEntity.
            const auto searcher = c.mage ? std::static_pointer_cast<GameEntity>(mage) : s;
            switch (placed.kind) {
            case Monster::Engaged:
                m->target = other;
                break;
            case Monster::OnThis:
                m->target = searcher;
                break;
            case Monster::Invisible:
                m->invisibility = true;
                break;
            case Monster::Flying:
                m->isFlying = true;
                break;
            case Monster::Dead:
                m->isDead = true;
                break;
            case Monster::Free:
                break;
            }
            made.push_back(m);
        }
        const auto found = c.mage ? mage->FindTarget() : s->FindTarget();
        if (c.expected < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, made[static_cast<std::size_t>(c.expected)]);
        }
        for (const auto& m : made) {
            // No step runs between cases, so destroyed monsters have to drop out of the next
            // search at once.
            m->DestroySelf();
        }
    }
}

TEST_F(SoldierTest, ASwingAsksForTheDodgeAtTwoHitsAtTenAndRepeatsEvery31Steps) {
    buildMap();
    const auto m = standing({0.3f, 0, 0});
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    std::vector<int> hits;
    std::vector<int> asks;
    // Counters are read before and after each step, which ties every dodge request and every hit
    // to the step it happened on.
    for (int i = 0; i < 80; ++i) {
        const int damages = m->damages;
        const int rolls = m->dodgeRolls;
        step();
        if (m->damages > damages) {
            hits.push_back(steps);
        }
        if (m->dodgeRolls > rolls) {
            asks.push_back(steps);
        }
    }
    // The dodge is asked for at counter 2, step 3, and the hit falls at counter 10, step 11. A
    // swing of 30 and one idle step give the 31 between repeats: 3, 34, 65 and 11, 42, 73.
    EXPECT_EQ(asks, (std::vector<int>{3, 34, 65}));
    EXPECT_EQ(hits, (std::vector<int>{11, 42, 73}));
    // Three hits of at least 10, halved at worst by the element, take at least 15, so 985 is the
    // most that can be left.
    EXPECT_LE(m->hp(), 1000 - 3 * 10 * 0.5) << "each at least 10 less the element";
}

TEST_F(SoldierTest, AnIceSoldiersHitLandsAtOnceAndAgainWhenItsIcicleEnds) {
    buildMap();
    const auto m = standing({0.3f, 0, 0});
    const auto s = soldier<SoldierBingRen>("bingren.prefab", {0, 0, 0});
    // Equal limits leave nothing to chance, so the two losses can be compared exactly.
    s->minAttack = 20.0;
    s->maxAttack = 20.0;
    std::vector<int> at;
    std::vector<double> lost;
    // 45 steps cover one swing and its icicle. The next swing starts at 32 and would not hit
    // before 52.
    for (int i = 0; i < 45; ++i) {
        const double hp = m->hp();
        step();
        if (m->hp() < hp) {
            at.push_back(steps);
            lost.push_back(hp - m->hp());
        }
    }
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], 21);
    // 21 + 10 - 1 = 30, counting the step of placing as the first.
    EXPECT_EQ(at[1], 30) << "the icicle's life of 10 steps, its first the step it was placed";
    EXPECT_GT(lost[0], 0);
    EXPECT_DOUBLE_EQ(lost[1], lost[0]);
    EXPECT_EQ(effects().count(), 0u);
}

TEST_F(SoldierTest, ADodgedSwingDealsNothingAndShowsTheMark) {
    buildMap();
    const auto m = standing({0.3f, 0, 0});
    // At 100 the dodge is certain, so the result does not depend on the random stream.
    m->dodge = 100;
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    step(11);
    // The strike still reaches the monster and is counted; only the hit points stay whole.
    EXPECT_EQ(m->damages, 1);
    EXPECT_EQ(m->hp(), 1000);
    EXPECT_EQ(m->dodgeVisuals, 1);
}

TEST_F(SoldierTest, AFallenSoldierLies45StepsUnhurtWithItsBarHiddenThenGoes) {
    buildMap();
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    step();
    s->SetDamage(1e9, GameConst::Holy_DAMAGE, 0);
    ASSERT_TRUE(s->isDead);
    EXPECT_EQ(clip(*s), "die");
    ASSERT_TRUE(s->_bar);
    EXPECT_FALSE(s->_bar->gameObject().activeSelf());
    // One step short of the end, so the next checks meet the body on its last step but one.
    step(44);
    EXPECT_FALSE(s->isDestory) << "the body stays";
    s->SetDamage(10, GameConst::Holy_DAMAGE, 0);
    // Damage to a body must not take the hit points below 0.
    EXPECT_EQ(s->hp(), 0);
    step();
    EXPECT_TRUE(s->isDestory) << "gone on the 45th death step";
    step();
    EXPECT_TRUE(level->GetSoldiers().empty());
    // One step after it goes, the soldier is in neither list: not among the living and not among
    // the dying.
    EXPECT_TRUE(level->units().dying().empty());
}

TEST_F(SoldierTest, ATeleportLandsWithinTwoAndAHalfAtTheNextStepIdle) {
    buildMap();
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    s->Teleport({3, 0, -1});
    // The state changes with the call, but the new place is taken on the next step.
    EXPECT_EQ(s->currentState(), GameConst::SoldierState_teleport);
    step();
    const engine::Vector3 p = s->transform().position();
    // The target is 3 and -1, so both checks measure the offset from it; the landing point may
    // vary by up to 2.5 on either axis.
    EXPECT_LE(std::fabs(p.x - 3), 2.5f);
    EXPECT_LE(std::fabs(p.z + 1), 2.5f);
    // The height follows from the z landed on, not from the 0 that was asked for.
    EXPECT_FLOAT_EQ(p.y, GameEntity::depthHeight(p.z));
    EXPECT_EQ(s->currentState(), GameConst::EntityState_Idel);
}

TEST_F(SoldierTest, TheSoldierHpBoostRaisesAFullSoldier) {
    buildMap();
    // Set before the soldier is made. Its 80 and the boost of 40 give 120, for the hit points it
    // starts with as well as for the most.
    data::GameGlobalData::SetStatus(data::BuffType::SoldierHp, 40);
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    EXPECT_EQ(s->maxHp, 120);
    EXPECT_EQ(s->hp(), 120);
}

TEST_F(SoldierTest, ThePlainSoldierGrowsWithItsLevelAndTakesEveryElement) {
    buildMap();
    struct Case {
        int level;
        double hp;
        double minAttack;
    };
    // hp = ceil(15 x 1.1^(level - 1)) x 6, min = ceil(12 x 1.1^(level - 1)) x 1.5.
    const Case cases[] = {{1, 90, 18}, {2, 102, 21}, {3, 114, 22.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto s = unit<Soldier>("soldier");
        // The level is set before the soldier joins the battle, since its numbers are worked out
        // from it on joining.
        s->level = c.level;
        level->AddSolider(s);
        EXPECT_DOUBLE_EQ(s->maxHp, c.hp);
        EXPECT_DOUBLE_EQ(s->minAttack, c.minAttack);
        // This is 1.2 in single precision written as a double; a plain 1.2 would differ by more
        // than the comparison allows.
        EXPECT_DOUBLE_EQ(s->maxAttack, c.minAttack * 1.2000000476837158);
        EXPECT_EQ(s->attackTime, 15);
        EXPECT_EQ(s->attackDodgeTime, 8);
        EXPECT_FLOAT_EQ(s->speed(), 0.05f);
    }
    const auto s = unit<Soldier>("soldier");
    level->AddSolider(s);
    std::set<int> elements;
    for (int i = 0; i < 200; ++i) {
        // Each update may give another element. With 200 of them, a missing one points to a range
        // that is too short, not to bad luck.
        s->updateAttr();
        elements.insert(s->WuXingID);
    }
    EXPECT_EQ(elements, (std::set<int>{1, 2, 3, 4, 5})) << "earth comes up too";
}

TEST_F(SoldierTest, ATapShowsTheSoldiersInformation) {
    buildMap();
    const auto s = soldier<SoldierZhanShi>("zhanshi.prefab", {0, 0, 0});
    std::optional<EntityInfoData> shown;
    library::EventCenter::addListener(
        data::GameLogicEventConst::showSelectEntityInfo,
        library::EventHandler::keyed(this, "info", [&](const std::string&, std::any& data) {
            // The pointer form of any_cast gives null for a different type, so an event with other
            // data is ignored and does not throw.
            if (const auto* record = std::any_cast<EntityInfoData>(&data)) {
                shown = *record;
            }
        }));
    engine::PointerEventData pointer;
    s->OnPointerClick(pointer);
    // Still empty if the tap sent nothing, so the reads below are guarded.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, EntityInfoData::type_soldier);
    EXPECT_EQ(shown->id, 1004);
    // Current and most hit points travel as one finished text.
    EXPECT_EQ(shown->hp, "80/80");
}

} // namespace
} // namespace battle
