// One logic step of a crowded battle on the first shipped map, as the game makes it from the
// packaged templates, with no renderer: monsters walking the road, 60 level-2 towers along it
// firing, and the shots they keep in the air. The goals: a logic step of at most 0.33 ms with 500
// monsters and 1 ms with 5,000, a headless frame of at most 6 ms with 5,000; the families over
// the monster count show how the step grows. BM_LogicStep times the logic step alone (the level,
// the effects, the global boosts); BM_LogicStepWithSkills the same with an automatically
// released skill on every tower; BM_HeadlessFrame the whole frame a headless run spends on it,
// with the scene's start, update and late-update passes over every component.

#include "battle/monsters/Enemy.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/Tower.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PlainPlayer.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kMap = 1;
constexpr double kStepsPerSecond = 30.0;
constexpr int kTowers = 60;
constexpr int kTowerId = 10012;
// A skill row that searches the three nearest monsters in reach and strikes each.
constexpr int kTowerSkillId = 1019;
// Map 1's monsters, walkers and a flyer, sent in turn.
const std::vector<int> kMonsterIds = {1001, 1002, 1019, 1005, 1006, 1003};
// Every monster row, one of each kind, in turn; and the base monster alone for comparison.
const std::vector<int> kMonsterKinds = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                                        1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018,
                                        1019, 1020, 1021, 1022, 1023, 1024, 1025};
const std::vector<int> kBaseMonster = {1001};
// Monsters this tough never die under the benchmark, so the crowd stays the size asked for.
constexpr double kEndlessHp = 1e12;
// Towers stand this far beside the road, in turn on either side.
constexpr float kRoadside = 1.2f;
// Steps over which the first crowd is sent, so it spreads along the whole road.
constexpr int kSpreadSteps = 600;

// Whether each tower carries an automatically released skill.
enum class TowerSkills { None, One };

// The towers placed in turn along the road: the base benchmark's level-2 beam, or every
// attacking kind of the four lines at their highest level in turn.
const std::vector<int> kBaseTowers = {kTowerId};
const std::vector<int> kTowerKinds = {10013, 10014, 10015, 10023, 10024, 10025, 10031,
                                      10032, 10033, 10034, 10035, 10043, 10044, 10045};
// The beam in turn with a barracks, whose soldiers the monsters fight.
const std::vector<int> kTowersAndSoldiers = {kTowerId, 10051};

class CrowdedBattle {
public:
    CrowdedBattle(int monsters, TowerSkills skills, const std::vector<int>& towerIds = kBaseTowers,
                  const std::vector<int>& monsterIds = kMonsterIds)
        : game(TALLOWFEN_PACKAGED_ASSETS),
          monsters(monsters),
          skills(skills),
          towerIds(towerIds),
          monsterIds(monsterIds) {
        if (!game.started() || !(level = game.enterMap(kMap, 1))) {
            return;
        }
        // Only this battle's crowd walks: the map's own waves are dropped, and the castle never falls.
        tests::directWaves(*level, std::vector<int>{});
        tests::setLife(*level, std::numeric_limits<int>::max() / 2);
        placeTowers();
        for (int s = 0; s < kSpreadSteps; ++s) {
            // Rounded up: the field is never empty, or the battle would be won at once.
            const int due = ((s + 1) * monsters + kSpreadSteps - 1) / kSpreadSteps;
            while (sent < due) {
                send();
            }
            step();
        }
        topUp();
        step();
    }

    bool ready() const { return level && !level->isFinish(); }

    // One frame of the headless game: one logic step and the per-frame updates of its objects.
    void step() { game.frame(); }
    // The frame without its logic step, which the controller skips while the game has no focus.
    void frameWithoutStep() {
        flow::GameControl::isLoseFocus = true;
        step();
        flow::GameControl::isLoseFocus = false;
    }
    // The logic step alone, as the controller runs it for a frame of 1/30 s.
    static void logicStep() { flow::GameControl::OnFrameUpdate(); }

    // Whether monsters reached the castle since the last top-up.
    bool thinned() const { return static_cast<int>(level->GetEnemies().size()) < monsters; }
    // Replaces the monsters that reached the castle.
    void topUp() {
        while (thinned()) {
            send();
        }
    }

    std::size_t monsterCount() const { return level->GetEnemies().size(); }
    std::size_t towerCount() const { return level->GetTowers().size(); }
    std::size_t effects() const { return level->battle().effects().count(); }

private:
    // Level-2 towers at even spacing along the first road's middle lane, each with its skill when
    // asked for.
    void placeTowers() {
        const auto& lane =
            level->map().ways().front().wayPoints[level->map().ways().front().wayPoints.size() / 2].points;
        for (int i = 0; i < kTowers; ++i) {
            const float at = static_cast<float>(i) * static_cast<float>(lane.size() - 1) / kTowers;
            const auto k = static_cast<std::size_t>(at);
            const engine::Vector2 a = lane[k];
            const engine::Vector2 b = lane[std::min(k + 1, lane.size() - 1)];
            const float f = at - static_cast<float>(k);
            const float side = i % 2 == 0 ? kRoadside : -kRoadside;
            const int id = towerIds[static_cast<std::size_t>(i) % towerIds.size()];
            const auto tower = flow::GameControl::CreateTower("tower", id);
            if (!tower) {
                continue;
            }
            tower->id = id;
            tower->WuXingID = data::GameGlobalData::pbData()->getTowers().find(id)->wuxing();
            tower->currentLevel = level;
            tower->transform().setPosition({a.x + f * (b.x - a.x), 0, a.y + f * (b.y - a.y) + side});
            level->AddTower(tower);
            if (skills == TowerSkills::One) {
                // The base skill, released whenever it is ready, as a bought skill is.
                tower->skills->AddSkill(std::make_shared<battle::Skill>(kTowerSkillId, 0, tower));
            }
        }
    }

    // A monster at the first gate, as a wave sends it, made endless once its start hook (run as
    // it joins the level) has read its row: so no tower or skill kills it in its first step.
    void send() {
        const int id = monsterIds[static_cast<std::size_t>(sent) % monsterIds.size()];
        const ConfigProtobuf::MonsterConfig* row = data::GameGlobalData::pbData()->getMonsters().find(id);
        const auto e = flow::GameControl::CreatePrefab<battle::Enemy>("monster", row->prefabpath());
        ++sent;
        if (!e) {
            return;
        }
        e->id = id;
        e->currentLevel = level;
        e->mgcX = 0;
        e->mgcY = sent % 3;
        const ConfigProtobuf::Point& p = level->map().graph().roots(0).point();
        e->transform().setPosition({p.x(), 0, p.y()});
        e->setWaypointPath(level->sharedGraph());
        if (level->AddEnemy(e)) {
            e->maxHp = kEndlessHp;
            e->setHp(kEndlessHp);
        }
    }

    tests::HeadlessGame game;
    std::shared_ptr<flow::Level> level;
    int monsters;
    TowerSkills skills;
    std::vector<int> towerIds;
    std::vector<int> monsterIds;
    int sent = 0;
};

// Sets up the crowd of state.range(0) monsters, runs `iteration` once per benchmark iteration
// with the battle, and reports the crowd and the time per unit.
template <class Iteration>
void runCrowded(benchmark::State& state, TowerSkills skills, Iteration iteration,
                const std::vector<int>& towerIds = kBaseTowers,
                const std::vector<int>& monsterIds = kMonsterIds) {
    spdlog::set_level(spdlog::level::warn);
    CrowdedBattle battle(static_cast<int>(state.range(0)), skills, towerIds, monsterIds);
    if (!battle.ready()) {
        state.SkipWithError("the battle could not be set up");
        return;
    }
    std::size_t effects = 0;
    for (auto _ : state) {
        iteration(battle);
        effects += battle.effects();
    }
    const double units = static_cast<double>(battle.monsterCount() + battle.towerCount());
    state.counters["monsters"] = static_cast<double>(battle.monsterCount());
    state.counters["towers"] = static_cast<double>(battle.towerCount());
    // Shots and other effects in the air, on average after a step.
    state.counters["effects"] = static_cast<double>(effects) / static_cast<double>(state.iterations());
    // The step's time shared out over the units in it.
    state.counters["per_unit"] =
        benchmark::Counter(units * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void timeLogicSteps(benchmark::State& state, TowerSkills skills,
                    const std::vector<int>& towerIds = kBaseTowers,
                    const std::vector<int>& monsterIds = kMonsterIds) {
    runCrowded(
        state, skills,
        [&state](CrowdedBattle& battle) {
            const auto start = std::chrono::steady_clock::now();
            CrowdedBattle::logicStep();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            battle.frameWithoutStep();
            battle.topUp();
        },
        towerIds, monsterIds);
}

void BM_LogicStep(benchmark::State& state) {
    timeLogicSteps(state, TowerSkills::None);
}

void BM_LogicStepWithSkills(benchmark::State& state) {
    timeLogicSteps(state, TowerSkills::One);
}

// The same crowd against the line ends' kinds (turrets, bursts, double shots, beams, swords,
// shells, missiles, heals): its per_unit beside BM_LogicStep's is the kinds' cost.
void BM_LogicStepTowerKinds(benchmark::State& state) {
    timeLogicSteps(state, TowerSkills::None, kTowerKinds);
}

// A mixed crowd of every monster row (shooters, hunters, casters, fliers) against beams and
// soldiers: its per_unit beside BM_LogicStepBaseMonster's (the base monster alone against the
// same field) is the kinds' cost.
void BM_LogicStepMonsterKinds(benchmark::State& state) {
    timeLogicSteps(state, TowerSkills::None, kTowersAndSoldiers, kMonsterKinds);
}

void BM_LogicStepBaseMonster(benchmark::State& state) {
    timeLogicSteps(state, TowerSkills::None, kTowersAndSoldiers, kBaseMonster);
}

void BM_HeadlessFrame(benchmark::State& state) {
    runCrowded(state, TowerSkills::None, [&state](CrowdedBattle& battle) {
        battle.step();
        if (battle.thinned()) {
            state.PauseTiming();
            battle.topUp();
            state.ResumeTiming();
        }
    });
}

void monsterCounts(benchmark::internal::Benchmark* b) {
    for (const int n : {100, 250, 500, 750, 1000, 2500, 5000}) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMicrosecond);
}

// Map 1 played by the plain player from the tap on its medallion to the result, headless and
// without a renderer: the wall time against the battle's own duration (its steps at 30 a second).
void BM_WholeLevel(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        // The game's start-up (the content update) is not part of the level.
        tests::HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
        tests::PlainPlayer player;
        const auto start = std::chrono::steady_clock::now();
        const tests::PlainPlayer::Outcome o = player.play(game, kMap, 1);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!o.won) {
            state.SkipWithError("the plain player did not win map 1");
            return;
        }
        simulated += o.steps / kStepsPerSecond;
        wall += seconds;
    }
    state.counters["battle_s"] = simulated / static_cast<double>(state.iterations());
    // Seconds of battle per second of wall time.
    state.counters["real_time_x"] = wall > 0 ? simulated / wall : 0.0;
}

BENCHMARK(BM_LogicStep)->Apply(monsterCounts)->UseManualTime();
BENCHMARK(BM_LogicStepWithSkills)->Apply(monsterCounts)->UseManualTime();
BENCHMARK(BM_LogicStepTowerKinds)->Apply(monsterCounts)->UseManualTime();
BENCHMARK(BM_LogicStepMonsterKinds)->Apply(monsterCounts)->UseManualTime();
BENCHMARK(BM_LogicStepBaseMonster)->Apply(monsterCounts)->UseManualTime();
BENCHMARK(BM_HeadlessFrame)->Apply(monsterCounts);
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

// 500 effects of the common kinds in flight at once over map 1: homing shots, shells, fire lines
// and light beams from six towers beside the road, marks on the monsters and the shaman's aura,
// against 40 endless monsters walking the road. Each of the 500 places keeps one kind and fires
// it again as soon as its last one ended, so the mix and the count hold from step to step.
// BM_EffectsInFlightStep times the logic step alone, BM_EffectsInFlightFrame the whole headless
// frame, with the flip-books, particles and flight pictures of every effect on rendered time.
// Kept apart from the crowded battle above, so either can change without the other.

#include "battle/effects/ArcShell.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/GrowingLine.h"
#include "battle/effects/HomingShot.h"
#include "library/pools/EffectPool.h"

#include <string>

namespace {

constexpr int kFlightMap = 1;
constexpr int kFlightSeed = 1;
constexpr std::size_t kInFlight = 500;
constexpr int kFlightTargets = 40;
constexpr int kFlightShooters = 6;
constexpr int kFlightTowerId = 10012;
constexpr int kFlightMonsterId = 1001;
constexpr double kFlightEndlessHp = 1e12;
// A monster every this many steps, so the first 40 spread along the road.
constexpr int kFlightSendEvery = 15;

// How a kind is filled: the shots, shells and lines fly from a tower at `enemy`, the marks and
// the aura stand on their unit in `target`.
enum class Filled { Homing, Shell, Line, Beam, OnUnit };

struct FlightKind {
    const char* path;
    Filled filled;
};

const FlightKind kFlightKinds[] = {
    {"arrow", Filled::Homing},
    {"guangjian", Filled::Homing},
    {"towerEffect/shuipao", Filled::Homing},
    {"duyao", Filled::Homing},
    {"paodan", Filled::Shell},
    {"towerEffect/paodan1", Filled::Shell},
    {"towerEffect/fireLine", Filled::Line},
    {"jiguang", Filled::Beam},
    {"jisha", Filled::OnUnit},
    {"zixue", Filled::OnUnit},
    {"towerEffect/jingjizhihuan", Filled::OnUnit},
    {"samanSpeed", Filled::OnUnit},
};

class EffectsInFlight {
public:
    EffectsInFlight() : game(TALLOWFEN_PACKAGED_ASSETS) {
        if (!game.started() || !(level = game.enterMap(kFlightMap, kFlightSeed))) {
            return;
        }
        // A wave that never comes: the battle is neither won nor lost while the crowd flies.
        tests::directWaves(*level, std::vector<int>{std::numeric_limits<int>::max()});
        tests::setLife(*level, std::numeric_limits<int>::max() / 2);
        placeShooters();
        for (int s = 0; s < kFlightTargets * kFlightSendEvery; ++s) {
            if (s % kFlightSendEvery == 0) {
                send();
            }
            step();
        }
        places.resize(kInFlight);
        relaunch();
    }

    bool ready() const { return level && !level->isFinish() && !shooters.empty() && effects() > 0; }

    // One headless frame (its logic step included), then monsters that reached the castle are
    // replaced and every place whose effect ended fires its kind again.
    void step() {
        game.frame();
        hardenNewcomers();
    }
    void frameWithoutStep() {
        flow::GameControl::isLoseFocus = true;
        step();
        flow::GameControl::isLoseFocus = false;
    }
    static void logicStep() { flow::GameControl::OnFrameUpdate(); }
    void relaunch() {
        while (static_cast<int>(level->GetEnemies().size()) < kFlightTargets) {
            send();
        }
        targets.assign(level->GetEnemies().begin(), level->GetEnemies().end());
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!places[i].alive()) {
                places[i] = fire(kFlightKinds[i % std::size(kFlightKinds)], i);
            }
        }
    }

    std::size_t effects() const { return level->battle().effects().count(); }
    std::size_t monsters() const { return level->GetEnemies().size(); }

private:
    // Towers beside the first road, not filed with the level: they fire nothing of their own.
    void placeShooters() {
        const auto& way = level->map().ways().front().wayPoints;
        const auto& lane = way[way.size() / 2].points;
        for (int i = 0; i < kFlightShooters; ++i) {
            const auto& p = lane[static_cast<std::size_t>(i + 1) * (lane.size() - 1) / (kFlightShooters + 1)];
            const auto tower = flow::GameControl::CreateTower("shooter", kFlightTowerId);
            if (!tower) {
                continue;
            }
            tower->id = kFlightTowerId;
            tower->currentLevel = level;
            tower->transform().setPosition({p.x, 0, p.y + (i % 2 == 0 ? 1.5f : -1.5f)});
            shooters.push_back(tower);
        }
    }

    void send() {
        const ConfigProtobuf::MonsterConfig* row =
            data::GameGlobalData::pbData()->getMonsters().find(kFlightMonsterId);
        const auto e = flow::GameControl::CreatePrefab<battle::Enemy>("monster", row->prefabpath());
        if (!e) {
            return;
        }
        e->id = kFlightMonsterId;
        e->currentLevel = level;
        e->mgcY = static_cast<int>(level->GetEnemies().size() % 3);
        const ConfigProtobuf::Point& p = level->map().graph().roots(0).point();
        e->transform().setPosition({p.x(), 0, p.y()});
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        pending.push_back(e);
    }
    void hardenNewcomers() {
        for (const auto& weak : pending) {
            if (const auto e = weak.lock(); e && e->alive()) {
                e->maxHp = kFlightEndlessHp;
                e->setHp(kFlightEndlessHp);
            }
        }
        pending.clear();
    }

    // The kind of place `i` fired at its monster from its tower, as the kind's creators fire it;
    // the handle reads absent once the effect is over and its object pooled.
    library::PooledRef<engine::GameObject> fire(const FlightKind& kind, std::size_t i) {
        const std::shared_ptr<battle::Enemy> target = targets[i % targets.size()].lock();
        const std::shared_ptr<battle::Tower> tower = shooters[i % shooters.size()];
        if (!target || !target->alive()) {
            return {};
        }
        const std::string path = std::string("assets/gamelogic/res/prefab/effect/") + kind.path + ".prefab";
        const engine::Vector3 muzzle = tower->getAttackStartPos().position();
        std::shared_ptr<battle::IEffect> effect;
        std::shared_ptr<engine::GameObject> object;
        const auto aimed = [&](auto made) {
            if (made) {
                made->path = path;
                made->enemy = target;
                made->self = tower;
                made->damage = 1;
                effect = made;
                object = made->gameObjectPtr();
            }
        };
        switch (kind.filled) {
        case Filled::Homing:
            aimed(battle::EffectLauncher::take<battle::HomingShot>(path, muzzle));
            break;
        case Filled::Shell:
            aimed(battle::EffectLauncher::take<battle::ArcShell>(path, muzzle));
            break;
        case Filled::Line:
            aimed(battle::EffectLauncher::take<battle::GrowingLine>(path, muzzle));
            break;
        case Filled::Beam:
            aimed(battle::EffectLauncher::take<battle::EffectGuangShu>(path, muzzle));
            break;
        case Filled::OnUnit:
            if (const auto made =
                    battle::EffectLauncher::take<battle::BaseEffect>(path, target->transform().position())) {
                made->path = path;
                made->target = target;
                made->self = tower;
                effect = made;
                object = made->gameObjectPtr();
            }
            break;
        }
        if (!effect) {
            return {};
        }
        battle::EffectLauncher::launch(effect, level->battle());
        return library::EffectPool::ref(object);
    }

    tests::HeadlessGame game;
    std::shared_ptr<flow::Level> level;
    std::vector<std::shared_ptr<battle::Tower>> shooters;
    std::vector<std::weak_ptr<battle::Enemy>> targets;
    std::vector<std::weak_ptr<battle::Enemy>> pending;
    std::vector<library::PooledRef<engine::GameObject>> places;
};

template <class Iteration>
void runInFlight(benchmark::State& state, Iteration iteration) {
    spdlog::set_level(spdlog::level::warn);
    EffectsInFlight crowd;
    if (!crowd.ready()) {
        state.SkipWithError("the effects could not be set up");
        return;
    }
    std::size_t effects = 0;
    for (auto _ : state) {
        iteration(crowd);
        effects += crowd.effects();
    }
    // In flight after a step, on average: the ones that ended in it are fired again after it.
    state.counters["effects"] = static_cast<double>(effects) / static_cast<double>(state.iterations());
    state.counters["monsters"] = static_cast<double>(crowd.monsters());
}

void BM_EffectsInFlightStep(benchmark::State& state) {
    runInFlight(state, [&state](EffectsInFlight& crowd) {
        const auto start = std::chrono::steady_clock::now();
        EffectsInFlight::logicStep();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        crowd.frameWithoutStep();
        crowd.relaunch();
    });
}

void BM_EffectsInFlightFrame(benchmark::State& state) {
    runInFlight(state, [&state](EffectsInFlight& crowd) {
        crowd.step();
        state.PauseTiming();
        crowd.relaunch();
        state.ResumeTiming();
    });
}

BENCHMARK(BM_EffectsInFlightStep)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_EffectsInFlightFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
