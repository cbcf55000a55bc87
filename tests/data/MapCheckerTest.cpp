/*
 * Tests MapChecker::playable by spoiling a minimal playable map in one way at a time and comparing
 * the fields of the reported problems, in order, with the expected ones. The configuration holds a
 * single monster row, the one the map's only group refers to, so the unspoiled map gives no
 * problems. A second test covers the entry and lane values that are accepted.
 */
#include "data/MapChecker.h"

#include "tests/data/PlayableMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace data {
namespace {

constexpr int kMonster = 2001;

// The key and the id inside the row are separate fields, so both are set. With this row alone,
// monster 9999 in the cases below is unknown.
ConfigProtobuf::Configs oneMonster() {
    ConfigProtobuf::Configs configs;
    auto* row = configs.add_monsterconfigs();
    row->set_key(kMonster);
    row->mutable_value()->set_id(kMonster);
    return configs;
}

TEST(MapCheckerPlayableTest, NamesEachFaultThatKeepsABattleFromBeingPlayed) {
    using Map = ConfigProtobuf::MapData;
    struct Case {
        const char* what;
        std::function<void(Map&)> spoil;
        // The fields named, in order; empty for a playable map.
        std::vector<std::string> fields;
    };
    // Without roots the group's entry 0 no longer exists, so the two cases that lose them name the
    // group's x after graph.roots.
    const std::vector<Case> cases{
        {"sound", [](Map&) {}, {}},
        {"no waves message", [](Map& m) { m.clear_waves(); }, {"waves"}},
        {"empty waves", [](Map& m) { m.mutable_waves()->clear_data(); }, {"waves"}},
        {"no graph", [](Map& m) { m.clear_graph(); }, {"graph.roots", "waves.data[0].monsters[0].x"}},
        {"no entry",
         [](Map& m) { m.mutable_graph()->clear_roots(); },
         {"graph.roots", "waves.data[0].monsters[0].x"}},
        {"an entry without a first step",
         [](Map& m) { m.mutable_graph()->mutable_roots(0)->clear_childnodes(); },
         {"graph.roots[0].childNodes"}},
        {"first lane of two points",
         [](Map& m) { m.mutable_road(0)->mutable_waypoints(0)->mutable_points()->RemoveLast(); },
         {"road[0].waypoints[0]"}},
        {"no road", [](Map& m) { m.clear_road(); }, {"road[0].waypoints[0]"}},
        {"life 0", [](Map& m) { m.set_life(0); }, {"life"}},
        {"life -3", [](Map& m) { m.set_life(-3); }, {"life"}},
        {"a monster without a row",
         [](Map& m) { m.mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_monsterid(9999); },
         {"waves.data[0].monsters[0].monsterId"}},
        {"entry 1 of one",
         [](Map& m) { m.mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_x(1); },
         {"waves.data[0].monsters[0].x"}},
        {"entry -2",
         [](Map& m) { m.mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_x(-2); },
         {"waves.data[0].monsters[0].x"}},
        {"lane 3",
         [](Map& m) { m.mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_y(3); },
         {"waves.data[0].monsters[0].y"}},
        {"lane -2",
         [](Map& m) { m.mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_y(-2); },
         {"waves.data[0].monsters[0].y"}},
        {"a cycle",
         [](Map& m) {
             // Node 0 already leads to node 1, so this link back closes the loop 0, 1, 0. The
             // matching parent is added too, which keeps both directions in agreement and leaves
             // the loop as the only fault.
             m.mutable_graph()->mutable_nodes(1)->add_childnodes(0);
             m.mutable_graph()->mutable_nodes(0)->add_parentnodes(1);
         },
         {"graph.nodes[0]"}},
        {"a child outside the nodes",
         [](Map& m) { m.mutable_graph()->mutable_nodes(1)->add_childnodes(7); },
         {"graph.nodes[1].childNodes[0]"}},
    };
    const auto configs = oneMonster();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case so that faults do not add up.
        Map map = tests::playableMap(5, kMonster);
        c.spoil(map);
        std::vector<std::string> fields;
        for (const auto& problem : MapChecker::playable(map, configs)) {
            EXPECT_EQ(problem.where, "map 5");
            fields.push_back(problem.field);
        }
        EXPECT_EQ(fields, c.fields);
    }
}

TEST(MapCheckerPlayableTest, EntryMinusOneAndEveryLaneArePlayed) {
    const auto configs = oneMonster();
    // With lanes -2 and 3 refused in the test above, both ends of the accepted range are covered.
    for (const int lane : {-1, 0, 1, 2}) {
        SCOPED_TRACE(lane);
        auto map = tests::playableMap(1, kMonster);
        auto& group = *map.mutable_waves()->mutable_data(0)->mutable_monsters(0);
        // Entry -1 is accepted although the map has only entry 0, while -2 and 1 are refused
        // above.
        group.set_x(-1);
        group.set_y(lane);
        EXPECT_TRUE(MapChecker::playable(map, configs).empty());
    }
}

} // namespace
} // namespace data
