#pragma once

#include "data/MapBounds.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <algorithm>
#include <string>

namespace tests {

// A playable map holding as much of everything as the bounds allow: full roads across the
// field, a graph of chained nodes with every link allowed, every node an entry, tower sites,
// waves of groups sending monsters of row `monster`, decorations of `part`.
inline ConfigProtobuf::MapData mapAtBounds(int id, int monster, const std::string& part) {
    using data::MapBounds;
    // x from -12 to 12 over `count` points.
    const auto across = [](int i, int count) {
        return -12.0f + 24.0f * static_cast<float>(i) / (count - 1);
    };
    ConfigProtobuf::MapData map;
    map.set_id(id);
    map.set_gold(300);
    map.set_life(20);
    for (int r = 0; r < MapBounds::kMostRoads; ++r) {
        auto& road = *map.add_road();
        const float y = -5.0f + 0.6f * static_cast<float>(r);
        for (int i = 0; i < MapBounds::kMostCurvePoints; ++i) {
            auto& p = *road.add_curve();
            p.set_x(across(i, MapBounds::kMostCurvePoints));
            p.set_y(y);
        }
        for (int l = 0; l < MapBounds::kMostLanes; ++l) {
            auto& lane = *road.add_waypoints();
            for (int i = 0; i < MapBounds::kMostLanePoints; ++i) {
                auto& p = *lane.add_points();
                p.set_x(across(i, MapBounds::kMostLanePoints));
                p.set_y(y + 0.05f * static_cast<float>(l));
            }
        }
    }
    // Numbered against the walk, as an editor may number them: node 0 is the castle, and each
    // node leads to the next lower ones.
    auto& graph = *map.mutable_graph();
    const int nodes = MapBounds::kMostNodes;
    for (int i = 0; i < nodes; ++i) {
        auto& node = *graph.add_nodes();
        node.mutable_point()->set_x(-across(i, nodes));
        for (int k = 1; k <= MapBounds::kMostLinks; ++k) {
            if (i > 0) {
                node.add_childnodes(std::max(i - k, 0));
            }
            node.add_parentnodes(std::min(i + k, nodes - 1));
        }
    }
    for (int i = 0; i < nodes; ++i) {
        *graph.add_roots() = graph.nodes(nodes - 1 - i);
        *graph.add_leafs() = graph.nodes(0);
    }
    for (int i = 0; i < MapBounds::kMostTowerSites; ++i) {
        auto& p = *map.add_towerpos();
        p.set_x(across(i % 20, 20));
        p.set_y(-5.0f + static_cast<float>(i / 20));
    }
    for (int w = 0; w < MapBounds::kMostWaves; ++w) {
        auto& wave = *map.mutable_waves()->add_data();
        wave.set_delay(w == 0 ? 0 : 30);
        for (int g = 0; g < MapBounds::kMostGroups; ++g) {
            auto& group = *wave.add_monsters();
            group.set_monsterid(monster);
            group.set_monsternum(MapBounds::kMostMonsters);
            group.set_interval(30);
            group.set_x(g);
            group.set_y(-1);
        }
    }
    for (int i = 0; i < MapBounds::kMostParts; ++i) {
        auto& p = *map.add_parts();
        p.set_key(part);
        p.set_x(across(i % 25, 25));
        p.set_y(6.0f);
        p.set_sx(1);
    }
    for (int i = 0; i < MapBounds::kMostIds; ++i) {
        map.add_limittowerids(i);
        map.add_limitactivetskillids(0);
        map.add_unlockmonsterids(monster);
    }
    return map;
}

} // namespace tests
