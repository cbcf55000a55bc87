#include "data/ProtoCodec.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "tests/app/RunFixture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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
    // The collection the editor wrote into the data folder; none without a file.
    std::optional<ConfigProtobuf::MapDatas> editorMaps() const {
        const fs::path file = dir / "data" / "tmp" / "mapdatas.bytes";
        if (!fs::exists(file)) {
            return std::nullopt;
        }
        return data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(readText(file));
    }
    static const ConfigProtobuf::MapData* mapOf(const ConfigProtobuf::MapDatas& maps, int id) {
        for (const auto& entry : maps.data()) {
            if (entry.key() == id) {
                return &entry.value();
            }
        }
        return nullptr;
    }
    // The new map of newMapWithOnlyAnEntry, id 4, as the editor's file holds it.
    void expectOnlyAnEntry() const {
        const auto maps = editorMaps();
        ASSERT_TRUE(maps);
        const auto* made = mapOf(*maps, 4);
        ASSERT_NE(made, nullptr) << "the new map is saved";
        EXPECT_EQ(made->road_size(), 0);
        ASSERT_EQ(made->graph().nodes_size(), 1);
        ASSERT_EQ(made->graph().roots_size(), 1);
        EXPECT_EQ(made->graph().nodes(0).childnodes_size(), 0);
        EXPECT_FLOAT_EQ(made->graph().nodes(0).point().x(), 0.0f);
    }
};

const std::string openEditor = "wait active mainui\n"
                               "click mainui/Top/Settings\n"
                               "wait active setui 5s\n"
                               "click setui/Panel/Editor\n"
                               "wait active mapeditorui 5s\n";

TEST_F(MapEditorRunTest, TheSettingsOpenTheEditorAndCloseGoesBackToTheHub) {
    const RunResult run =
        runEditorScript(openEditor + "wait active mapeditorui/MapList/List/Content/cell0 5s\n"
                                     "click mapeditorui/CloseBtn\n"
                                     "wait active mainui 5s\n"
                                     "wait 5\n"
                                     "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("地图信息检查完毕！！！！"), std::string::npos) << run.output;
}

TEST_F(MapEditorRunTest, SaveAfterSelectingAnotherRowLeavesThatMapAsPackaged) {
    const RunResult run =
        runEditorScript(openEditor + "wait active mapeditorui/MapList/List/Content/cell1 5s\n"
                                     "click mapeditorui/MapList/OpenBtn\n"
                                     "wait 2\n"
                                     "click mapeditorui/Tabs/MapListBtn\n"
                                     "wait active mapeditorui/MapList/List/Content/cell1 5s\n"
                                     "click mapeditorui/MapList/List/Content/cell1\n"
                                     "wait 2\n"
                                     "click mapeditorui/SaveBtn\n"
                                     "wait 2\n"
                                     "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto saved = editorMaps();
    ASSERT_TRUE(saved) << run.output;
    const auto packaged = data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(readText(TALLOWFEN_MAP_BLOB));
    ASSERT_TRUE(packaged);
    ASSERT_TRUE(mapOf(*packaged, 2));
    ASSERT_TRUE(mapOf(*saved, 2));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*mapOf(*saved, 2), *mapOf(*packaged, 2)));
    ASSERT_TRUE(mapOf(*saved, 1)) << "the opened map is kept";
}

TEST_F(MapEditorRunTest, ALevelWhoseMapCannotBePlayedIsRefusedAndTheWorldMapStays) {
    auto maps = data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(readText(TALLOWFEN_MAP_BLOB));
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->data(0).key(), 1);
    maps->mutable_data(0)->mutable_value()->clear_waves();
    fs::create_directories(dir / "data" / "tmp");
    writeText(dir / "data" / "tmp" / "mapdatas.bytes", data::ProtoCodec::serialize(*maps));
    const RunResult run = runEditorScript("wait active mainui\n"
                                          "click worldmap/Levels/level1\n"
                                          "wait 30\n"
                                          "wait active mainui\n"
                                          "wait active worldmap\n"
                                          "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("SwitchMap(1): map 1: waves: has no wave; the level is not played"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("battle of map 1"), std::string::npos) << run.output;
}

TEST_F(MapEditorRunTest, ARoadHandleDraggedAndSavedMovesThatPointOfTheRoadOnly) {
    // Map 1 as it opens: its fourth control point (1, -1) stands at this window point, its
    // graph handle under it; the drag takes the road's, made first.
    const RunResult run = runEditorScript(openEditor + "click mapeditorui/MapList/OpenBtn\n"
                                                       "wait 3\n"
                                                       "drag 706,426 706,626 10\n"
                                                       "wait 3\n"
                                                       "click mapeditorui/SaveBtn\n"
                                                       "wait 3\n"
                                                       "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto maps = editorMaps();
    ASSERT_TRUE(maps) << run.output;
    const auto* map = mapOf(*maps, 1);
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

// From the hub: a new map, opened, given one entry node of the graph and nothing else, saved,
// and the editor closed back to the hub.
const std::string newMapWithOnlyAnEntry = openEditor + "click mapeditorui/MapList/NewBtn\n"
                                                       "wait 2\n"
                                                       "click mapeditorui/MapList/OpenBtn\n"
                                                       "wait 3\n"
                                                       "click mapeditorui/Road/addStartPosBtn\n"
                                                       "wait 2\n"
                                                       "click mapeditorui/SaveBtn\n"
                                                       "wait 2\n"
                                                       "click mapeditorui/CloseBtn\n"
                                                       "wait active mainui 5s\n";

TEST_F(MapEditorRunTest, ANewMapGivenOnlyAnEntryIsSavedSoAndListedOnTheWorldMap) {
    const RunResult run = runEditorScript(newMapWithOnlyAnEntry + "wait active worldmap/Levels/level4 5s\n"
                                                                  "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    expectOnlyAnEntry();
}

TEST_F(MapEditorRunTest, ANewMapWithOnlyAnEntryIsRefusedByTheLevelAndTheGameGoesOn) {
    // Maps 1 to 3 won, so the new map's level button, the fourth, is open.
    saveLevelsWon(dir / "data", 3, 0);
    const RunResult run = runEditorScript(newMapWithOnlyAnEntry + "wait 5\n"
                                                                  "click worldmap/Levels/level4\n"
                                                                  "wait 30\n"
                                                                  "wait active mainui 1s\n"
                                                                  "click worldmap/Levels/level1\n"
                                                                  "wait active battlemainui 10s\n"
                                                                  "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    expectOnlyAnEntry();
    EXPECT_NE(run.output.find("SwitchMap(4)"), std::string::npos) << run.output;
}

} // namespace
