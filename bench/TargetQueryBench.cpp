// The towers' search for their nearest target in the ellipse, 60 towers over 1,000 and 5,000
// monsters on a map of 24 by 11: through the unit grid against the scan of the whole list the
// towers did before, and the grid's rebuild, which the level pays once per logic step.

#include "battle/units/GameEntity.h"
#include "battle/units/TargetQuery.h"
#include "battle/units/UnitGrid.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using battle::GameEntity;
using engine::Vector3;

constexpr int kTowers = 60;
// A level-2 tower's reach; the ellipse is half as deep as it is wide.
constexpr float kRange = 3.0f;
// Towers stand this far beside the road, in turn on either side.
constexpr float kRoadside = 1.2f;

// The road winds across the map; monsters crowd along it, a lane's width either side.
Vector3 onRoad(float x, float aside) {
    const float z = 4.0f * std::sin(x / 3.0f) + aside;
    return {x, GameEntity::depthHeight(z), z};
}

class Battlefield {
public:
    explicit Battlefield(int monsters) {
        engine::RandomStream random(3);
        for (int i = 0; i < monsters; ++i) {
            auto object = engine::GameObject::create("monster");
            object->transform().setPosition(onRoad(random.range(-12.0f, 12.0f), random.range(-0.5f, 0.5f)));
            auto unit = object->addComponent<GameEntity>();
            unit->isFlying = random.value() < 0.1f;
            unit->invisibility = random.value() < 0.05f;
            unit->isDead = random.value() < 0.05f;
            enemies.push_back(std::move(unit));
        }
        for (int i = 0; i < kTowers; ++i) {
            const float x = -12.0f + 24.0f * (static_cast<float>(i) + 0.5f) / kTowers;
            towers.push_back(onRoad(x, i % 2 == 0 ? kRoadside : -kRoadside));
        }
        grid.rebuild(enemies);
    }

    static battle::TargetQuery towerQuery(Vector3 tower) {
        auto query = battle::TargetQuery::ellipse(tower, kRange, kRange * 0.5f);
        query.flying = battle::TargetQuery::Flying::GroundOnly;
        query.includeInvisible = false;
        query.ties = battle::TargetQuery::Ties::LaterFirst;
        query.count = 1;
        return query;
    }

    // The towers' old search: every monster of the list, the later of equals winning.
    std::shared_ptr<GameEntity> scan(Vector3 tower) const {
        std::shared_ptr<GameEntity> choice;
        float best = std::numeric_limits<float>::max();
        for (const auto& enemy : enemies) {
            if (!battle::isLive(enemy) || enemy->isFlying || enemy->invisibility) {
                continue;
            }
            const Vector3 there = enemy->transform().position();
            if (!GameEntity::ellipseInner(tower, there, kRange, kRange * 0.5f)) {
                continue;
            }
            if (const float d = Vector3::Distance(tower, there); d <= best) {
                best = d;
                choice = enemy;
            }
        }
        return choice;
    }

    // Whether the grid finds what the scan finds for every tower.
    bool agrees() {
        for (const Vector3 tower : towers) {
            if (grid.findOne(towerQuery(tower)) != scan(tower)) {
                return false;
            }
        }
        return true;
    }

    engine::Scene scene;
    std::vector<std::shared_ptr<GameEntity>> enemies;
    std::vector<Vector3> towers;
    battle::UnitGrid grid;
};

void perTowerSearch(benchmark::State& state) {
    state.counters["per_search"] =
        benchmark::Counter(static_cast<double>(kTowers * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TowerSearchGrid(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    Battlefield field(static_cast<int>(state.range(0)));
    if (!field.agrees()) {
        state.SkipWithError("the grid and the scan disagree");
        return;
    }
    for (auto _ : state) {
        for (const Vector3 tower : field.towers) {
            benchmark::DoNotOptimize(field.grid.findOne(Battlefield::towerQuery(tower)));
        }
    }
    perTowerSearch(state);
}

void BM_TowerSearchScan(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    Battlefield field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Vector3 tower : field.towers) {
            benchmark::DoNotOptimize(field.scan(tower));
        }
    }
    perTowerSearch(state);
}

void BM_GridRebuild(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    Battlefield field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        field.grid.rebuild(field.enemies);
    }
}

// A logic step's worth: the rebuild, then every tower's search.
void BM_StepOfTowerSearches(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    Battlefield field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        field.grid.rebuild(field.enemies);
        for (const Vector3 tower : field.towers) {
            benchmark::DoNotOptimize(field.grid.findOne(Battlefield::towerQuery(tower)));
        }
    }
}

void monsterCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TowerSearchGrid)->Apply(monsterCounts);
BENCHMARK(BM_TowerSearchScan)->Apply(monsterCounts);
BENCHMARK(BM_GridRebuild)->Apply(monsterCounts);
BENCHMARK(BM_StepOfTowerSearches)->Apply(monsterCounts);

} // namespace

BENCHMARK_MAIN();
