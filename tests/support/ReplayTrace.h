#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace flow {
class Level;
}

namespace tests {

class HeadlessGame;

// What a replay test reads after one logic step; two runs of one seed must read the same.
struct TraceStep {
    std::int64_t step = 0;
    int gold = 0;
    std::vector<double> values;
    bool operator==(const TraceStep&) const = default;
};

// Builds the towers `ids` by the level's road, on alternate sides of it: tower i at the graph
// node (i + firstSlot) x nodes / slots. The kind of each tower built is appended to `kinds`.
void placeTowersByTheRoad(const std::shared_ptr<flow::Level>& level, std::span<const int> ids,
                          std::size_t firstSlot, std::size_t slots, std::vector<std::string>& kinds);

// Whether playTraced starts each wave as soon as it is released, or leaves it to its timer.
enum class WaveStarts { WhenReleased, ByTimer };

// Runs frames of `frameSeconds` until the level finishes or its battle reaches step `steps`, and
// traces every logic step: `observe` gets the step's row with its step number to act and add its
// values; the gold is read after it. The rows, one per step, in order.
std::vector<TraceStep> playTraced(flow::Level& level, HeadlessGame& game, float frameSeconds,
                                  std::int64_t steps, const std::function<void(TraceStep&)>& observe,
                                  WaveStarts waves = WaveStarts::WhenReleased);

// Both traces are long enough to mean something and equal step for step.
void expectSameTrace(const std::vector<TraceStep>& first, const std::vector<TraceStep>& again);

} // namespace tests
