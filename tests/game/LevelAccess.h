#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "flow/Level.h"

#include <memory>
#include <vector>

namespace tests {

// The entries of a unit list, in order.
template <class T>
std::vector<std::shared_ptr<T>> listed(const battle::WalkList<T>& list) {
    return {list.begin(), list.end()};
}

// The economy as a test sets it up: one part changed, the other kept.
inline void setGold(flow::Level& level, int gold) {
    level.economy().start(gold, level.economy().life());
}
inline void setLife(flow::Level& level, int life) {
    level.economy().start(level.economy().gold(), life);
}
// The map's tower limits as a test sets them, the forbidden active skills kept.
inline void setTowerLimits(flow::Level& level, int towerLv, std::vector<int> towerIds) {
    level.map().limit(towerLv, std::move(towerIds), level.map().limitActiveSkillIDs());
}

// The level's free tower sites forgotten (their objects stay).
inline void clearTowerHolders(flow::Level& level) {
    const auto holders = level.map().towerHolders();
    for (const auto& holder : holders) {
        level.map().removeTowerHolder(*holder);
    }
}

// The level's graph copy changed by `edit`; the roads' lanes go with it.
template <class Edit>
void editGraph(flow::Level& level, Edit edit) {
    ConfigProtobuf::MapData map;
    *map.mutable_graph() = level.map().graph();
    edit(*map.mutable_graph());
    level.map().buildRoads(map);
}

// The level's waves replaced by `waves`, none released yet.
inline void directWaves(flow::Level& level, const std::vector<ConfigProtobuf::WaveConfig>& waves) {
    ConfigProtobuf::MapData map;
    for (const auto& wave : waves) {
        *map.mutable_waves()->add_data() = wave;
    }
    level.waves().build(map, std::static_pointer_cast<flow::Level>(level.shared_from_this()));
}
// Empty waves of these delays (logic steps).
inline void directWaves(flow::Level& level, const std::vector<int>& delays) {
    std::vector<ConfigProtobuf::WaveConfig> waves(delays.size());
    for (std::size_t i = 0; i < delays.size(); ++i) {
        waves[i].set_delay(delays[i]);
    }
    directWaves(level, waves);
}
// Steps the waves alone, letting each run, until `count` releases have raised "waveChange"; the
// last one released waits for its start.
inline void releaseWaves(flow::Level& level, int count) {
    for (int guard = 0; level.waves().currentWaveNum() < count && guard < 100000; ++guard) {
        level.waves().setStartNextWave();
        level.waves().step(false);
    }
}

} // namespace tests
