/*
 * Checks how CurveMeshBuilder turns a list of road nodes into a flat ribbon mesh. The nodes are
 * smoothed into curve points, each point gets a left and a right outline vertex, and the result
 * fills one mesh shared by the object's filter and collider. Nodes lie in a plane whose y becomes
 * the world's z. Tests of GetVertices work on bare points, while the others fill a builder and
 * call BuildMesh. Node edits only mark the mesh, and RefreshMesh or the next frame then rebuilds
 * it.
 */
#include "flow/level/CurveMeshBuilder.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Ray.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace flow {
namespace {

using engine::Vector2;
using engine::Vector3;
using tests::VectorNear;

class CurveMeshBuilderTest : public tests::EngineFixture {
protected:
    // A road object as the map editor makes one: the builder alone.
    std::shared_ptr<CurveMeshBuilder> road(std::vector<Vector2> nodes = {}) {
        auto object = engine::GameObject::create("road0");
        auto builder = object->addComponent<CurveMeshBuilder>();
        // Writing the list directly marks no rebuild, so a test that needs the mesh has to call
        // BuildMesh itself.
        builder->nodeList = std::move(nodes);
        return builder;
    }
};

TEST_F(CurveMeshBuilderTest, TwoNodesMakeAnEasedRibbonOfFourCrossSections) {
    auto builder = road({{0, 0}, {27, 0}});
    builder->width = 2.0f;
    builder->uvTiling = 3.0f;
    ASSERT_TRUE(builder->BuildMesh());
    const engine::Mesh& mesh = *builder->mesh();
    // The curve points lie 8, 11 and 8 units apart instead of 9 each, as the curve moves more
    // slowly near its end nodes.
    const float along[] = {0, 8, 19, 27};
    ASSERT_EQ(mesh.vertices().size(), 8u);
    ASSERT_EQ(mesh.uv().size(), 8u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Left of an eastward road is north: +z in the world.
        EXPECT_TRUE(VectorNear(mesh.vertices()[2 * i], {along[i], 0, 1}, 1e-4f));
        EXPECT_TRUE(VectorNear(mesh.vertices()[2 * i + 1], {along[i], 0, -1}, 1e-4f));
        // u is the tiling times the travelled part of the length, so the second cross section has
        // 3 * 8 / 27, about 0.89. v is 1 on the left edge and 0 on the right.
        EXPECT_TRUE(VectorNear(mesh.uv()[2 * i], {3.0f * along[i] / 27, 1}, 1e-5f));
        EXPECT_TRUE(VectorNear(mesh.uv()[2 * i + 1], {3.0f * along[i] / 27, 0}, 1e-5f));
        EXPECT_TRUE(VectorNear(mesh.normals()[2 * i], {0, 1, 0}));
    }
    EXPECT_EQ(mesh.uv()[6].x, 3.0f);
    // Even indices are left vertices and odd ones right. Each gap between neighbouring cross
    // sections takes two triangles, so four sections give 3 * 6 = 18 indices.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5, 4, 6, 5, 5, 6, 7}));
    EXPECT_EQ(mesh.name(), "CurveMesh");
}

TEST_F(CurveMeshBuilderTest, CountsFollowNodesAndSmoothWithSmoothBelowOneTakenAsOne) {
    struct Case {
        int nodes;
        int smooth;
        std::size_t curvePoints;
    };
    // The count is (nodes - 1) * smooth + 1, with smooth raised to at least 1: five nodes at 4
    // give 17 points, three nodes at 0 or -5 give 3.
    const Case cases[] = {
        {2, 1, 2}, {2, 3, 4}, {3, 3, 7}, {5, 4, 17}, {3, 0, 3}, {3, -5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodes << " nodes, smooth " << c.smooth);
        std::vector<Vector2> nodes;
        for (int i = 0; i < c.nodes; ++i) {
            nodes.push_back({4.0f * static_cast<float>(i), static_cast<float>(i % 2)});
        }
        auto builder = road(nodes);
        builder->smooth = c.smooth;
        ASSERT_TRUE(builder->BuildMesh());
        const std::size_t vertices = 2 * c.curvePoints;
        EXPECT_EQ(builder->mesh()->vertices().size(), vertices);
        // Six indices for each gap: 17 points make 34 vertices and 3 * 34 - 6 = 96 indices, which
        // is 16 gaps.
        EXPECT_EQ(builder->mesh()->triangles().size(), 3 * vertices - 6);
        EXPECT_EQ(builder->CalculateWayPoint(3)[1].size(), c.curvePoints);
    }
}

TEST_F(CurveMeshBuilderTest, MitresMeetWhereTheOffsetEdgesCross) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        // Left and right offset of each point in turn, so point i owns the entries 2i and 2i + 1.
        std::vector<Vector2> outline;
    };
    const float r2 = std::sqrt(2.0f);
    // In the square turn the left edges y = 1 and x = 9 cross at (9, 1), the right ones at (11,
    // -1). In the 45 degree bend the crossing shifts along the road by tan(22.5 degrees), about
    // 0.414, which is where 11 - r2 = 9.586 comes from.
    const Case cases[] = {
        {"a right turn to the north",
         {{0, 0}, {10, 0}, {10, 10}},
         {{0, 1}, {0, -1}, {9, 1}, {11, -1}, {9, 10}, {11, 10}}},
        {"a 45 degree bend",
         {{0, 0}, {10, 0}, {20, 10}},
         {{0, 1},
          {0, -1},
          {11 - r2, 1},
          {9 + r2, -1},
          {20 - 1 / r2, 10 + 1 / r2},
          {20 + 1 / r2, 10 - 1 / r2}}},
        {"collinear joints take the offset start",
         {{0, 0}, {1, 0}, {2, 0}},
         {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}}},
        {"a repeated point has no normal: its offsets stay on the centre",
         {{0, 0}, {0, 0}, {5, 0}},
         {{0, 0}, {0, 0}, {0, 1}, {0, -1}, {5, 1}, {5, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the offset to one side, so 1 stands for a road two units wide.
        const auto outline = CurveMeshBuilder::GetVertices(c.points, 1.0f);
        ASSERT_EQ(outline.size(), c.outline.size());
        for (std::size_t i = 0; i < outline.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(VectorNear(outline[i], c.outline[i], 1e-4f));
        }
    }
}

TEST_F(CurveMeshBuilderTest, AHairpinIsBevelledInsteadOfSpiking) {
    // Out east ten units and back west one unit north: the joint turns by about 174 degrees.
    const std::vector<Vector2> points{{0, 0}, {10, 0}, {0, 1}};
    const auto outline = CurveMeshBuilder::GetVertices(points, 1.0f);
    ASSERT_EQ(outline.size(), 6u);
    // The unit direction of the way back: the segment (-10, 1) has the length sqrt(101).
    const Vector2 back = Vector2(-10, 1) / std::sqrt(101.0f);
    // The middle of the bevel between the two offset ends, on either side.
    const Vector2 leftBevel = (Vector2(10, 1) + (Vector2(10, 0) + Vector2::Perpendicular(back))) * 0.5f;
    const Vector2 rightBevel = (Vector2(10, -1) + (Vector2(10, 0) - Vector2::Perpendicular(back))) * 0.5f;
    EXPECT_TRUE(VectorNear(outline[2], leftBevel, 1e-4f));
    EXPECT_TRUE(VectorNear(outline[3], rightBevel, 1e-4f));

    // Built as a road, no vertex strays further than four half-widths from the curve.
    auto builder = road({{0, 0}, {10, 0}, {0, 0.5f}, {10, 1}});
    // Smooth 1 adds no points between the nodes, so the sharp joints reach the outline unsoftened.
    builder->smooth = 1;
    ASSERT_TRUE(builder->BuildMesh());
    const auto& vertices = builder->mesh()->vertices();
    // Must use the same smooth value as the build, or curve[i] would no longer belong to the
    // vertices 2i and 2i + 1.
    const auto curve = CurveMeshBuilder::CalculateCurve(builder->nodeList, 1, false);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(i);
        for (const Vector3 v : {vertices[2 * i], vertices[2 * i + 1]}) {
            EXPECT_LE(Vector2::Distance({v.x, v.z}, curve[i]), 4 * builder->width * 0.5f + 1e-4f);
        }
    }
}

TEST_F(CurveMeshBuilderTest, MitresUpToFourOffsetsLongAreKept) {
    // A joint turning by `turn` degrees has a mitre of 1 / cos(turn / 2) offsets: four at about 151.
    struct Case {
        float turn;
        bool mitred;
    };
    // The cases sit close to the limit on both sides: 150 degrees needs 1 / cos(75) = 3.86 offsets
    // and keeps its mitre, 152 needs 1 / cos(76) = 4.13 and loses it.
    for (const Case c : {Case{90, true}, Case{150, true}, Case{152, false}, Case{170, false}}) {
        SCOPED_TRACE(c.turn);
        const float radians = c.turn * 3.14159265f / 180;
        // The third point lies ten units from the joint, in the first segment's direction turned
        // by the angle.
        const std::vector<Vector2> points{
            {0, 0}, {10, 0}, {10 + 10 * std::cos(radians), 10 * std::sin(radians)}};
        const auto outline = CurveMeshBuilder::GetVertices(points, 1.0f);
        const float reach = Vector2::Distance(outline[3], points[1]);
        if (c.mitred) {
            EXPECT_NEAR(reach, 1 / std::cos(radians / 2), 1e-3f);
        } else {
            // The bevel's middle is the mean of two unit offsets that stand `turn` degrees apart,
            // so it lies cos(turn / 2) from the joint, about 0.24 at 152 degrees.
            EXPECT_NEAR(reach, std::cos(radians / 2), 1e-3f);
        }
    }
}

TEST_F(CurveMeshBuilderTest, AZeroLengthRoadHasNoTextureRun) {
    auto builder = road({{3, 3}, {3, 3}});
    ASSERT_TRUE(builder->BuildMesh());
    for (const Vector2 uv : builder->mesh()->uv()) {
        // With a length of 0, dividing by it would give NaN, which fails this exact comparison
        // too.
        EXPECT_EQ(uv.x, 0.0f);
    }
    for (const Vector3 v : builder->mesh()->vertices()) {
        // Without a direction there is no normal, so both edges fall together on the centre.
        EXPECT_EQ(v, Vector3(3, 0, 3));
    }
}

TEST_F(CurveMeshBuilderTest, AStraightRoadsLanesRunAQuarterWidthBeside) {
    auto builder = road({{0, 0}, {4, 0}, {8, 0}});
    builder->width = 2.0f;
    const auto lanes = builder->CalculateWayPoint(3);
    ASSERT_EQ(lanes.size(), 3u);
    ASSERT_EQ(lanes[1].size(), 7u);
    for (std::size_t i = 0; i < lanes[1].size(); ++i) {
        SCOPED_TRACE(i);
        // A quarter of the width 2 is 0.5. Lane 0 runs on the left, lane 1 on the centre line and
        // lane 2 on the right.
        EXPECT_TRUE(VectorNear(lanes[0][i], {lanes[1][i].x, 0.5f}));
        EXPECT_TRUE(VectorNear(lanes[2][i], {lanes[1][i].x, -0.5f}));
    }
    // A single node makes no curve, and the result then has no lanes at all, not three empty ones.
    EXPECT_TRUE(road({{1, 1}})->CalculateWayPoint(3).empty());
}

TEST_F(CurveMeshBuilderTest, FewerThanTwoNodesEmptyTheMesh) {
    auto builder = road({{0, 0}, {5, 0}});
    ASSERT_TRUE(builder->BuildMesh());
    builder->nodeList.pop_back();
    // The failed build also has to wipe the earlier ribbon, or the road would go on showing nodes
    // it no longer has.
    EXPECT_FALSE(builder->BuildMesh());
    EXPECT_TRUE(builder->mesh()->vertices().empty());
    EXPECT_TRUE(builder->mesh()->triangles().empty());
}

TEST_F(CurveMeshBuilderTest, TheBuilderBringsItsFilterRendererAndColliderSharingOneMesh) {
    auto builder = road({{0, 0}, {10, 0}});
    engine::GameObject& object = builder->gameObject();
    const auto filter = object.getComponent<engine::MeshFilter>();
    const auto collider = object.getComponent<engine::MeshCollider>();
    ASSERT_TRUE(filter);
    ASSERT_TRUE(collider);
    EXPECT_TRUE(object.getComponent<engine::MeshRenderer>());
    // Both hold the same mesh object and not a copy, so a later build reaches them without being
    // assigned again.
    EXPECT_EQ(filter->mesh, builder->mesh());
    EXPECT_EQ(collider->sharedMesh, builder->mesh());
    // Built at creation with no nodes; the battle fills the nodes and builds again.
    ASSERT_TRUE(builder->BuildMesh());
    float distance = 0;
    // The ray falls straight down from height 10 onto the ribbon at height 0. At z = 0.5 it meets
    // the road, at z = 1.5 it passes beside it, so the default half-width lies between the two.
    EXPECT_TRUE(collider->raycast({{5, 10, 0.5f}, {0, -1, 0}}, 100, distance));
    EXPECT_NEAR(distance, 10, 1e-4f);
    EXPECT_FALSE(collider->raycast({{5, 10, 1.5f}, {0, -1, 0}}, 100, distance));
}

TEST_F(CurveMeshBuilderTest, EditsMarkARebuildThatTheNextFrameRuns) {
    struct Case {
        const char* name;
        void (*edit)(CurveMeshBuilder&);
        std::vector<Vector2> nodes;
        bool marked;
    };
    // The edits treat a bad index differently: insert moves it to the nearest end, move takes a
    // negative one as 0 but ignores one past the end, and remove ignores both. An ignored edit
    // marks nothing.
    const Case cases[] = {
        {"add appends",
         [](CurveMeshBuilder& b) {
             b.AddNode({9, 9});
         },
         {{0, 0}, {1, 0}, {9, 9}},
         true},
        {"insert past the end appends",
         [](CurveMeshBuilder& b) {
             b.InsertNode(7, {9, 9});
         },
         {{0, 0}, {1, 0}, {9, 9}},
         true},
        {"insert before a negative index goes first",
         [](CurveMeshBuilder& b) {
             b.InsertNode(-3, {9, 9});
         },
         {{9, 9}, {0, 0}, {1, 0}},
         true},
        {"insert in the middle",
         [](CurveMeshBuilder& b) {
             b.InsertNode(1, {9, 9});
         },
         {{0, 0}, {9, 9}, {1, 0}},
         true},
        {"move of a negative index moves the first",
         [](CurveMeshBuilder& b) {
             b.MoveNode(-1, {9, 9});
         },
         {{9, 9}, {1, 0}},
         true},
        {"move past the end changes nothing",
         [](CurveMeshBuilder& b) {
             b.MoveNode(2, {9, 9});
         },
         {{0, 0}, {1, 0}},
         false},
        {"remove", [](CurveMeshBuilder& b) { b.RemoveNode(0); }, {{1, 0}}, true},
        {"remove past the end changes nothing",
         [](CurveMeshBuilder& b) { b.RemoveNode(2); },
         {{0, 0}, {1, 0}},
         false},
        {"remove of a negative index changes nothing",
         [](CurveMeshBuilder& b) { b.RemoveNode(-1); },
         {{0, 0}, {1, 0}},
         false},
        {"clear", [](CurveMeshBuilder& b) { b.ClearNodes(); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto builder = road({{0, 0}, {1, 0}});
        c.edit(*builder);
        EXPECT_EQ(builder->nodeList, c.nodes);
        // RefreshMesh reports whether a rebuild was pending, not whether a ribbon came out: it is
        // true even after a removal or clearing that leaves fewer than two nodes.
        EXPECT_EQ(builder->RefreshMesh(), c.marked);
    }
    auto builder = road({{0, 0}, {1, 0}});
    builder->AddNode({2, 0});
    step();
    // The frame has already used up the mark, so nothing is left to refresh.
    EXPECT_FALSE(builder->RefreshMesh());
    // Three nodes at the default smooth of 3 give 2 * 3 + 1 = 7 curve points with two vertices
    // each.
    EXPECT_EQ(builder->mesh()->vertices().size(), 2u * 7u);
}

} // namespace
} // namespace flow
