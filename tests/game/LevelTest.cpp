/*
 * Tests the battle level in three stages: how it walks and disposes of its units, how its step
 * releases waves and decides the result, and whether a whole fight repeats under the same seed.
 * The first two stages use fake units that write their names into a journal when ticked, so the
 * order of a step can be read back. Their tests set the state up and then advance logic steps by
 * hand. The fight uses units made from templates and runs through the game controller's own frame
 * update.
 */
#include "flow/Level.h"

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/units/HpMpBar.h"
#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/GameConst.h"
#include "data/GameLogicEventConst.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/ObjectTemplate.h"
#include "flow/level/Wave.h"
#include "library/events/EventCenter.h"
#include "tests/game/BattleFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace battle {
namespace {

using data::GameConst;

// A monster that pays 5 gold and whose death handling takes three steps.
class SlowDyingEnemy final : public FakeEnemy {
public:
    int getDeadGold() override { return 5; }
    // Counts its own calls: the first two return false and the third returns true, so the monster
    // stays among the dying for three steps.
    bool DeadHandler() override { return ++deadSteps >= 3; }
    // Counted so that a test can tell a single destruction from a repeated one.
    void DestroySelf() override {
        ++destroys;
        FakeEnemy::DestroySelf();
    }
    int deadSteps = 0;
    int destroys = 0;
};

// A soldier whose body needs no time: its death handling is done at its first call.
class QuickDyingSoldier final : public FakeSoldier {
public:
    bool DeadHandler() override { return true; }
};

// The nearest live unit of `units` to `from`; the earlier of equals.
template <class List>
std::shared_ptr<GameEntity> nearestLive(const List& units, const GameEntity& from) {
    // Stays empty when no unit is live, which callers take as having no target.
    std::shared_ptr<GameEntity> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& unit : units) {
        if (!isLive(unit)) {
            continue;
        }
        const float d = engine::Vector3::Distance(unit->transform().position(), from.transform().position());
        // The strict comparison keeps the earlier of two equally near units, so the choice depends
        // only on list order and the fight stays repeatable.
        if (d < bestDistance) {
            best = unit;
            bestDistance = d;
        }
    }
    return best;
}

// A side of the seeded fight: seeks the nearest live unit of the level's list `Opponents` and
// shows its health on a bar from the game's template.
template <class Kind, auto Opponents>
class Fighter final : public Kind {
public:
    std::shared_ptr<GameEntity> FindTarget() override {
        // Opponents is a pointer to a member function of Level, applied to the unit's current
        // level: a soldier is given the list of enemies, a monster the list of soldiers. The base
        // class depends on the template parameter, hence the explicit this.
        return nearestLive(((*this->GameEntity::level()).*Opponents)(), *this);
    }
    void Init() override {
        // The bar exists only from here on, which is why updateHp checks for it first.
        bar = HpMpBar::create(this->transform());
        this->SetIdel();
    }
    void updateHp() override {
        if (bar) {
            // The share of health left, between 0 and 1: 55 of 220 hit points gives 0.25.
            bar->updateHp(static_cast<float>(this->hp() / this->maxHp));
        }
    }
    std::shared_ptr<HpMpBar> bar;
};
using FightSoldier = Fighter<Soldier, &flow::Level::GetEnemies>;
using FightMonster = Fighter<Enemy, &flow::Level::GetSoldiers>;

// Pumps the game controller once a rendered frame, as the start-up object does.
class ControllerPump final : public engine::Component {
protected:
    void update() override {
        flow::GameControl::saveDataFrame = 0; // no periodic save: the controller was not started
        flow::GameControl::OnFrameUpdate();
    }
};

// Calls `afterStep` after each of its logic steps.
class TracedLevel final : public flow::Level {
public:
    void OnFrameUpdate() override {
        Level::OnFrameUpdate();
        if (afterStep) {
            afterStep();
        }
    }
    // Runs after the level has finished its step, so it sees the hit points and states that the
    // step left behind. It may be empty.
    std::function<void()> afterStep;
};

// These two paths are both the keys under which the fight's bundle stores the templates and the
// names by which the prefabs are loaded, so they must match exactly.
const std::string kSoldierPath = "assets/gamelogic/res/prefab/soldier/fighter.prefab";
const std::string kMonsterPath = "assets/gamelogic/res/prefab/monster/fighter.prefab";

// A soldier of clips (its attack clip raises its own hit reaction) and a monster of animator
// states; both dodge, and their rolls span a band, so the seed decides the fight.
const char* kSoldierTemplate = R"({
  "name": "soldier",
  "components": [
    {"type": "Unit2DAnimation"},
    {"type": "FightSoldier", "id": 1, "WuXingID": 2, "attackInterval": 20, "attackTime": 6,
     "attackDodgeTime": 3, "attackRange": 0.6, "bodySize": 0.2, "maxHp": 220, "minAttack": 8,
     "maxAttack": 16, "dodge": 25, "defense": 10, "speed": 0.05, "HitPos": "body"}
  ],
  "children": [
    {"name": "body", "components": [
      {"type": "ClipPlayer", "play": "idle", "clips": [
        {"name": "idle", "duration": 1},
        {"name": "walk", "duration": 0.8},
        {"name": "attack", "duration": 0.6, "events": [{"time": 0.3, "name": "setIsHit"}]},
        {"name": "hit", "duration": 0.2},
        {"name": "die", "duration": 1}
      ]}
    ]}
  ]
})";
// The component type FightMonster, like FightSoldier above, is found by the name that
// LevelFightTest registers in SetUp; renaming one side alone would leave the prefab without its
// unit. The two sides differ in intervals, ranges and health, so the fight is not symmetrical.
const char* kMonsterTemplate = R"({
  "name": "monster",
  "components": [
    {"type": "Animator", "states": [
      {"name": "idle", "length": 1, "loop": true},
      {"name": "walk", "length": 0.8, "loop": true},
      {"name": "attack", "length": 0.9, "behaviours": ["AttackBehaviour"]}
    ]},
    {"type": "UnitAnimation"},
    {"type": "FightMonster", "id": 2, "WuXingID": 1, "attackInterval": 27, "attackTime": 9,
     "attackRange": 0.5, "bodySize": 0.3, "maxHp": 260, "minAttack": 6, "maxAttack": 18, "dodge": 15,
     "defense": 20, "speed": 0.04}
  ]
})";

class LevelTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        frame();
    }

    // Fakes that are given this pointer add their name at each tick, so both the order and the
    // number of ticks can be checked.
    std::vector<std::string> journal;
};

TEST_F(LevelTest, AStepTicksTowersSoldiersTheHeroThenMonstersEachFromTheLast) {
    // Returns the same unit, so that it can be named and registered in one expression.
    const auto named = [&](auto made, const std::string& name) {
        made->journal = &journal;
        made->journalName = name;
        return made;
    };
    level->AddTower(named(unit<FakeTower>("t1"), "tower 1"));
    level->AddTower(named(unit<FakeTower>("t2"), "tower 2"));
    level->AddSolider(named(unit<FakeSoldier>("s1"), "soldier 1"));
    level->AddSolider(named(unit<FakeSoldier>("s2"), "soldier 2"));
    level->units().setHero(named(unit<FakeHero>("h"), "hero"));
    level->AddEnemy(named(unit<FakeEnemy>("m1"), "monster 1"));
    level->AddEnemy(named(unit<FakeEnemy>("m2"), "monster 2"));
    frame();
    logicStep();
    // Each list is walked from its end, so the unit added last is ticked first. The kinds still
    // follow one another in a fixed order.
    EXPECT_EQ(journal, (std::vector<std::string>{"tower 2", "tower 1", "soldier 2", "soldier 1", "hero",
                                                 "monster 2", "monster 1"}));
    tests::setLife(*level, 0);
    logicStep();
    ASSERT_TRUE(level->isFinish());
    // The step that finds no life left still ticks the units once, so the journal is emptied only
    // after it.
    journal.clear();
    logicStep();
    EXPECT_TRUE(journal.empty()) << "a finished battle does not step";
}

TEST_F(LevelTest, DeadUnitsLeaveTheirListsAndMonstersPayOnce) {
    int towerChanges = 0;
    int goldChanges = 0;
    library::EventCenter::addListener(
        data::GameLogicEventConst::towerNum_change,
        library::EventHandler::keyed(this, "towers", [&](const std::string&, std::any&) { ++towerChanges; }));
    library::EventCenter::addListener(
        data::GameLogicEventConst::gold_change,
        library::EventHandler::keyed(this, "gold", [&](const std::string&, std::any&) { ++goldChanges; }));
    auto tower = unit<FakeTower>("tower");
    level->AddTower(tower);
    auto soldier = unit<QuickDyingSoldier>("soldier");
    level->AddSolider(soldier);
    auto monster = unit<SlowDyingEnemy>("monster");
    level->AddEnemy(monster);
    frame();
    // Adding the tower announced one change; its removal below makes the second.
    EXPECT_EQ(towerChanges, 1);
    // The flag is set directly, so that taking the units out of their lists is left entirely to
    // the step.
    tower->isDead = true;
    soldier->isDead = true;
    monster->isDead = true;
    logicStep();
    EXPECT_TRUE(level->GetTowers().empty());
    EXPECT_EQ(towerChanges, 2);
    EXPECT_TRUE(level->GetSoldiers().empty());
    EXPECT_TRUE(level->GetEnemies().empty());
    // The gold is paid when the monster leaves the list, two steps before its death handling ends.
    EXPECT_EQ(level->economy().gold(), 5);
    EXPECT_EQ(goldChanges, 1);
    // The soldier's death handling is done at once; the monster's takes three steps.
    EXPECT_EQ(tests::listed(level->units().dying()), (std::vector<std::shared_ptr<GameEntity>>{monster}));
    // The first step made one call to the death handling; two more bring the count to three and
    // end it.
    logicStep(2);
    EXPECT_TRUE(level->units().dying().empty());
    EXPECT_EQ(monster->deadSteps, 3);
    // Still 5: neither the later death steps nor the end of the handling pays again.
    EXPECT_EQ(level->economy().gold(), 5);
}

TEST_F(LevelTest, UnitsAddedDuringTheWalkAreTickedByTheListsStillToCome) {
    auto tower = unit<FakeTower>("tower");
    level->AddTower(tower);
    auto parent = unit<FakeEnemy>("parent");
    level->AddEnemy(parent);
    frame();
    // Monsters look for opponents while they walk.
    parent->SetWalk();
    std::shared_ptr<FakeSoldier> summoned;
    std::shared_ptr<FakeEnemy> spawned;
    tower->finder = [&]() -> std::shared_ptr<GameEntity> {
        // The finder may be asked more than once, so it makes its unit only the first time.
        if (!summoned) {
            summoned = unit<FakeSoldier>("summoned");
            level->AddSolider(summoned);
            summoned->journal = &journal;
        }
        return nullptr;
    };
    parent->finder = [&]() -> std::shared_ptr<GameEntity> {
        if (!spawned) {
            spawned = unit<FakeEnemy>("spawned");
            level->AddEnemy(spawned);
            spawned->journal = &journal;
        }
        return nullptr;
    };
    // Reads a tick from the unit's height, which is 0.5 once a unit made at the default place has
    // been walked.
    const auto ticked = [](const GameEntity& u) {
        return u.transform().position().y == 0.5f;
    };
    // Towers come first, so a soldier they add is in its list before that list is walked. The
    // spawned monster is appended behind its parent, at index 1, while the walk is already at
    // index 0 and moving down, so it waits for the next step.
    logicStep();
    EXPECT_TRUE(ticked(*summoned)) << "soldiers are walked after the towers";
    EXPECT_FALSE(ticked(*spawned)) << "the monster list is walked from its end";
}

TEST_F(LevelTest, AUnitMadeDuringALogicStepIsSetUpWhenItJoinsWhateverTheStepsOfTheFrame) {
    // Logic steps run from the controller here and not by hand, because the case needs two of them
    // inside one rendered frame.
    engine::GameObject::create("pump")->addComponent<ControllerPump>();
    auto tower = unit<FakeTower>("tower");
    level->AddTower(tower);
    frame();
    flow::GameControl::UnPause();
    std::shared_ptr<FakeEnemy> spawned;
    std::vector<int> statesSeen;
    tower->finder = [&]() -> std::shared_ptr<GameEntity> {
        // The first step makes the monster and the second records its state, so exactly one state
        // is expected.
        if (spawned) {
            statesSeen.push_back(spawned->currentState());
        } else {
            spawned = unit<FakeEnemy>("spawned", {0, 0, 5.4f});
            level->AddEnemy(spawned);
        }
        return nullptr;
    };
    // A time of 2.5 frames holds two whole logic steps. No start pass of the engine comes between
    // them, so the level itself must have set the monster up when it joined.
    loop.frame(2.5f * kFrame); // two logic steps in one rendered frame
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->inits, 1);
    EXPECT_EQ(statesSeen, std::vector<int>{GameConst::EntityState_Walk})
        << "set up as it joined, it was walked in the step that made it";
    EXPECT_FLOAT_EQ(spawned->transform().position().y, 0.0f) << "its depth was set";
    loop.frame(kFrame);
    EXPECT_EQ(spawned->inits, 1) << "the frame's own start pass does not set it up again";
}

TEST_F(LevelTest, DisposeDestroysEveryUnitAndReleasesEveryEffect) {
    auto tower = unit<FakeTower>("tower");
    level->AddTower(tower);
    auto soldier = unit<FakeSoldier>("soldier");
    level->AddSolider(soldier);
    level->units().setHero(unit<FakeHero>("hero"));
    auto monster = unit<SlowDyingEnemy>("monster");
    level->AddEnemy(monster);
    auto dying = unit<SlowDyingEnemy>("dying");
    level->AddEnemy(dying);
    // One step moves this monster to the dying list with one of its three death steps done, so it
    // is still pending when the level goes.
    dying->isDead = true;
    logicStep();
    // Effects are made from this small inline template, so the test needs no effect asset.
    library::EffectPool::setTemplateSource([](const std::string& path) {
        return engine::ObjectTemplate::parse(R"({"name": "mark", "components": [{"type": "BaseEffect"}]})",
                                             path)
            ->instantiate(nullptr);
    });
    auto mark = EffectLauncher::take<BaseEffect>("assets/gamelogic/res/prefab/effect/mark.prefab", {});
    EffectLauncher::launch(mark, level->battle());
    // Dispose is not called by the test: destroying the level's object has to lead to it.
    engine::GameObject::destroy(level->gameObjectPtr());
    frame();
    EXPECT_TRUE(level->GetTowers().empty() && level->GetSoldiers().empty() && level->GetEnemies().empty());
    EXPECT_TRUE(level->units().dying().empty());
    for (const auto& u : std::vector<std::shared_ptr<GameEntity>>{tower, soldier, monster, dying}) {
        EXPECT_TRUE(u->isDestory) << u->gameObject().name();
    }
    // Exactly once, although destroying the object and emptying the lists could both reach the
    // unit.
    EXPECT_EQ(monster->destroys, 1);
    EXPECT_EQ(dying->destroys, 1) << "the pending dead are destroyed too";
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_FALSE(mark->isRun);
}

TEST_F(LevelTest, AnyTickMayRemoveAnyUnitAndEveryOtherIsTickedOnce) {
    using Towers = std::vector<std::shared_ptr<FakeTower>>;
    using Monsters = std::vector<std::shared_ptr<FakeEnemy>>;
    // Tower t1 acts in the middle of the walk, so each case has a unit that was already ticked,
    // the acting one and units still to come.
    struct Case {
        const char* name;
        // What the tick of tower t1 does; towers are walked t2, t1, t0, then monsters m2, m1, m0.
        std::function<void(Towers&, Monsters&)> act;
        // The journal of the step in which t1 acts. A unit killed before its turn is absent; one
        // killed after its turn is still present.
        std::vector<std::string> ticked;
        // Counted after one further step, because a unit that dies behind the walk leaves its list
        // only then.
        std::size_t towersLeft;
    };
    // Take the case that kills everything else: t2 was ticked already and t1 is acting, so both
    // are in the journal, while t0 and all three monsters die before their turn. Only t1 is left.
    const Case cases[] = {
        {"kills a tower ticked before it",
         [](Towers& t, Monsters&) { t[2]->SetDead(); },
         {"t2", "t1", "t0", "m2", "m1", "m0"},
         2},
        {"kills the tower after it",
         [](Towers& t, Monsters&) { t[0]->SetDead(); },
         {"t2", "t1", "m2", "m1", "m0"},
         2},
        {"takes the tower after it out of the level",
         [this](Towers& t, Monsters&) { level->RemoveTower(t[0]); },
         {"t2", "t1", "m2", "m1", "m0"},
         2},
        {"destroys itself",
         [](Towers& t, Monsters&) { t[1]->DestroySelf(); },
         {"t2", "t1", "t0", "m2", "m1", "m0"},
         2},
        {"kills a monster", [](Towers&, Monsters& m) { m[1]->SetDead(); }, {"t2", "t1", "t0", "m2", "m0"}, 3},
        {"kills everything else",
         [](Towers& t, Monsters& m) {
             t[0]->SetDead();
             t[2]->SetDead();
             for (const auto& monster : m) {
                 monster->SetDead();
             }
         },
         {"t2", "t1"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Towers towers;
        Monsters monsters;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            towers.push_back(unit<FakeTower>("t" + n));
            towers.back()->journal = &journal;
            towers.back()->journalName = "t" + n;
            // All three towers share one id, so a single query of the tower tree must return the
            // same towers as the level's list.
            towers.back()->id = 10011;
            level->AddTower(towers.back());
            monsters.push_back(unit<SlowDyingEnemy>("m" + n));
            monsters.back()->journal = &journal;
            monsters.back()->journalName = "m" + n;
            level->AddEnemy(monsters.back());
        }
        // Runs during the tick of t1 and returns no target, so the case's action is the only thing
        // the search does.
        towers[1]->finder = [&]() -> std::shared_ptr<GameEntity> {
            c.act(towers, monsters);
            return nullptr;
        };
        journal.clear();
        logicStep();
        EXPECT_EQ(journal, c.ticked);
        // Without this the second step would run the action again. It also drops the references to
        // vectors that last only for this round.
        towers[1]->finder = nullptr;
        logicStep();
        const auto living = [](const auto& units) {
            return static_cast<std::size_t>(
                std::count_if(units.begin(), units.end(), [](const auto& u) { return isLive(u); }));
        };
        // The fakes' own flags give the expected number, so it holds whichever monsters the case
        // killed.
        EXPECT_EQ(level->GetEnemies().size(), living(monsters)) << "the dead left in the next step";
        EXPECT_EQ(level->GetTowers().size(), c.towersLeft);
        EXPECT_EQ(level->tTree().getTowers(1, 1), tests::listed(level->GetTowers())) << "filed as listed";
        // Empties the level while keeping it, so the next case starts with no units in the same
        // battle.
        level->units().dispose();
    }
}

TEST_F(LevelTest, AUnitRegisteredTwiceIsListedAndTickedOnce) {
    auto monster = unit<FakeEnemy>("monster");
    monster->journal = &journal;
    monster->journalName = "monster";
    EXPECT_TRUE(level->AddEnemy(monster));
    // The capture starts after the first registration, so the message can only come from the
    // second.
    tests::LogCapture log;
    EXPECT_FALSE(level->AddEnemy(monster));
    EXPECT_TRUE(log.contains("is registered already"));
    auto tower = unit<FakeTower>("tower");
    level->AddTower(tower);
    EXPECT_FALSE(level->AddTower(tower));
    EXPECT_EQ(level->GetEnemies().size(), 1u);
    EXPECT_EQ(level->GetTowers().size(), 1u);
    journal.clear();
    logicStep();
    // A second entry in the list would show here as a second tick.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "monster"), 1);
    monster->SetDead();
    // The first step takes the monster out and the second walks the list without it, which would
    // go wrong if a duplicate had been left behind.
    logicStep(2);
    EXPECT_TRUE(level->GetEnemies().empty()) << "it leaves once, and the walk stays in its list";
}

TEST_F(LevelTest, LeavingDestroysAMonsterKilledAfterTheLastStepAndReleasesOnlyItsOwnEffects) {
    library::EffectPool::setTemplateSource([](const std::string& path) {
        return engine::ObjectTemplate::parse(R"({"name": "mark", "components": [{"type": "BaseEffect"}]})",
                                             path)
            ->instantiate(nullptr);
    });
    const std::string path = "assets/gamelogic/res/prefab/effect/mark.prefab";
    // The next battle is built before the old one's object goes.
    auto next = engine::GameObject::create("next level")->addComponent<flow::Level>();
    // Gives the new level a battle of its own, so that two battles hold effects at the same time.
    build(*next);
    // Both effects come from the same path, so the release has to go by the battle they were
    // launched in and not by their kind.
    auto theirs = EffectLauncher::take<BaseEffect>(path, {});
    EffectLauncher::launch(theirs, next->battle());
    auto ours = EffectLauncher::take<BaseEffect>(path, {});
    EffectLauncher::launch(ours, level->battle());
    auto monster = unit<FakeEnemy>("monster");
    level->AddEnemy(monster);
    // A shot still in flight kills it after the last step of the battle.
    monster->SetDead();
    // Called directly, with no step after the death: the monster is still in the list of monsters
    // and has not reached the dying, and it must be destroyed from there.
    level->Dispose();
    EXPECT_TRUE(monster->isDestory) << "not left drawn and tappable on the field";
    EXPECT_FALSE(monster->alive());
    EXPECT_FALSE(ours->isRun);
    EXPECT_EQ(next->battle().effects().count(), 1u);
    EXPECT_TRUE(theirs->isRun) << "the next battle's effects run on";
    // A repeat does happen, since destroying the level's object disposes of it too. It must not
    // touch effects that belong to another battle.
    level->Dispose();
    EXPECT_EQ(next->battle().effects().count(), 1u) << "a second dispose does nothing";
}

TEST_F(LevelTest, LifeFloorsAtZeroAndEachLossIsAnnounced) {
    int announced = 0;
    library::EventCenter::addListener(
        data::GameLogicEventConst::life_change,
        library::EventHandler::keyed(this, "life", [&](const std::string&, std::any&) { ++announced; }));
    tests::setLife(*level, 3);
    // Life goes from 3 to 1 and then to 0, not to -1. The second loss is announced even though
    // only part of it could be taken. Setting the life directly announces nothing.
    level->MinusLife(2);
    level->MinusLife(2);
    EXPECT_EQ(level->economy().life(), 0);
    EXPECT_EQ(announced, 2);
}

// The battle step of a level built from a map of bare waves: releases, the start gate, the end.
class LevelStepTest : public BattleFixture {
protected:
    // The id used for the added map's key, for its own id field and for the level, which have to
    // agree for the level to find its waves.
    static constexpr int kMap = 8;

    void SetUp() override {
        BattleFixture::SetUp();
        library::EventCenter::addListener(
            data::GameLogicEventConst::waveChange,
            library::EventHandler::keyed(this, "waves",
                                         [this](const std::string&, std::any&) { ++waveChanges; }));
    }
    // A level of map kMap with waves of these delays, each of one group of `groups` monsters of
    // a row the table lacks (so nothing is made), and `life`.
    void build(std::vector<int> delays, int life = 20, int groups = 0) {
        // The map is added to the table before start, so that the started game already knows it.
        auto* entry = maps.add_data();
        entry->set_key(kMap);
        auto& map = *entry->mutable_value();
        map.set_id(kMap);
        map.set_life(life);
        for (const int delay : delays) {
            auto& wave = *map.mutable_waves()->add_data();
            wave.set_delay(delay);
            for (int g = 0; g < groups; ++g) {
                wave.add_monsters()->set_monsterid(404);
            }
        }
        start();
        level = engine::GameObject::create("level")->addComponent<flow::Level>();
        // The id must be set before Init, which builds the waves from the map with that id.
        level->setId(kMap);
        level->Init();
        flow::GameControl::currentLevel = level;
    }
    // Steps until a release (at most `limit`); the release's step number, 0 for none. Counts the
    // steps that began with no active wave, and lets released waves run as the wave button does.
    int stepToRelease(int limit = 1000) {
        // A release is recognised by a change of the wave number, so waves that go out together
        // count as one.
        const int before = level->waves().currentWaveNum();
        for (int step = 1; step <= limit; ++step) {
            // Read before the step, because the step itself may release a wave or remove a
            // finished one.
            emptyStarts += level->getCurrentWave().empty() ? 1 : 0;
            logicStep();
            if (level->waves().currentWaveNum() != before) {
                // Without this signal the released waves would stay active and the field would
                // never become empty for the next count.
                level->waves().setStartNextWave();
                return step;
            }
        }
        return 0;
    }

    int waveChanges = 0;
    int emptyStarts = 0;
    std::vector<std::string> journal;
};

TEST_F(LevelStepTest, AWaveGoesOutOnTheStepAfterItsDelay) {
    struct Case {
        const char* name;
        int delay;
        int step;
    };
    // The delay counts whole steps before the release: a delay of 90 lets 90 steps pass and
    // releases in the next one.
    for (const Case& c : {Case{"delay 0: the first step", 0, 1}, Case{"delay 90: step 91", 90, 91}}) {
        SCOPED_TRACE(c.name);
        build({c.delay});
        EXPECT_EQ(stepToRelease(), c.step);
        EXPECT_EQ(level->waves().currentWaveNum(), 1);
        EXPECT_EQ(level->getCurrentWave().size(), 1u);
        EXPECT_TRUE(level->getCurrentWave().front()->isRunning);
        // The level goes first, then the data. The table is put back to the small maps because
        // build adds an entry under the same key every time.
        engine::GameObject::destroy(level->gameObjectPtr());
        frame();
        data::DataManager::reset();
        maps = data::ProgressFixture::smallMaps();
    }
}

TEST_F(LevelStepTest, WavesOfDelayZeroGoWithTheOneBeforeAndTheNextCountsFromAnEmptyField) {
    build({60, 0, 0, 120});
    // The two waves of delay 0 join the 60 before them and the 120 stands alone, so four
    // configured waves make two releases.
    EXPECT_EQ(level->waves().totalWaveNum(), 2);
    EXPECT_EQ(stepToRelease(), 61);
    EXPECT_EQ(level->getCurrentWave().size(), 3u);
    EXPECT_EQ(level->waves().currentWaveNum(), 1);
    EXPECT_EQ(waveChanges, 1) << "one release of three waves";
    // The 61 steps before the first release also began with an empty field and must not be part of
    // the second count.
    emptyStarts = 0;
    EXPECT_GT(stepToRelease(), 0);
    EXPECT_EQ(emptyStarts, 121) << "released in the 121st step that began with no active wave";
    EXPECT_EQ(level->waves().currentWaveNum(), 2);
    EXPECT_EQ(waveChanges, 2);
}

TEST_F(LevelStepTest, ReleasedWavesWaitForTheStartSignal) {
    build({0}, 20, 1);
    // Stepped by hand, because stepToRelease would give the start signal that this test has to
    // withhold.
    logicStep();
    ASSERT_EQ(level->getCurrentWave().size(), 1u);
    const auto wave = level->getCurrentWave().front();
    EXPECT_FALSE(level->waves().startNextWave());
    // Thirty steps would be ample for a running wave to start its only group.
    logicStep(30);
    EXPECT_EQ(wave->_currentIndex, 0) << "no group started while the wave may not run";
    tests::LogCapture log;
    level->waves().setStartNextWave();
    logicStep();
    // The index moves on although no monster could be made; otherwise a missing row would hold up
    // the wave for good.
    EXPECT_EQ(wave->_currentIndex, 1);
    EXPECT_EQ(log.count("monster 404 has no row"), 1u) << "the missing monster is skipped";
    logicStep(2);
    EXPECT_TRUE(level->getCurrentWave().empty()) << "its count advanced, so the wave finished and left";
}

TEST_F(LevelStepTest, TheBattleIsWonOnceEveryWaveIsOutAndNoMonsterIsLeft) {
    build({0});
    auto monster = unit<FakeEnemy>("monster");
    level->AddEnemy(monster);
    frame();
    tests::LogCapture log;
    // The only wave has delay 0 and no groups, so it is out after one step and the monster alone
    // keeps the battle open.
    stepToRelease();
    logicStep(10);
    EXPECT_FALSE(level->isFinish()) << "a monster is still on the field";
    monster->isDead = true;
    // The check for a win comes before the dead are removed, so this step still sees the monster
    // and only the next one finds the field empty.
    logicStep();
    EXPECT_TRUE(level->GetEnemies().empty());
    EXPECT_FALSE(level->isFinish()) << "the step that takes it out began with it";
    logicStep();
    EXPECT_TRUE(level->isFinish());
    EXPECT_EQ(log.count("you win!!!!!!!!!!!!!!"), 1u);
    logicStep(5);
    EXPECT_EQ(log.count("you win!!!!!!!!!!!!!!"), 1u) << "a finished battle does not step";
}

TEST_F(LevelStepTest, ALossEndsTheBattleOnceAndTheStepRunsOnOnce) {
    // No waves and no life: the conditions for a win and for a loss hold at the same time, and the
    // loss must take precedence.
    build({}, 0);
    auto soldier = unit<FakeSoldier>("soldier");
    soldier->journal = &journal;
    level->AddSolider(soldier);
    frame();
    tests::LogCapture log;
    logicStep();
    EXPECT_TRUE(level->isFinish());
    EXPECT_EQ(log.count("you lose!!!!!!!!!!!!"), 1u);
    EXPECT_FALSE(log.contains("you win")) << "no waves and no monsters: still only the loss";
    // The loss does not cut the step short: the soldier is still ticked in it, and not in the
    // three steps that follow.
    EXPECT_EQ(journal.size(), 1u) << "the units ticked once in the losing step";
    EXPECT_EQ(level->getStarNum(), 0);
    logicStep(3);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(LevelStepTest, StarsForTheLifeLeft) {
    build({90});
    // The values lie on both sides of each limit: 18 still earns three stars and 17 two, 5 earns
    // two and 4 one, and only 0 earns none. The map starts with 20 life.
    for (const auto& [life, stars] : {std::pair{20, 3}, {18, 3}, {17, 2}, {5, 2}, {4, 1}, {1, 1}, {0, 0}}) {
        SCOPED_TRACE(life);
        tests::setLife(*level, life);
        EXPECT_EQ(level->getStarNum(), stars);
    }
}

TEST_F(LevelStepTest, GoldIsDoubledWhileTheBoostRunsAndNeverFallsBelowZero) {
    build({90});
    // The boost ends at time 5000. The end itself no longer counts, so 7 gold becomes 14 at 4999
    // but stays 7 at 5000.
    data::GameGlobalData::SetStatusTime(data::BuffType::DoubleGoldDuration, 5000);
    struct Case {
        std::int64_t now;
        int added;
    };
    for (const Case c : {Case{4999, 14}, Case{5000, 7}}) {
        SCOPED_TRACE(c.now);
        flow::GameControl::ServerTime(c.now);
        tests::setGold(*level, 0);
        level->AddGold(7);
        EXPECT_EQ(level->economy().gold(), c.added);
    }
    int goldChanges = 0;
    library::EventCenter::addListener(
        data::GameLogicEventConst::gold_change,
        library::EventHandler::keyed(this, "gold", [&](const std::string&, std::any&) { ++goldChanges; }));
    // Having exactly the price is enough, so 30 passes and 31 does not. Taking 50 from 30 leaves
    // 0, not -20, and is announced once.
    tests::setGold(*level, 30);
    EXPECT_TRUE(level->hasGold(30));
    EXPECT_FALSE(level->hasGold(31));
    level->MinusGold(50);
    EXPECT_EQ(level->economy().gold(), 0);
    EXPECT_EQ(goldChanges, 1);
}

// Two units made from templates fight through the controller's logic steps to the end.
class LevelFightTest : public BattleFixture {
protected:
    using Trace = std::vector<std::pair<double, double>>;

    void SetUp() override {
        BattleFixture::SetUp();
        // The templates name their units as text, so both types must be registered before a prefab
        // is made from them.
        addUnitType<FightSoldier>("FightSoldier");
        addUnitType<FightMonster>("FightMonster");
        // Starts from the templates of the health bars, because each fighter makes its bar in
        // Init, and adds the two fighters to them.
        auto entries = barTemplates();
        entries[kSoldierPath] = tests::BundleFolder::bytes(kSoldierTemplate);
        entries[kMonsterPath] = tests::BundleFolder::bytes(kMonsterTemplate);
        bundles.add("battle", entries);
        bundles.install();
        start();
        // One pump serves all fights of a test, since it always calls the controller and the
        // current level is found through that.
        engine::GameObject::create("pump")->addComponent<ControllerPump>();
    }

    // The hit points of both after every logic step, until one is dead (at most 60 s).
    Trace fight(std::uint32_t seed) {
        // Whatever an earlier fight left in the controller is cleared before the seed is set, so
        // that two fights with one seed start alike.
        flow::GameControl::reset();
        flow::GameControl::setBattleSeed(seed);
        flow::GameControl::UnPause();
        auto battleLevel = engine::GameObject::create("level")->addComponent<TracedLevel>();
        build(*battleLevel);
        flow::GameControl::currentLevel = battleLevel;
        auto soldier = flow::GameControl::CreatePrefab<FightSoldier>("soldier", kSoldierPath);
        auto monster = flow::GameControl::CreatePrefab<FightMonster>("monster", kMonsterPath);
        EXPECT_TRUE(soldier && monster);
        // The expectation above does not stop the function, so this return keeps a failed prefab
        // from being used below.
        if (!soldier || !monster) {
            return {};
        }
        // Both units need their level before they are added, since their search for a target goes
        // through it.
        soldier->currentLevel = battleLevel;
        monster->currentLevel = battleLevel;
        // They start three units apart, far beyond the attack ranges of 0.6 and 0.5, so both have
        // to walk before the first blow.
        soldier->transform().setPosition({-1.5f, 0, 0.2f});
        monster->transform().setPosition({1.5f, 0, -0.2f});
        battleLevel->AddSolider(soldier);
        battleLevel->AddEnemy(monster);
        Trace trace;
        // Captures local variables by reference, so the level must be gone before this function
        // returns; the destroy and the frame at the end see to that.
        battleLevel->afterStep = [&] {
            trace.emplace_back(soldier->hp(), monster->hp());
            hitSteps += soldier->currentState() == GameConst::EntityState_Hit ? 1 : 0;
        };
        // The frame limit only ends a fight that would never finish. The loop stops as soon as one
        // side is dead.
        for (int f = 0; f < 1800 && !soldier->isDead && !monster->isDead; ++f) {
            frame();
        }
        // True only when exactly one is dead: a fight stopped by the limit or a double death fails
        // here.
        EXPECT_TRUE(soldier->isDead != monster->isDead) << "one side won";
        EXPECT_TRUE(soldier->bar && monster->bar);
        if (soldier->bar && monster->bar) {
            // The same conversion to float as in updateHp, so the bar can be compared exactly with
            // the final health.
            EXPECT_EQ(soldier->bar->hpProperty(), static_cast<float>(soldier->hp() / soldier->maxHp));
        }
        engine::GameObject::destroy(battleLevel->gameObjectPtr());
        frame();
        return trace;
    }

    tests::BundleFolder bundles;
    // Adds up over all fights of a test; fight does not set it back.
    int hitSteps = 0;
};

TEST_F(LevelFightTest, TheSameSeedFightsTheSameBattleStepByStep) {
    const Trace first = fight(2024);
    const Trace second = fight(2024);
    // Guards the comparison below, since two empty traces would be equal as well.
    ASSERT_GT(first.size(), 60u);
    // Compares the exact doubles of both sides after every step, so even a tiny drift in the order
    // of rolls or in rounding shows.
    EXPECT_EQ(first, second);
    const auto& [soldierHp, monsterHp] = first.back();
    // Exactly zero, because health does not go below it on a killing blow.
    EXPECT_TRUE(soldierHp == 0 || monsterHp == 0);
    EXPECT_TRUE(soldierHp < 220 && monsterHp < 260) << "both took hits";
    EXPECT_GT(hitSteps, 0) << "the soldier's clip raised its hit reaction, and it fought on after it";
    // Without this check, a fight that ignored the seed altogether would pass the comparison
    // above.
    const Trace other = fight(99);
    EXPECT_NE(first, other) << "the seed decides the rolls";
}

} // namespace
} // namespace battle
