/*
 * Checks that MapBounds::check accepts a map filled to its limits and gives a single located line
 * once a limit is passed. Both tests send their maps through problemsOf, which turns the problems
 * into text and also verifies that the returned flag agrees with the list. The first test spoils a
 * copy of one full map per case, so a case sees only its own change; the second fills empty maps
 * far past a limit.
 */
#include "data/MapBounds.h"

#include "tests/data/MapAtBounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace data {
namespace {

using ConfigProtobuf::MapData;

// The label "map 7" is passed in and becomes the start of each line, whatever id the map holds;
// the second test relies on this, as its maps have no id set.
std::vector<std::string> problemsOf(const MapData& map) {
    std::vector<ContentProblem> problems;
    const bool within = MapBounds::check(map, "map 7", problems);
    std::vector<std::string> lines;
    for (const ContentProblem& p : problems) {
        lines.push_back(p.line());
    }
    // True has to come with an empty list and false with at least one problem, so each map sent
    // through here tests the flag too.
    EXPECT_EQ(within, lines.empty());
    return lines;
}

TEST(MapBoundsTest, AMapAtEveryBoundIsTakenAndOneMoreOfAnythingIsRefusedWhereItIs) {
    const MapData atBounds = tests::mapAtBounds(7, 1001, "shu");
    EXPECT_TRUE(problemsOf(atBounds).empty());
    struct Case {
        const char* located;
        std::function<void(MapData&)> addOne;
    };
    const Case cases[] = {
        {"road: 17 is more than the 16 allowed",
         [](MapData& m) {
             *m.add_road() = m.road(0);
         }},
        {"road[3].curve: 501 is more than the 500 allowed",
         [](MapData& m) {
             m.mutable_road(3)->add_curve();
         }},
        {"road[5].waypoints: 9 is more than the 8 allowed",
         [](MapData& m) {
             m.mutable_road(5)->add_waypoints();
         }},
        {"road[2].waypoints[7].points: 2001 is more than the 2000 allowed",
         [](MapData& m) {
             m.mutable_road(2)->mutable_waypoints(7)->add_points();
         }},
        {"graph.nodes: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             m.mutable_graph()->add_nodes();
         }},
        {"graph.nodes[10].childNodes: 17 is more than the 16 allowed",
         [](MapData& m) {
             // Node 10 already has 16 links from the builder: 9 down to 0, then six more zeros
             // where the index is held at 0. Node 0 would not serve here, as it gets no children.
             m.mutable_graph()->mutable_nodes(10)->add_childnodes(0);
         }},
        {"graph.nodes[500].parentNodes: 17 is more than the 16 allowed",
         [](MapData& m) {
             m.mutable_graph()->mutable_nodes(500)->add_parentnodes(0);
         }},
        {"graph.roots: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             m.mutable_graph()->add_roots();
         }},
        {"graph.leafs: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             m.mutable_graph()->add_leafs();
         }},
        {"towerPos: 201 is more than the 200 allowed",
         [](MapData& m) {
             m.add_towerpos();
         }},
        {"waves.data: 501 is more than the 500 allowed",
         [](MapData& m) {
             m.mutable_waves()->add_data();
         }},
        {"waves.data[499].monsters: 51 is more than the 50 allowed",
         [](MapData& m) {
             m.mutable_waves()->mutable_data(499)->add_monsters();
         }},
        {"waves.data[3].monsters[7].monsterNum: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             // The number of monsters is a value and not a list, so this case sets it one over the
             // limit instead of adding an item.
             m.mutable_waves()->mutable_data(3)->mutable_monsters(7)->set_monsternum(1001);
         }},
        {"parts: 501 is more than the 500 allowed",
         [](MapData& m) {
             m.add_parts();
         }},
        {"limitTowerIDs: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             m.add_limittowerids(1);
         }},
        {"limitActivetSkillIDs: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             m.add_limitactivetskillids(0);
         }},
        {"unlockMonsterIds: 1001 is more than the 1000 allowed",
         [](MapData& m) {
             m.add_unlockmonsterids(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.located);
        MapData map = atBounds;
        c.addOne(map);
        // Comparing the whole vector also proves that no second line is given.
        EXPECT_EQ(problemsOf(map), std::vector<std::string>{std::string("map 7: ") + c.located});
    }
}

TEST(MapBoundsTest, AHugeMapGivesOneLineNotOnePerItem) {
    struct Case {
        const char* name;
        std::function<void(MapData&)> fill;
        const char* located;
    };
    const Case cases[] = {
        {"of two lists past their bounds, the first",
         [](MapData& m) {
             // The loop runs 501 times, so parts are one over their 500 and tower sites 301 over
             // their 200; only the tower sites may be reported.
             for (int i = 0; i <= MapBounds::kMostParts; ++i) {
                 m.add_towerpos();
                 m.add_parts();
             }
         },
         "map 7: towerPos: 501 is more than the 200 allowed"},
        {"a list past its bound is not looked into",
         [](MapData& m) {
             for (int i = 0; i <= MapBounds::kMostWaves; ++i) {
                 // Each wave also holds a group of 1001 monsters, one over its own limit, so
                 // looking into the waves would add further lines.
                 m.mutable_waves()->add_data()->add_monsters()->set_monsternum(MapBounds::kMostMonsters + 1);
             }
         },
         "map 7: waves.data: 501 is more than the 500 allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapData map;
        c.fill(map);
        EXPECT_EQ(problemsOf(map), std::vector<std::string>{c.located});
    }
}

} // namespace
} // namespace data
