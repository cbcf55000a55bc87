#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "library/events/EventCenter.h"
#include "library/pools/EffectPool.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A pool hit is one table look-up and one pop; battles take and give back effects every step.
void effectPoolHit(benchmark::State& state) {
    engine::Scene scene;
    library::EffectPool::setTemplateSource(
        [](const std::string& path) { return engine::GameObject::create(path); });
    const std::string path = "assets/gamelogic/res/prefab/effect/baoji.prefab";
    library::EffectPool::release(path, library::EffectPool::getEffect(path));
    for (auto _ : state) {
        auto effect = library::EffectPool::getEffect(path);
        library::EffectPool::release(path, effect);
        benchmark::DoNotOptimize(effect);
    }
    library::EffectPool::clear();
    library::EffectPool::setTemplateSource({});
}
BENCHMARK(effectPoolHit);

// A crowd of shots ends and comes back: releasing one must not grow with the pool's size.
void effectPoolCrowd(benchmark::State& state) {
    engine::Scene scene;
    library::EffectPool::setTemplateSource(
        [](const std::string& path) { return engine::GameObject::create(path); });
    const std::string path = "assets/gamelogic/res/prefab/effect/baoji.prefab";
    std::vector<std::shared_ptr<engine::GameObject>> shots(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& shot : shots) {
            shot = library::EffectPool::getEffect(path);
        }
        for (const auto& shot : shots) {
            library::EffectPool::release(path, shot);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    library::EffectPool::clear();
    library::EffectPool::setTemplateSource({});
}
BENCHMARK(effectPoolCrowd)->Arg(100)->Arg(5000);

// "goldChange" reaches every open screen each time a monster pays out.
void dispatchToScreens(benchmark::State& state) {
    int calls = 0;
    for (int i = 0; i < state.range(0); ++i) {
        library::EventCenter::addListener(
            "goldChange", library::EventHandler::keyed(&calls, std::to_string(i),
                                                       [&calls](const std::string&, std::any&) { ++calls; }));
    }
    for (auto _ : state) {
        library::EventCenter::dispatchEvent("goldChange");
    }
    benchmark::DoNotOptimize(calls);
    library::EventCenter::clearup();
}
BENCHMARK(dispatchToScreens)->Arg(1)->Arg(16);

} // namespace
