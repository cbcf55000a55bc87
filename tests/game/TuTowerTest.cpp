/*
 * Checks how a barracks raises and replaces its squad of three. A counter in the tower drives the
 * sending: the first squad comes on step 3, and later checks follow every kSendSteps steps and
 * fill the gaps left by dead or removed soldiers. New soldiers appear around the rally point. The
 * tests advance the level step by step, so their step counts must match that rhythm, and they also
 * cover moving the rally point, selling and upgrading.
 */
#include "battle/towers/TuTower.h"

#include "battle/skills/SkillSlot.h"
#include "battle/soldiers/SoldierMoFaShi.h"
#include "battle/soldiers/SoldierShengJianShi.h"
#include "battle/soldiers/SoldierYeManRen.h"
#include "battle/soldiers/SoldierZhanShi.h"
#include "battle/towers/BarbarianTower.h"
#include "battle/towers/MagicianTower.h"
#include "battle/towers/PaladinTower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/towers/TowerTrade.h"
#include "data/GameConst.h"
#include "data/GameLogicEventConst.h"
#include "library/events/EventCenter.h"
#include "tests/game/BarracksFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace battle {
namespace {

// A barracks whose A-to-B bonus holds once a second tower stands, as the element transport will
// give it: its interval shrinks by a tenth when the count changes.
class ShortenedBarracks final : public TuTower {
public:
    int counter() const { return _attackIntervalCounter; }

protected:
    // The level is held weakly, so without one there is no bonus.
    bool checkAToBAddition() override {
        const auto lvl = currentLevel.lock();
        return lvl && lvl->GetTowers().size() >= 2;
    }
};

class TuTowerTest : public BarracksFixture {
protected:
    // Tests a square on the ground, not a circle, and ignores the height.
    static bool within(engine::Vector3 p, engine::Vector3 centre, float half) {
        return std::fabs(p.x - centre.x) <= half && std::fabs(p.z - centre.z) <= half;
    }
    // Death by damage leaves the soldier listed as dead until the next check, unlike DestroySelf,
    // which takes it out of the level.
    static void kill(Soldier& s) { s.SetDamage(1e9, data::GameConst::Holy_DAMAGE, 0); }
};

TEST_F(TuTowerTest, TheFirstSquadOfThreeComesOnTheThirdStepAtTheRallyPoint) {
    buildMap();
    const auto tower = barracks();
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->soldierPath, "assets/gamelogic/res/prefab/soldier/zhanshi.prefab");
    EXPECT_EQ(tower->skills->skills().size(), 0u) << "a barracks has no skills";
    step(2);
    EXPECT_TRUE(level->GetSoldiers().empty());
    step();
    ASSERT_EQ(tower->Soldiers.size(), 3u);
    EXPECT_EQ(tests::listed(level->GetSoldiers()).size(), 3u);
    for (const auto& s : livingSquad(*tower)) {
        EXPECT_TRUE(std::dynamic_pointer_cast<SoldierZhanShi>(s));
        EXPECT_EQ(s->id, 1004);
        EXPECT_TRUE(within(s->transform().position(), tower->rallyPoint, 0.25f + 1e-6f));
    }
    EXPECT_EQ(tower->currentState(), data::GameConst::EntityState_Attack) << "it never leaves it";
}

TEST_F(TuTowerTest, EachRowOfTheLineSendsItsOwnSoldier) {
    buildMap();
    struct Case {
        int id;
        const std::type_info* kind;
        const char* file;
        int soldierId;
    };
    const Case cases[] = {
        {kBarracks, &typeid(TuTower), "zhanshi.prefab", 1004},
        {kBarracks2, &typeid(TuTower), "zhanshi.prefab", 1004},
        {kBarbarian, &typeid(BarbarianTower), "yemanren.prefab", 1005},
        {kPaladin, &typeid(PaladinTower), "shengjianshi.prefab", 1006},
        {kMage, &typeid(MagicianTower), "mofashi.prefab", 1007},
    };
    float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto tower = barracks(c.id, {x, 0, 1.5f});
        x += 1.5f;
        ASSERT_TRUE(tower);
        // typeid on a reference to the base gives the exact dynamic type, so a BarbarianTower
        // would not pass for a plain TuTower as it would with a cast.
        const Tower& made = *tower;
        EXPECT_EQ(typeid(made), *c.kind);
        EXPECT_EQ(tower->soldierPath, TuTower::kSoldierFolder + c.file);
        step(3);
        const auto squad = livingSquad(*tower);
        ASSERT_EQ(squad.size(), 3u);
        EXPECT_EQ(squad.front()->id, c.soldierId);
        // Clears the tower away before the next case; the next one counts its three steps from its
        // own start.
        tower->DestroySelf();
    }
}

TEST_F(TuTowerTest, OnlyTheFallenAreReplacedAndOnlyAtTheNextCheck) {
    buildMap();
    const auto tower = barracks();
    step(3);
    ASSERT_EQ(livingSquad(*tower).size(), 3u);
    // A full squad at the next check sends nobody.
    step(kSendSteps);
    EXPECT_EQ(tests::listed(level->GetSoldiers()).size(), 3u);
    const auto fallen = livingSquad(*tower).front();
    kill(*fallen);
    step();
    EXPECT_EQ(tower->Soldiers.size(), 3u) << "the dead stay listed until the check";
    // The check comes every kSendSteps steps after the first one at step 3.
    while ((steps - 3) % kSendSteps != kSendSteps - 1) {
        step();
        EXPECT_EQ(livingSquad(*tower).size(), 2u) << "step " << steps;
    }
    step();
    const auto squad = livingSquad(*tower);
    ASSERT_EQ(squad.size(), 3u);
    EXPECT_EQ(tower->Soldiers.size(), 3u);
    EXPECT_TRUE(std::none_of(squad.begin(), squad.end(), [&](const auto& s) { return s == fallen; }));
}

// Covers a soldier that vanishes without dying. From step 3, kSendSteps more steps land exactly on
// the next check.
TEST_F(TuTowerTest, ASoldierTakenOutOfTheLevelIsReplacedAtTheCheck) {
    buildMap();
    const auto tower = barracks();
    step(3);
    const auto gone = livingSquad(*tower).front();
    gone->DestroySelf();
    step(kSendSteps);
    const auto squad = livingSquad(*tower);
    EXPECT_EQ(squad.size(), 3u);
    EXPECT_EQ(tests::listed(level->GetSoldiers()).size(), 3u);
    EXPECT_TRUE(std::find(squad.begin(), squad.end(), gone) == squad.end());
}

// A recomputation that shortens the interval below the counter must not stop the sending.
TEST_F(TuTowerTest, AnIntervalShortenedMidCycleBySecondTowerKeepsTheSquadsComing) {
    buildMap();
    // Recomputes the bonus of the listed towers whenever their number changes, so adding the
    // second barracks shortens the first one's interval.
    library::EventCenter::addListener(
        data::GameLogicEventConst::towerNum_change,
        library::EventHandler::keyed(this, "transport", [this](const std::string&, std::any&) {
            for (const auto& t : level->GetTowers()) {
                t->updateWuXingCombination();
            }
        }));
    const auto tower = unit<ShortenedBarracks>("tower", {0, 0, 1.5f});
    tower->id = kBarracks;
    level->AddTower(tower);
    // The counter starts at the second step: the check at 2, the return at 30.
    step(29);
    // The counter runs one behind the steps: 28 after step 29. The second tower then cuts the
    // interval to 27, which the counter has already passed, so a reset that waited for equality
    // would never come. Two steps after the reset the counter is at 2 again and a squad is sent.
    ASSERT_EQ(tower->counter(), 28);
    ASSERT_EQ(livingSquad(*tower).size(), 3u);
    barracks(kBarracks2, {3, 0, 1.5f});
    EXPECT_EQ(static_cast<int>(tower->attackInterval), 27) << "a tenth off";
    for (const auto& s : livingSquad(*tower)) {
        kill(*s);
    }
    step(1);
    EXPECT_EQ(tower->counter(), 0) << "back to the start past the shortened interval";
    step(2);
    EXPECT_EQ(livingSquad(*tower).size(), 3u);
}

TEST_F(TuTowerTest, AMovedRallyPointTeleportsTheLivingAndReceivesTheNextSquad) {
    buildMap();
    const auto tower = barracks();
    step(3);
    auto squad = livingSquad(*tower);
    const auto fallen = squad.back();
    kill(*fallen);
    const engine::Vector3 deadAt = fallen->transform().position();
    tower->rallyPoint = {1.5f, 0, 0.5f};
    // Assigning the point is followed by this call, which moves the living at once: their places
    // are checked without a step in between.
    tower->RallPointChange();
    for (const auto& s : livingSquad(*tower)) {
        EXPECT_TRUE(within(s->transform().position(), tower->rallyPoint, 0.25f + 1e-6f));
    }
    EXPECT_EQ(fallen->transform().position(), deadAt) << "the dead stay where they fell";
    step(kSendSteps);
    for (const auto& s : livingSquad(*tower)) {
        EXPECT_TRUE(within(s->transform().position(), tower->rallyPoint, 0.25f + 1e-6f));
    }
}

// One soldier is dead before the sale and two are alive. The tower's own list empties at once, the
// level's list at the next step. The dead one may still be waiting among the dying, so the last
// loop looks for a living one, squad[1].
TEST_F(TuTowerTest, SellingTheTowerTakesItsSquadAwayAtOnce) {
    buildMap();
    const auto tower = barracks();
    tower->paidGold = 80;
    step(3);
    const auto squad = livingSquad(*tower);
    ASSERT_EQ(squad.size(), 3u);
    kill(*squad.front());
    ASSERT_TRUE(TowerTrade::sell(tower));
    for (const auto& s : squad) {
        EXPECT_TRUE(s->isDestory || s->isDead);
    }
    EXPECT_TRUE(squad[1]->isDestory) << "the living vanish in the same moment";
    EXPECT_TRUE(tower->Soldiers.empty());
    step();
    EXPECT_TRUE(level->GetSoldiers().empty());
    for (const auto& dying : level->units().dying()) {
        EXPECT_NE(dying, squad[1]) << "a destroyed soldier leaves no body to wait for";
    }
}

// The old squad is destroyed with its tower, not handed over. The new tower starts its own count,
// so its soldiers come after three steps, and it takes the rally point from the old tower's field
// as it stood at the purchase.
TEST_F(TuTowerTest, AnUpgradedBarracksStartsEmptyAndSendsAtTheInheritedRallyPoint) {
    buildMap();
    const auto tower = barracks();
    step(3);
    const auto squad = livingSquad(*tower);
    tower->rallyPoint = {-1, 0, 0};
    tests::setGold(*level, 1000);
    const auto upgraded =
        TowerTrade::buy(level, data::GameGlobalData::pbData()->GetTowerConfig(kBarbarian), tower);
    ASSERT_TRUE(upgraded);
    const auto hall = std::dynamic_pointer_cast<BarbarianTower>(upgraded);
    ASSERT_TRUE(hall);
    for (const auto& s : squad) {
        EXPECT_TRUE(s->isDestory);
    }
    EXPECT_EQ(hall->soldierPath, "assets/gamelogic/res/prefab/soldier/yemanren.prefab");
    EXPECT_EQ(ground(hall->rallyPoint), (engine::Vector3{-1, 0, 0}));
    step(3);
    const auto barbarians = livingSquad(*hall);
    ASSERT_EQ(barbarians.size(), 3u);
    for (const auto& s : barbarians) {
        EXPECT_EQ(s->id, 1005);
        EXPECT_TRUE(within(s->transform().position(), hall->rallyPoint, 0.25f + 1e-6f));
    }
}

} // namespace
} // namespace battle
