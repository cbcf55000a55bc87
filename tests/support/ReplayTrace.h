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

// Runs frames of `frameSeconds` until the level ends or reaches step `steps`, each wave started
// as soon as it is released, and calls `traced` once after every logic step.
void playWaves(HeadlessGame& game, flow::Level& level, std::int64_t steps, float frameSeconds,
               const std::function<void(std::int64_t step)>& traced);

// Both traces are long enough to mean something and equal step for step.
void expectSameTrace(const std::vector<TraceStep>& first, const std::vector<TraceStep>& again);

} // namespace tests
