#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "tests/app/RunFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// The map editor through the executable, as a player or a designer uses it.
namespace {

using namespace tests;

class MapEditorRunTest : public RunFixture {
protected:
    // A headless run of the script with the editor's button shown in the settings.
    RunResult runEditorScript(const std::string& text) const {
        return runScript(writeScript(dir, text), "--map-editor");
    }
};

// The collection the editor wrote into the data folder `data`; a failure and nothing when it is
// missing or does not parse.
ConfigProtobuf::MapDatas editorMaps(const fs::path& data) {
    ConfigProtobuf::MapDatas maps;
    EXPECT_TRUE(maps.ParseFromString(readText(data / "tmp" / "mapdatas.bytes")));
    return maps;
}

const ConfigProtobuf::MapData* mapOf(const ConfigProtobuf::MapDatas& maps, int id) {
    for (const auto& entry : maps.data()) {
        if (entry.key() == id) {
            return &entry.value();
        }
    }
    return nullptr;
}

TEST_F(MapEditorRunTest, ARoadHandleDraggedAndSavedMovesThatPointOfTheRoadOnly) {
    // Map 1 as it opens: its fourth control point (1, -1) stands at this window point, its
    // graph handle under it; the drag takes the road's, made first.
    const RunResult run = runEditorScript("wait active mainui 20s\n"
                                          "click mainui/Top/Settings\n"
                                          "wait active setui 5s\n"
                                          "click setui/Panel/Editor\n"
                                          "wait active mapeditorui 5s\n"
                                          "click mapeditorui/MapList/OpenBtn\n"
                                          "wait 3\n"
                                          "drag 706,426 706,626 10\n"
                                          "wait 3\n"
                                          "click mapeditorui/SaveBtn\n"
                                          "wait 3\n"
                                          "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto maps = editorMaps(dir / "data");
    const auto* map = mapOf(maps, 1);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->road_size(), 1);
    const auto& curve = map->road(0).curve();
    ASSERT_EQ(curve.size(), 7);
    const float untouched[][2] = {{-12, 3},   {-7, 3.5f}, {-3, 1},    {1, -1},
                                  {5, -0.5f}, {9, -2.5f}, {12, -2.5f}};
    for (int i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 3) {
            EXPECT_NEAR(curve[i].x(), 1.0f, 0.3f);
            EXPECT_LT(curve[i].y(), -2.5f) << "dragged 200 pixels down the screen";
        } else {
            EXPECT_FLOAT_EQ(curve[i].x(), untouched[i][0]);
            EXPECT_FLOAT_EQ(curve[i].y(), untouched[i][1]);
        }
    }
    // Saved again from the moved curve: the centre lane passes near the new point.
    ASSERT_EQ(map->road(0).waypoints_size(), 3);
    float nearest = 1e9f;
    for (const auto& p : map->road(0).waypoints(1).points()) {
        nearest = std::min(nearest, std::hypot(p.x() - curve[3].x(), p.y() - curve[3].y()));
    }
    EXPECT_LT(nearest, 0.5f);
    ASSERT_EQ(map->graph().nodes_size(), 7);
    EXPECT_FLOAT_EQ(map->graph().nodes(3).point().x(), 1.0f) << "the graph's node stays";
    EXPECT_FLOAT_EQ(map->graph().nodes(3).point().y(), -1.0f);
}

} // namespace
