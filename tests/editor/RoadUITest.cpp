/*
 * Tests the road panel, which edits two separate things: roads, each a curve of points with its
 * own handles, and a graph of way points with labelled handles. The fixture serves only the
 * panel's part of the screen template, and open() puts a made-up map in place of map 1 and loads
 * the panel from it. Tests press the panel's buttons or move handles, then compare the edited
 * data, the handles and the saved map, which must agree. Map points are two-dimensional: their y
 * is the world's z.
 */
#include "editor/RoadUI.h"

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "editor/MapEditorControl.h"
#include "editor/RoadComponent.h"
#include "editor/RoadNode.h"
#include "editor/WayPointComponent.h"
#include "editor/WayPointPath.h"
#include "editor/WayPointPathNode.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "flow/level/CurveMeshBuilder.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace editor {
namespace {

using ConfigProtobuf::MapData;
using engine::Vector2;
using engine::Vector3;
using tests::VectorNear;

constexpr const char* kPanelPath = "assets/gamelogic/res/prefab/ui/roadpanel.prefab";

// The "Road" panel of the editor's screen template, served alone so the panel is made with its
// buttons and links but without the rest of the editor.
tests::BundleFolder::Entries panelEntries() {
    // Reads the template from the source folder named at compile time and parses it, so the panel
    // under test always has the buttons and links of the real screen.
    std::ifstream in(std::string(TALLOWFEN_UI_TEMPLATES) + "/mapeditorui.prefab");
    const auto screen = nlohmann::json::parse(in);
    for (const auto& child : screen["children"]) {
        if (child["name"] == "Road") {
            tests::BundleFolder::Entries entries;
            // The child object is written out as a template of its own, under the path from which
            // the fixture creates the panel.
            entries[kPanelPath] = tests::BundleFolder::bytes(child.dump());
            return entries;
        }
    }
    // Recorded as a failure and followed by an empty set, because ASSERT can't be used where a
    // value is returned. Creating the panel then has nothing to load.
    ADD_FAILURE() << "the screen has no Road panel";
    return {};
}

class RoadUITest : public EditorFixture {
protected:
    // The bundle is installed before CreatePrefab asks for its path, and the panel gets its parent
    // before the first step runs.
    void SetUp() override {
        EditorFixture::SetUp();
        bundles.add("roadpanel", panelEntries());
        bundles.install();
        startStore();
        level = engine::GameObject::create("mapEditorLevel");
        ui = flow::GameControl::CreatePrefab<RoadUI>("Road", kPanelPath);
        ASSERT_TRUE(ui);
        ui->parent = level;
        step();
    }
    // Opens `map`, in the place of map 1, as the editor's opened map and loads the panel from it.
    void open(MapData map) {
        // `map` is the function's own copy, so giving it id 1 leaves the caller's map unchanged.
        map.set_id(1);
        MapData* stored = MapEditorControl::find(1);
        ASSERT_NE(stored, nullptr);
        *stored = map;
        // The stored map is overwritten before it becomes the current map, then it is opened, and
        // only then does the panel load. saveFun later writes to this opened map, which the tests
        // read through openedMapData().
        MapEditorControl::changeMapData(stored);
        MapEditorControl::openCurrentMap();
        ui->loadRoad();
        step();
    }

    // Each inner list becomes one road that has only its curve; the lanes are left empty until the
    // panel saves.
    static MapData withRoads(std::initializer_list<std::vector<Vector2>> roads) {
        MapData map;
        for (const auto& curve : roads) {
            auto* road = map.add_road();
            for (const Vector2 p : curve) {
                auto* point = road->add_curve();
                point->set_x(p.x);
                point->set_y(p.y);
            }
        }
        return map;
    }

    // A graph record: each node's point and its children; parents and roots follow from them.
    struct GraphNode {
        Vector2 point;
        std::vector<int> children;
    };
    // Tests state only the children, as indices into `nodes`, and the links back are derived here.
    // For 0 with children 1 and 2, nodes 1 and 2 get parent 0 and node 0 gets -1.
    static MapData withGraph(const std::vector<GraphNode>& nodes) {
        MapData map;
        auto* graph = map.mutable_graph();
        for (const auto& n : nodes) {
            auto* record = graph->add_nodes();
            record->mutable_point()->set_x(n.point.x);
            record->mutable_point()->set_y(n.point.y);
            for (const int c : n.children) {
                record->add_childnodes(c);
            }
        }
        // All records must exist before this pass, since a child may come later in the list than
        // its parent.
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            for (const int c : nodes[static_cast<std::size_t>(i)].children) {
                graph->mutable_nodes(c)->add_parentnodes(i);
            }
        }
        // Runs after the parents are complete, because roots and leafs are full copies of the
        // records. A root gets its -1 before it is copied, so the copy has it too, and a single
        // node becomes both root and leaf.
        for (int i = 0; i < graph->nodes_size(); ++i) {
            if (graph->nodes(i).parentnodes_size() == 0) {
                graph->mutable_nodes(i)->add_parentnodes(-1);
                *graph->add_roots() = graph->nodes(i);
            }
            if (graph->nodes(i).childnodes_size() == 0) {
                *graph->add_leafs() = graph->nodes(i);
            }
        }
        return map;
    }

    // Gives each handle's world x and z as a map point and checks on the way that the handle lies
    // on the ground.
    static std::vector<Vector2> handlePoints(const std::vector<std::shared_ptr<RoadNode>>& handles) {
        std::vector<Vector2> points;
        for (const auto& h : handles) {
            const Vector3 p = h->transform().position();
            EXPECT_FLOAT_EQ(p.y, 0.0f);
            points.push_back({p.x, p.z});
        }
        return points;
    }
    static void expectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
        // A different count leaves only this helper, which avoids reading past the shorter list;
        // the calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_TRUE(VectorNear(actual[i], expected[i], 1e-4f)) << "point " << i;
        }
    }
    // The graph handles' labels, in handle order.
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (const auto& h : ui->wpc->_roadNodes) {
            // A handle without a label yields a text no index can match, so the comparison fails
            // instead of reading through null.
            texts.push_back(h->t ? h->t->text : "<no label>");
        }
        return texts;
    }
    std::vector<Vector2> graphPoints() const {
        std::vector<Vector2> points;
        for (const auto& n : ui->wpc->wpp->getNodes()) {
            points.push_back(n->pos);
        }
        return points;
    }
    void click(const std::shared_ptr<engine::Button>& button) {
        // A button missing from the template ends only this helper with a failure; the calling
        // test continues without the press.
        ASSERT_TRUE(button);
        button->onClick.invoke();
    }

    std::shared_ptr<engine::GameObject> level;
    std::shared_ptr<RoadUI> ui;
};

TEST_F(RoadUITest, ANewRoadOnAnEmptyMapHasThreePointsAndSavesItsCurveWithThreeLanes) {
    open(MapData());
    ASSERT_TRUE(ui->wpc);
    EXPECT_TRUE(ui->rcs.empty());
    click(ui->addRoadBtn);
    step();
    ASSERT_TRUE(ui->rc);
    ASSERT_EQ(ui->rcs.size(), 1u);
    // A new road starts at the origin and runs right in steps of 1. The last of its three points,
    // index 2, is the selected one.
    expectPoints(ui->rc->cmb->nodeList, {{0, 0}, {1, 0}, {2, 0}});
    expectPoints(handlePoints(ui->rc->_roadNodes), {{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(ui->rc->cmb->selectedNodeIndex, 2);
    EXPECT_EQ(ui->rc->gameObject().name(), "road");
    EXPECT_EQ(ui->rc->_roadNodes[0]->gameObject().name(), "roadNode");

    ui->saveFun();
    const MapData* saved = MapEditorControl::openedMapData();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->road_size(), 1);
    const auto& road = saved->road(0);
    ASSERT_EQ(road.curve_size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(road.curve(i).x(), static_cast<float>(i));
        EXPECT_FLOAT_EQ(road.curve(i).y(), 0.0f);
    }
    // Lane 0 lies on the side of (-dy, dx): up the map for a road running right.
    ASSERT_EQ(road.waypoints_size(), 3);
    // The road runs along +x, so its side direction (-dy, dx) is (0, 1). Lane 0 therefore lies at
    // y 0.3, the middle lane on the curve itself and lane 2 at -0.3.
    const float offsets[] = {0.3f, 0.0f, -0.3f};
    for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE(lane);
        ASSERT_GE(road.waypoints(lane).points_size(), 2);
        for (const auto& p : road.waypoints(lane).points()) {
            EXPECT_NEAR(p.y(), offsets[lane], 1e-4f);
        }
        EXPECT_NEAR(road.waypoints(lane).points(0).x(), 0.0f, 1e-4f);
    }
    // Adding a road must not start a graph; the two are edited and saved independently.
    EXPECT_EQ(saved->graph().nodes_size(), 0);
}

// SetUp has already created the panel and run one step, so both the log line and the hiding are in
// place when the test starts.
TEST_F(RoadUITest, ThePanelLogsItsSetUpOnceAndHidesBeforeItsFirstFrame) {
    EXPECT_EQ(log.count("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"), 1u);
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_TRUE(level->alive());
}

TEST_F(RoadUITest, PointButtonsEditTheSelectedRoadAndItsHandlesFollow) {
    enum class Op { Add, Insert, Remove };
    struct Case {
        const char* name;
        // The points of the one road, the selected index before the press, and what both must be
        // afterwards.
        std::vector<Vector2> start;
        int selected;
        Op op;
        std::vector<Vector2> expected;
        int selectedAfter;
    };
    // Inserting before point 0 has no point to average with, so the new one goes 1 to the left:
    // (4, 2) gives (3, 2). Elsewhere it is the midpoint, as (1, 0) and (3, 0) give (2, 0). Add
    // ignores the selection, places (3, 1) one to the right of the last point (2, 1) and selects
    // it. The last two cases hold selections that name no point, which must change nothing.
    const Case cases[] = {
        {"insert before point 0 of a road from (4, 2)",
         {{4, 2}, {6, 2}},
         0,
         Op::Insert,
         {{3, 2}, {4, 2}, {6, 2}},
         0},
        {"insert before point 2: the midpoint",
         {{0, 0}, {1, 0}, {3, 0}},
         2,
         Op::Insert,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         2},
        {"remove the last of three: the one before is selected",
         {{0, 0}, {1, 0}, {2, 0}},
         2,
         Op::Remove,
         {{0, 0}, {1, 0}},
         1},
        {"remove a middle point: the next takes its index",
         {{0, 0}, {1, 0}, {2, 0}},
         1,
         Op::Remove,
         {{0, 0}, {2, 0}},
         1},
        {"add after the last point", {{0, 0}, {2, 1}}, 0, Op::Add, {{0, 0}, {2, 1}, {3, 1}}, 2},
        {"insert with a selection past the end does nothing",
         {{0, 0}, {1, 0}},
         5,
         Op::Insert,
         {{0, 0}, {1, 0}},
         5},
        {"remove with no selection does nothing", {{0, 0}, {1, 0}}, -1, Op::Remove, {{0, 0}, {1, 0}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(withRoads({c.start}));
        ASSERT_TRUE(ui->rc);
        // Set directly rather than by tapping a handle, so that indices such as 5 and -1 can be
        // tried as well.
        ui->rc->cmb->selectedNodeIndex = c.selected;
        click(c.op == Op::Add ? ui->addBtn : c.op == Op::Insert ? ui->insertBtn : ui->removeBtn);
        step();
        expectPoints(ui->rc->cmb->nodeList, c.expected);
        // The handles must match the data after each press in number, order and place, not just
        // the point that changed.
        expectPoints(handlePoints(ui->rc->_roadNodes), c.expected);
        EXPECT_EQ(ui->rc->cmb->selectedNodeIndex, c.selectedAfter);
    }
}

TEST_F(RoadUITest, RemovingARoadsLastPointRemovesItAndSelectsTheFirstRoadLeft) {
    // The middle road has a single point, so removing that point leaves it with none.
    open(withRoads({{{0, 0}, {1, 0}}, {{5, 5}}, {{9, 0}, {9, 1}}}));
    ASSERT_EQ(ui->rcs.size(), 3u);
    const auto first = ui->rcs[0];
    const auto single = ui->rcs[1];
    EXPECT_EQ(ui->rc, ui->rcs[2]) << "the last road loaded is selected";
    ui->selectRoad(*single);
    EXPECT_FALSE(ui->rcs[2]->_roadNodes[0]->gameObject().activeSelf()) << "the previous road's handles hide";

    // A one-point road is saved with its curve and no lanes.
    ui->saveFun();
    // All three roads are saved, but lanes need a direction: the road with one point gets 0 of
    // them and a road with two points gets 3.
    ASSERT_EQ(MapEditorControl::openedMapData()->road_size(), 3);
    EXPECT_EQ(MapEditorControl::openedMapData()->road(1).curve_size(), 1);
    EXPECT_EQ(MapEditorControl::openedMapData()->road(1).waypoints_size(), 0);
    EXPECT_EQ(MapEditorControl::openedMapData()->road(0).waypoints_size(), 3);

    // Keeps the handle reachable, so it can be asked whether it was destroyed along with its road.
    const auto handle = single->_roadNodes[0];
    single->cmb->selectedNodeIndex = 0;
    click(ui->removeBtn);
    step();
    ASSERT_EQ(ui->rcs.size(), 2u);
    // With its only point gone the road is removed, and the first road takes over the selection
    // and shows its handles again.
    EXPECT_EQ(ui->rc, first);
    EXPECT_FALSE(single->alive());
    EXPECT_FALSE(handle->alive());
    EXPECT_TRUE(first->_roadNodes[0]->gameObject().activeSelf());

    // Removing a whole road selects none of the others, unlike removing its last point above. Add
    // then has no road to work on.
    click(ui->removeRoadBtn);
    step();
    EXPECT_FALSE(ui->rc);
    ASSERT_EQ(ui->rcs.size(), 1u);
    EXPECT_FALSE(first->alive());
    click(ui->addBtn); // no road selected: nothing
    ui->saveFun();
    ASSERT_EQ(MapEditorControl::openedMapData()->road_size(), 1);
    // The road left over is the one that starts at x 9, so the two removed roads are gone from the
    // saved map too.
    EXPECT_FLOAT_EQ(MapEditorControl::openedMapData()->road(0).curve(0).x(), 9.0f);
}

TEST_F(RoadUITest, TappingAHandleMovesItsOwnRoadsPointAndTappingARoadSelectsIt) {
    open(withRoads({{{0, 0}, {1, 0}}, {{4, 0}, {5, 0}}}));
    const auto a = ui->rcs[0];
    const auto b = ui->rcs[1];
    ASSERT_EQ(ui->rc, b);
    const auto handle = a->_roadNodes[1];
    // Moves only the handle. The road's point follows at the tap, which takes the handle's x and
    // z, here (3, -2).
    handle->transform().setPosition({3, 0, -2});
    engine::PointerEventData tap;
    // The handle belongs to road a while road b is selected, so the edit must go to the handle's
    // owner and not to the selection.
    handle->OnPointerClick(tap);
    expectPoints(a->cmb->nodeList, {{0, 0}, {3, -2}});
    EXPECT_EQ(a->cmb->selectedNodeIndex, 1);
    EXPECT_TRUE(VectorNear(handle->pos, {3, -2}));
    EXPECT_EQ(ui->rc, b) << "the selected road stays";
    expectPoints(b->cmb->nodeList, {{4, 0}, {5, 0}});

    // Tapping the road itself, unlike tapping its handle, changes the selection and swaps which
    // handles are shown.
    a->OnPointerClick(tap);
    EXPECT_EQ(ui->rc, a);
    EXPECT_TRUE(a->_roadNodes[0]->gameObject().activeSelf());
    EXPECT_FALSE(b->_roadNodes[0]->gameObject().activeSelf());
}

TEST_F(RoadUITest, GraphButtonsPlaceTheNewNodeAndSelectItsHandle) {
    enum class Op { Extend, Insert, Entry };
    struct Case {
        const char* name;
        std::vector<GraphNode> graph;
        int selected; // handle index; -1 none
        Op op;
        Vector2 expected;
        int predecessor; // node index of the new node's first predecessor; -1 a root
    };
    // Extend goes 1 further along the direction from the first predecessor: from (2, -3) to (2, 0)
    // that is (0, 1), giving (2, 1). A root has no such direction and goes right, from (5, 5) to
    // (6, 5). When both nodes share a place the direction has length 0, and the new node must stay
    // there rather than become NaN. Insert halves the way to the first successor: (0, 0) and (4,
    // 2) give (2, 1).
    const Case cases[] = {
        {"extend away from the first predecessor", {{{2, -3}, {1}}, {{2, 0}, {}}}, 1, Op::Extend, {2, 1}, 1},
        {"extend from a root: one to the right", {{{5, 5}, {}}}, 0, Op::Extend, {6, 5}, 0},
        {"extend with nothing selected: a second root at the origin",
         {{{5, 5}, {}}},
         -1,
         Op::Extend,
         {0, 0},
         -1},
        {"extend from a node on its predecessor: same place, no NaN",
         {{{1, 1}, {1}}, {{1, 1}, {}}},
         1,
         Op::Extend,
         {1, 1},
         1},
        {"insert: the midpoint to the first successor",
         {{{0, 0}, {1}}, {{4, 2}, {}}},
         0,
         Op::Insert,
         {2, 1},
         0},
        {"insert after a node without successor extends it", {{{5, 5}, {}}}, 0, Op::Insert, {6, 5}, 0},
        {"new entry at the origin", {{{5, 5}, {}}}, 0, Op::Entry, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(withGraph(c.graph));
        ASSERT_EQ(ui->wpc->_roadNodes.size(), c.graph.size());
        // Set directly for each case, since loading a graph selects the last handle by itself.
        ui->wpc->selectNode =
            c.selected < 0 ? nullptr : ui->wpc->_roadNodes[static_cast<std::size_t>(c.selected)];
        click(c.op == Op::Extend   ? ui->addPosBtn
              : c.op == Op::Insert ? ui->insertPosBtn
                                   : ui->addStartPosBtn);
        step();
        const auto& nodes = ui->wpc->wpp->getNodes();
        // Exactly one node and one handle are added, and the new handle becomes the selection
        // through which the node is read.
        ASSERT_EQ(nodes.size(), c.graph.size() + 1);
        ASSERT_EQ(ui->wpc->_roadNodes.size(), nodes.size());
        ASSERT_TRUE(ui->wpc->selectNode);
        const auto made = ui->wpc->selectNode->node.lock();
        ASSERT_TRUE(made);
        EXPECT_TRUE(VectorNear(made->pos, c.expected, 1e-4f));
        const Vector3 at = ui->wpc->selectNode->transform().position();
        EXPECT_TRUE(VectorNear(at, {c.expected.x, 0, c.expected.y}, 1e-4f));
        // An empty predecessor list stands for a root. Otherwise the first predecessor must be the
        // very node the case names, compared as a pointer.
        const auto before = made->perNodes.empty() ? nullptr : made->perNodes.front().lock();
        EXPECT_EQ(before, c.predecessor < 0 ? nullptr : nodes[static_cast<std::size_t>(c.predecessor)]);
    }
}

TEST_F(RoadUITest, MergeJoinsTheNodesWithinHalfAUnitIntoOneHandleAtTheirMean) {
    // Distance counts from the selected node: the second is 0.3 away and joins, the third
    // sqrt(0.25 + 0.01), about 0.51, and stays. The second and third are only about 0.22 apart, so
    // joining must not spread from node to node.
    open(withGraph({{{0, 0}, {}}, {{0.3f, 0}, {}}, {{0.5f, 0.1f}, {}}}));
    ui->wpc->selectNode = ui->wpc->_roadNodes[0];
    const auto far = ui->wpc->_roadNodes[2];
    click(ui->mergePosBtn);
    step();
    ASSERT_EQ(ui->wpc->wpp->getNodes().size(), 2u);
    ASSERT_EQ(ui->wpc->_roadNodes.size(), 2u);
    // The merged node gets its handle after the ones that remain, so the third node's old handle
    // is now first and must be the same object.
    EXPECT_EQ(ui->wpc->_roadNodes[0], far) << "the third node, about 0.51 away, stays";
    const auto merged = ui->wpc->selectNode->node.lock();
    ASSERT_TRUE(merged);
    // The mean of (0, 0) and (0.3, 0), for both the node and its handle.
    EXPECT_TRUE(VectorNear(merged->pos, {0.15f, 0}, 1e-4f));
    EXPECT_TRUE(VectorNear(ui->wpc->selectNode->transform().position(), {0.15f, 0, 0}, 1e-4f));
}

TEST_F(RoadUITest, EveryLabelShowsItsNodesIndexAfterARemovalOrAMerge) {
    enum class Op { Remove, Merge };
    struct Case {
        const char* name;
        Op op;
        int selected;
    };
    const Case cases[] = {
        {"remove the entry", Op::Remove, 0},
        {"remove a middle node", Op::Remove, 1},
        {"merge the entry with its close successor", Op::Merge, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0 -> 1 -> 2 -> 3, the first two 0.4 apart.
        open(withGraph({{{0, 0}, {1}}, {{0.4f, 0}, {2}}, {{2, 0}, {3}}, {{3, 0}, {}}}));
        EXPECT_EQ(labels(), (std::vector<std::string>{"0", "1", "2", "3"}));
        ui->wpc->selectNode = ui->wpc->_roadNodes[static_cast<std::size_t>(c.selected)];
        click(c.op == Op::Remove ? ui->removePosBtn : ui->mergePosBtn);
        step();
        // Each case takes one node away, so the later indices move down: after removing the entry,
        // the labels 1, 2, 3 must become 0, 1, 2.
        const auto& nodes = ui->wpc->wpp->getNodes();
        ASSERT_EQ(ui->wpc->_roadNodes.size(), nodes.size());
        ASSERT_EQ(nodes.size(), 3u);
        for (const auto& handle : ui->wpc->_roadNodes) {
            const auto node = handle->node.lock();
            ASSERT_TRUE(node);
            // Looks the node up in the graph instead of using the handle's own position in its
            // list, since after a merge the two orders may differ.
            const auto index = std::find(nodes.begin(), nodes.end(), node) - nodes.begin();
            EXPECT_EQ(handle->t->text, std::to_string(index));
        }
    }
}

TEST_F(RoadUITest, AMapWithoutAGraphOpensEmptyAndExtendAndEntryStartOne) {
    // A map with one node is opened first, so a node or handle left over from it would show up in
    // the empty map.
    open(withGraph({{{1, 1}, {}}}));
    open(MapData());
    ASSERT_TRUE(ui->wpc);
    EXPECT_TRUE(ui->wpc->wpp->getNodes().empty());
    EXPECT_TRUE(ui->wpc->_roadNodes.empty());
    EXPECT_FALSE(ui->wpc->selectNode);
    for (const auto& button : {ui->removePosBtn, ui->insertPosBtn, ui->mergePosBtn}) {
        click(button); // nothing selected: nothing happens
    }
    EXPECT_TRUE(ui->wpc->wpp->getNodes().empty());
    // The first press has nothing to extend and makes a root at (0, 0), which becomes selected.
    // The second extends it to (1, 0), and the entry button then adds another root at the origin,
    // so the save holds 3 nodes and 2 roots.
    click(ui->addPosBtn);
    click(ui->addPosBtn);
    click(ui->addStartPosBtn);
    step();
    expectPoints(graphPoints(), {{0, 0}, {1, 0}, {0, 0}});
    EXPECT_EQ(labels(), (std::vector<std::string>{"0", "1", "2"}));

    ui->saveFun();
    const auto& graph = MapEditorControl::openedMapData()->graph();
    EXPECT_EQ(graph.nodes_size(), 3);
    EXPECT_EQ(graph.roots_size(), 2);
}

TEST_F(RoadUITest, OpeningAMapLogsItsGraphAndDropsThePreviousRoadsAndHandles) {
    open(withRoads({{{0, 0}, {1, 0}}}));
    // These pointers keep the old objects reachable after the next map is loaded, so that alive()
    // can tell whether they were destroyed.
    const auto oldRoad = ui->rcs[0];
    const auto oldHandle = oldRoad->_roadNodes[0];
    const auto oldGraph = ui->wpc;
    log.clear();
    MapData map = withGraph({{{0, 0}, {1, 2}}, {{1, 0}, {}}, {{0, 1}, {}}});
    open(map);
    EXPECT_FALSE(oldRoad->alive());
    EXPECT_FALSE(oldHandle->alive());
    EXPECT_FALSE(oldGraph->alive());
    EXPECT_TRUE(ui->rcs.empty());
    EXPECT_FALSE(ui->rc);
    // The log puts all nodes on one line without a separator between them, and a root shows its
    // parent as -1.
    EXPECT_TRUE(log.contains("index: 0 child:[1,2] parent:[-1]index: 1 child:[] parent:[0]index: 2 child:[] "
                             "parent:[0]"));
    // After loading, the last handle is the selected one.
    EXPECT_EQ(ui->wpc->selectNode, ui->wpc->_roadNodes.back());
    EXPECT_EQ(labels(), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(RoadUITest, DraggingAGraphHandleFollowsTheGroundUnderThePointerNotItsOwnBox) {
    // A slanted view: a ray that caught the handle's own box would land in front of the pointer.
    control->setEnabled(false);
    camera->transform().setPosition({0, 10, -10});
    camera->transform().setEulerAngles({45, 0, 0});
    camera->orthographicSize = 5;
    camera->setScreenSize(1000, 1000);
    camera->gameObject().addComponent<engine::PhysicsRaycaster>();
    open(withGraph({{{0, 0}, {1}}, {{3, 0}, {}}}));
    const auto handle = ui->wpc->_roadNodes[0];
    // The other handle is selected first, so the check at the end shows that dragging changed the
    // selection.
    ui->wpc->selectNode = ui->wpc->_roadNodes[1];
    auto screenOf = [&](Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return Vector2{s.x, s.y};
    };
    // Goes through the platform's event path and runs a frame per event, so the raycaster sees the
    // handle where the last move left it.
    auto send = [&](engine::PlatformEvent::Kind kind, Vector2 at) {
        engine::PlatformEvent e;
        e.kind = kind;
        e.position = at;
        e.button = kind == engine::PlatformEvent::Kind::PointerMove ? 0 : 1;
        loop.inject(e);
        step();
    };
    // The press is aimed at the handle's box, 0.15 above the ground. Along the 45 degree view that
    // is the ground point z 0.15, yet the handle must end exactly at z 2, so no grab offset is
    // kept here.
    send(engine::PlatformEvent::Kind::PointerDown, screenOf({0, 0.15f, 0}));
    // Small steps, so the pointer stays over the handle's box all along.
    for (int i = 1; i <= 10; ++i) {
        send(engine::PlatformEvent::Kind::PointerMove, screenOf({0, 0, 0.2f * static_cast<float>(i)}));
    }
    send(engine::PlatformEvent::Kind::PointerUp, screenOf({0, 0, 2}));
    EXPECT_TRUE(VectorNear(handle->transform().position(), {0, 0, 2}, 1e-3f));
    EXPECT_EQ(ui->wpc->selectNode, handle);
    // The node takes the handle's x and z once the pointer is released, and the other node stays
    // at (3, 0).
    EXPECT_TRUE(VectorNear(ui->wpc->wpp->getNodes()[0]->pos, {0, 2}, 1e-3f));
    expectPoints(graphPoints(), {{0, 2}, {3, 0}});
}

TEST_F(RoadUITest, SaveWritesTheGraphThenTheRoads) {
    open(withRoads({{{0, 0}, {1, 0}}}));
    click(ui->addStartPosBtn);
    std::vector<std::string> writes;
    // Each write of the collection: what the map then holds.
    MapEditorControl::writer = [&](const ConfigProtobuf::MapDatas& all) {
        // Finds the map by its own id and not by position, since the writer receives the whole
        // collection.
        const auto entry = std::find_if(all.data().begin(), all.data().end(),
                                        [](const auto& e) { return e.value().id() == 1; });
        EXPECT_NE(entry, all.data().end());
        const MapData& map = entry->value();
        writes.push_back(std::to_string(map.graph().nodes_size()) + " nodes, " +
                         std::to_string(map.road_size()) + " road curve " +
                         std::to_string(map.road_size() > 0 ? map.road(0).curve_size() : 0));
        return true;
    };
    // Adds a third point before saving, so the two writes can be told apart: the first already has
    // the new graph node but still the old curve of 2, the second has the curve of 3.
    click(ui->addBtn);
    ui->saveFun();
    EXPECT_EQ(writes, (std::vector<std::string>{"1 nodes, 1 road curve 2", "1 nodes, 1 road curve 3"}));
}

} // namespace
} // namespace editor
