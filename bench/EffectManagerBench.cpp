// The battle's effect registry under a crowd of shots: effects that each end after one tick,
// registered, ticked and released in one step; and as many registered, then removed one by one
// in no particular order. Registering and removing take constant time, so both grow linearly
// with the count (5,000 one-step effects once took 12.6 ms).

#include "battle/effects/EffectManager.h"
#include "battle/effects/IEffect.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

class OneStepEffect final : public battle::IEffect {
public:
    void Play() override { over = false; }
    void Release() override {}
    void OnFrameUpdate() override { over = true; }
    bool GetIsOver() override { return over; }

private:
    bool over = false;
};

std::vector<std::shared_ptr<battle::IEffect>> crowd(benchmark::State& state) {
    std::vector<std::shared_ptr<battle::IEffect>> effects;
    for (int i = 0; i < state.range(0); ++i) {
        effects.push_back(std::make_shared<OneStepEffect>());
    }
    return effects;
}

void BM_TickAndReleaseOneStepEffects(benchmark::State& state) {
    const auto effects = crowd(state);
    battle::EffectManager manager;
    for (auto _ : state) {
        for (const auto& effect : effects) {
            effect->Play();
            manager.addEffect(effect);
        }
        manager.OnFrameUpdate();
    }
    state.SetComplexityN(state.range(0));
}

void BM_RemoveInAnyOrder(benchmark::State& state) {
    auto effects = crowd(state);
    battle::EffectManager manager;
    std::shuffle(effects.begin(), effects.end(), std::mt19937(7));
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& effect : effects) {
            manager.addEffect(effect);
        }
        // Removed in another order than they were registered.
        std::shuffle(effects.begin(), effects.end(), std::mt19937(11));
        state.ResumeTiming();
        for (const auto& effect : effects) {
            manager.removeEffect(effect);
        }
    }
    state.SetComplexityN(state.range(0));
}

void effectCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(5000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TickAndReleaseOneStepEffects)->Apply(effectCounts);
BENCHMARK(BM_RemoveInAnyOrder)->Apply(effectCounts);

} // namespace

BENCHMARK_MAIN();
