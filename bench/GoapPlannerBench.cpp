#include "engine/scene/Scene.h"
#include "library/ai/GoapPlanner.h"
#include "tests/support/GoapDoubles.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A captain with the six hero actions, planning from a world state of the hero's keys.
struct Captain {
    explicit Captain(library::Facts world) : worldState(std::move(world)) {
        for (const auto& action : tests::addHeroActions(*hero)) {
            actions.push_back(action);
        }
    }

    // What the agent's idle state does: the goals in order until one gives a plan.
    bool planFirstGoal(const library::Facts& goals) {
        for (const auto& goal : goals) {
            if (planner.plan(*hero, actions, worldState, goal, *unit)) {
                return true;
            }
        }
        return false;
    }

    engine::Scene scene;
    std::shared_ptr<engine::GameObject> hero = engine::GameObject::create("hero1");
    std::shared_ptr<tests::ScriptedUnit> unit = hero->addComponent<tests::ScriptedUnit>();
    library::GoapActionSet actions;
    library::GoapPlanner planner;
    library::Facts worldState;
};

const library::Facts kCaptainGoals{{"moveToPos", false},
                                   {"SummonSoldier", true},
                                   {"SoldierAssault", true},
                                   {"killEnemy", true},
                                   {"idle", true}};

void BM_FindThenAttack(benchmark::State& state) {
    Captain captain({{"hasTarget", false},
                     {"idle", false},
                     {"moveToPos", false},
                     {"canSummon", false},
                     {"canSoldierAsssault", false}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(captain.planner.plan(*captain.hero, captain.actions, captain.worldState,
                                                      {"killEnemy", true}, *captain.unit));
    }
}
BENCHMARK(BM_FindThenAttack);

// No walk order pending and no permissions: the summon and assault goals fail before the fight.
void BM_CaptainGoalTableWithoutOrders(benchmark::State& state) {
    Captain captain({{"hasTarget", false},
                     {"idle", false},
                     {"moveToPos", false},
                     {"canSummon", false},
                     {"canSoldierAsssault", false}});
    const library::Facts goals{
        {"SummonSoldier", true}, {"SoldierAssault", true}, {"killEnemy", true}, {"idle", true}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(captain.planFirstGoal(goals));
    }
}
BENCHMARK(BM_CaptainGoalTableWithoutOrders);

// Every flag set: the most actions pass at the root, so the widest search the hero can make.
void BM_CaptainGoalTableEveryFlagSet(benchmark::State& state) {
    Captain captain({{"hasTarget", true},
                     {"idle", false},
                     {"moveToPos", true},
                     {"canSummon", true},
                     {"canSoldierAsssault", true}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(captain.planFirstGoal(kCaptainGoals));
    }
}
BENCHMARK(BM_CaptainGoalTableEveryFlagSet);

} // namespace

BENCHMARK_MAIN();
