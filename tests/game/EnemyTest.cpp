/*
 * Checks a monster's whole life on a small test map: how it takes its values from a data row and
 * the global boosts, walks and fights, dies or reaches the castle, and is paid for. A test first
 * edits the data, then builds the map, then creates monsters through a helper that runs the frame
 * in which they start. After that, logic steps drive the battle, while rendered frames leave its
 * clips alone. Payment and removal are the level's work in later steps, so many checks come in
 * pairs, before and after one step.
 */
#include "battle/monsters/Enemy.h"

#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/EffectManager.h"
#include "battle/units/EntityInfoData.h"
#include "battle/units/HpMpBar.h"
#include "data/BuffType.h"
#include "data/GameConst.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/anim/ClipPlayer.h"
#include "flow/level/WayFindPathAgent.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;

class EnemyTest : public BattleMapFixture {
protected:
    void SetUp() override {
        BattleMapFixture::SetUp();
        // This only edits the map data. Tests add their monster rows after it and then call
        // buildMap() themselves, so the order is data, map, monsters.
        straightRoad(testMap(), 0, 3);
        // A wave that never comes: the battle is not won when the field empties.
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
    }
    // A monster of row `id` from the game's template at the entry of the test map, started.
    std::shared_ptr<Enemy> monster(int id = kMonsterRow, bool boss = false) {
        auto e = flow::GameControl::CreatePrefab<Enemy>("monster", kMonsterPath);
        EXPECT_TRUE(e);
        if (!e) {
            return nullptr;
        }
        // The id, boss flag, level and path are set before the frame below, in which the monster
        // starts and reads its row with them.
        e->id = id;
        e->isBoss = boss;
        e->currentLevel = level;
        e->mgcY = 1;
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        frame();
        return e;
    }
    std::string clip(const Enemy& e) const {
        return e.gameObject().getComponentInChildren<engine::ClipPlayer>()->clipName();
    }
};

TEST_F(EnemyTest, InitTakesTheRowAndTheBoosts) {
    struct Case {
        const char* name;
        bool boss;
        float bossCut;
        float armourCut;
        double hp;
        int defense;
    };
    // A boss with 1000 hit points and a cut of 0.2 keeps 800. A cut of 1.5 would take it below
    // zero, so the floor of 5 in 100 gives 50. An armour of 25 halved is 12.5 and becomes 12, as
    // the magic armour of 9 becomes 4.
    const Case cases[] = {
        {"a boss loses the boss boost's share", true, 0.2f, 0, 800, 25},
        {"others keep their hit points", false, 0.2f, 0, 1000, 25},
        {"a boss keeps at least 5 in 100", true, 1.5f, 0, 50, 25},
        {"defence is cut and truncated", false, 0, 0.5f, 1000, 12},
    };
    auto& row = addMonster(2001, 1000, 1.5f);
    row.set_armor(25);
    row.set_magicarmor(9);
    row.set_attackframe(10);
    row.set_attackinterval(40);
    row.set_dodge(12);
    row.set_isfly(1);
    row.set_wuxing(4);
    buildMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boosts are global and read when the monster starts, so both are set before it is
        // made, which also overwrites the values of the case before.
        GameGlobalData::SetStatus(BuffType::BossHpDecrease, c.bossCut);
        GameGlobalData::SetStatus(BuffType::MonsterDefenseDecrease, c.armourCut);
        const auto e = monster(2001, c.boss);
        ASSERT_TRUE(e);
        EXPECT_FLOAT_EQ(static_cast<float>(e->hp()), static_cast<float>(c.hp));
        EXPECT_EQ(e->maxHp, e->hp());
        EXPECT_EQ(static_cast<int>(e->defense), c.defense);
        EXPECT_EQ(static_cast<int>(e->magicDefense), c.armourCut > 0 ? 4 : 9);
        // Rows give speed by the second and the monster moves by the step: 1.5 / 30 = 0.05.
        EXPECT_FLOAT_EQ(e->speed(), 0.05f) << "1.5 a second";
        EXPECT_FLOAT_EQ(e->agent->speed, 0.05f);
        EXPECT_EQ(e->attackTime, 10);
        EXPECT_EQ(e->attackDodgeTime, 9) << "the dodge roll a step before the hit";
        EXPECT_EQ(static_cast<int>(e->attackInterval), 40);
        EXPECT_EQ(static_cast<int>(e->dodge), 12);
        EXPECT_TRUE(e->isFlying);
        EXPECT_EQ(e->WuXingID, 4);
        EXPECT_EQ(e->gold, 6);
        EXPECT_EQ(e->costLife, 1);
        EXPECT_FLOAT_EQ(e->attackRange, 0.25f);
        EXPECT_FLOAT_EQ(e->bodySize, 0.125f);
        EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Walk);
        ASSERT_TRUE(e->_bar);
        EXPECT_EQ(e->transform().find("hpbar"), &e->_bar->transform());
        EXPECT_FLOAT_EQ(e->_bar->transform().localPosition().z, 0.6f) << "twice the collider's half depth";
    }
}

TEST_F(EnemyTest, AMonsterWithoutARowIsRemoved) {
    buildMap();
    // Opened before the monster is made, because the missing row is reported while the helper is
    // still running.
    tests::LogCapture log;
    const auto e = monster(404);
    EXPECT_TRUE(log.contains("Enemy 404: no row"));
    EXPECT_TRUE(e->isDestory);
}

TEST_F(EnemyTest, DeadGoldIsRaisedByTheLantern) {
    buildMap();
    const auto e = monster();
    e->gold = 15;
    // 15 raised by a tenth is 16.5 and pays 17, so the half goes up. No boost pays the plain 15,
    // and a boost of 1 doubles it.
    for (const auto& [boost, paid] : {std::pair{0.1f, 17}, {0.0f, 15}, {1.0f, 30}}) {
        SCOPED_TRACE(boost);
        GameGlobalData::SetStatus(BuffType::HongYunDengLong, boost);
        EXPECT_EQ(e->getDeadGold(), paid);
    }
}

TEST_F(EnemyTest, AKilledMonsterPaysOnceLeavesItsBodyFor45StepsAndSendsACoin) {
    buildMap();
    const auto e = monster();
    // Starting from 0 makes the later totals exactly what the monster paid.
    tests::setGold(*level, 0);
    e->SetDamage(1000, data::GameConst::Holy_DAMAGE, 0);
    EXPECT_TRUE(e->isDead);
    EXPECT_FALSE(e->isDestory) << "the body stays";
    EXPECT_EQ(clip(*e), "die");
    EXPECT_FALSE(e->_bar->gameObject().activeSelf());
    EXPECT_EQ(effects().count(), 1u) << "the coin flies to the gold counter";
    // A second hit during the same step must neither lower the hit points further nor lead to a
    // second payment.
    e->SetDamage(1000, data::GameConst::Holy_DAMAGE, 0);
    EXPECT_EQ(e->hp(), 0) << "hits on the body are ignored";
    // Death only marks the monster; the level's next step pays the gold and takes it off the list
    // of enemies.
    logicStep();
    EXPECT_EQ(level->economy().gold(), 6);
    EXPECT_TRUE(level->GetEnemies().empty());
    // The level's first pass over its dead counts one; 44 more make 45.
    logicStep(43);
    EXPECT_FALSE(e->isDestory);
    logicStep();
    EXPECT_TRUE(e->isDestory);
    EXPECT_TRUE(level->units().dying().empty());
    EXPECT_EQ(level->economy().gold(), 6) << "paid once";
}

TEST_F(EnemyTest, ABodyPlaysItsDeadClipStepByStepAndNothingElseOfItRuns) {
    buildMap();
    const auto e = monster();
    auto buff = std::make_shared<WatchedBuff>();
    // Due at each step, so a buff that went on running would raise its counter at once.
    buff->attackIntervalFrame = 1;
    buff->duration = 300;
    buff->target = e;
    e->buffs->AddBuff(buff);
    logicStep();
    // Kept to compare with later: the count must not move once the owner is a body.
    const int updatesAlive = buff->updates;
    EXPECT_GT(updatesAlive, 0);
    e->SetDamage(1000, data::GameConst::Holy_DAMAGE, 0);
    const engine::ClipPlayer& clips = *e->gameObject().getComponentInChildren<engine::ClipPlayer>();
    const engine::Vector3 place = e->transform().position();
    // A rendered frame alone must leave the clip at 0, since the clip's time belongs to the logic
    // steps.
    frame();
    EXPECT_FLOAT_EQ(clips.time(), 0.0f) << "rendered frames do not move a battle clip";
    logicStep(15);
    EXPECT_EQ(clips.clipName(), "die");
    EXPECT_NEAR(clips.time(), 0.5f, 1e-4f) << "fifteen steps of 1/30 s";
    EXPECT_LT(clips.tint().a, 1.0f) << "the body fades";
    EXPECT_EQ(buff->updates, updatesAlive) << "a body's buffs stand still";
    EXPECT_EQ(e->transform().position(), place) << "and it neither walks nor sinks";
    // 15 + 29 = 44 steps, one short of the 45 after which the body is removed, so the clip can
    // still be read.
    logicStep(29);
    EXPECT_FALSE(e->isDestory);
    EXPECT_NEAR(clips.time(), 44.0f / 30.0f, 1e-4f) << "the clip lasts as long as the body";
}

TEST_F(EnemyTest, AtTheCastleItCostsLifeAtOnceAndIsPaidLikeAKillNextStep) {
    auto& row = addMonster(2002, 50, 30.0f); // a unit a step: the road takes four
    row.set_costlife(2);
    buildMap();
    tests::setLife(*level, 3);
    tests::setGold(*level, 0);
    const auto e = monster(2002);
    int steps = 0;
    // The limit of 20 keeps a monster that never arrives from hanging the test; the road needs far
    // fewer steps.
    while (!e->isDead && steps < 20) {
        logicStep();
        ++steps;
    }
    // The row costs 2 of the 3 lives, taken in the step of arrival.
    EXPECT_EQ(level->economy().life(), 1);
    // Unlike a kill, arrival leaves no body, while the payment still waits for the level's next
    // step.
    EXPECT_TRUE(e->isDestory) << "gone at once";
    EXPECT_EQ(level->economy().gold(), 0) << "not yet paid";
    EXPECT_EQ(effects().count(), 0u) << "no coin";
    logicStep();
    EXPECT_EQ(level->economy().gold(), 6);
    EXPECT_TRUE(level->GetEnemies().empty());
    // Taking 2 from the 1 life left must stop at 0.
    level->MinusLife(2);
    EXPECT_EQ(level->economy().life(), 0) << "not below 0";
}

TEST_F(EnemyTest, ABlockingSoldierIsWalkedToFacedAndAttacked) {
    buildMap();
    const auto e = monster();
    const auto soldier = unit<FakeSoldier>("soldier", e->transform().position() + engine::Vector3{-1, 0, 0});
    soldier->maxHp = 100;
    soldier->setHp(100);
    soldier->bodySize = 0.125f;
    level->AddSolider(soldier);
    frame();
    // Blocking gives the monster its opponent but no attack yet: it keeps the walking state until
    // the soldier is within reach.
    e->Block(soldier);
    EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Walk) << "out of reach";
    // Runs until the state changes, with 60 steps as the limit; the check after the loop tells the
    // two ends apart.
    for (int i = 0; i < 60 && e->currentState() != data::GameConst::EntityState_Attack; ++i) {
        logicStep();
    }
    EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Attack);
    EXPECT_LT(e->transform().localScale().x, 0) << "facing the soldier on its left";
    logicStep(40);
    EXPECT_LT(soldier->hp(), 100);
    // Setting the flag is enough: the monster has to see for itself that its opponent is dead and
    // leave the attack.
    soldier->isDead = true;
    logicStep(3);
    EXPECT_EQ(e->currentState(), data::GameConst::EntityState_Walk) << "back on its road";
}

TEST_F(EnemyTest, ATapShowsTheMonstersInformation) {
    buildMap();
    const auto e = monster();
    // Stays empty if no event comes, which the ASSERT below turns into a clear failure.
    std::optional<battle::EntityInfoData> shown;
    library::EventCenter::addListener(
        data::GameLogicEventConst::showSelectEntityInfo,
        library::EventHandler::keyed(this, "info", [&](const std::string&, std::any& data) {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // foreign payload leaves the record empty.
            if (const auto* record = std::any_cast<battle::EntityInfoData>(&data)) {
                shown = *record;
            }
        }));
    engine::PointerEventData pointer;
    e->OnPointerClick(pointer);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, battle::EntityInfoData::type_enemy);
    EXPECT_EQ(shown->id, kMonsterRow);
    EXPECT_EQ(shown->hp, "60/60");
    EXPECT_EQ(shown->atk, "4-6");
    EXPECT_EQ(shown->atkSpeed, "30");
    // Shown by the second with two decimals, not as the small distance moved in a step.
    EXPECT_EQ(shown->speed, "1.50");
    EXPECT_EQ(shown->life, "1");
    EXPECT_TRUE(shown->atkRange.empty());
}

TEST_F(EnemyTest, ADodgedBlowShowsTheDodgeMark) {
    buildMap();
    const auto e = monster();
    // A physical hit of 0 counts as dodged, and its mark is the one effect in the count.
    e->SetDamage(0, data::GameConst::P_DAMAGE, 0);
    EXPECT_EQ(effects().count(), 1u);
    // One step short of the mark's full time, so the next step alone decides when it goes.
    logicStep(EffectLifeOver::kDodgeMarkFrames - 1);
    EXPECT_EQ(effects().count(), 1u) << "the mark stands for thirty steps";
    logicStep(1);
    EXPECT_EQ(effects().count(), 0u) << "and then goes back to the pool";
}

} // namespace
} // namespace battle
