/*
 * Sets up and plays a level for replay tests, then compares two recorded runs. Towers are placed
 * by a fixed rule from their ids and slots, so equal arguments on the same map give the same
 * layout. Playing advances the game frame by frame and adds a trace entry whenever the battle's
 * step has moved on. The comparison wants long traces that agree exactly.
 */
#include "tests/support/ReplayTrace.h"

#include "battle/towers/Tower.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "screens/battle/WaveStartBtn.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace tests {

// One side and then the other, clear of the road's lanes.
constexpr float kRoadSide = 1.2f;
// Fewer steps than this would hardly reach the first wave's fights.
constexpr std::size_t kMinimumSteps = 1000;

void placeTowersByTheRoad(const std::shared_ptr<flow::Level>& level, std::span<const int> ids,
                          std::size_t firstSlot, std::size_t slots, std::vector<std::string>& kinds) {
    const auto& nodes = level->map().graph().nodes();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto t = flow::GameControl::CreateTower("tower", ids[i]);
        EXPECT_TRUE(t) << ids[i];
        if (!t) {
            continue;
        }
        // Multiplying before dividing spreads the towers evenly over the nodes: with 40 nodes, 8
        // slots and firstSlot 2, tower 0 takes node 10 and tower 1 takes node 15. i + firstSlot
        // must stay below `slots`, or the index passes the last node.
        const auto& node =
            nodes[static_cast<int>((i + firstSlot) * static_cast<std::size_t>(nodes.size()) / slots)].point();
        t->id = ids[i];
        // Filed under its element, as a purchase files it.
        t->WuXingID = data::GameGlobalData::pbData()->GetTowerConfig(ids[i]).wuxing();
        t->currentLevel = level;
        // The graph is flat, so a node's y becomes the world's z. Even towers go to z + 1.2 and
        // odd ones to z - 1.2.
        t->transform().setPosition({node.x(), 0, node.y() + (i % 2 == 0 ? kRoadSide : -kRoadSide)});
        level->AddTower(t);
        // A tower that could not be created adds no entry, so `kinds` can end up shorter than
        // `ids`. The text typeid gives depends on the compiler, so it suits telling kinds apart,
        // not matching fixed names.
        kinds.push_back(typeid(*t).name());
    }
}

std::vector<TraceStep> playTraced(flow::Level& level, HeadlessGame& game, float frameSeconds,
                                  std::int64_t steps, const std::function<void(TraceStep&)>& observe,
                                  WaveStarts waves) {
    std::vector<TraceStep> trace;
    int started = 0;
    std::int64_t last = level.battle().step();
    // The limit is tested between frames, so a frame that runs several steps can end beyond
    // `steps`.
    while (!level.isFinish() && level.battle().step() < steps) {
        game.frame(frameSeconds);
        // `started` holds the number of the last wave started here, so a wave that stays current
        // over many frames is started once.
        if (waves == WaveStarts::WhenReleased && level.waves().currentWaveNum() > started) {
            started = level.waves().currentWaveNum();
            screens::WaveStartBtn::startWave(level);
        }
        // A frame shorter than a logic step may run none.
        if (level.battle().step() == last) {
            continue;
        }
        last = level.battle().step();
        TraceStep s{last, 0, {}};
        observe(s);
        // Gold is read after the observer has run, so a value the observer puts in `gold` is
        // overwritten.
        s.gold = level.economy().gold();
        trace.push_back(std::move(s));
    }
    return trace;
}

void expectSameTrace(const std::vector<TraceStep>& first, const std::vector<TraceStep>& again) {
    // The bound is strict: a trace of exactly 1000 steps fails. A fatal assertion leaves just this
    // function, and the caller carries on.
    ASSERT_GT(first.size(), kMinimumSteps);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Stops at the first difference, since later steps would mostly repeat it. The doubles
        // must be exactly equal, so a NaN fails even against itself.
        ASSERT_EQ(first[i], again[i]) << "step " << first[i].step;
    }
}

} // namespace tests
