#include "data/ProtoCodec.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "tests/app/RunFixture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
};

// The hub's settings, then the editor's button.
const std::string editorFromTheHub = "wait active mainui 20s\n"
                                     "click mainui/Top/Settings\n"
                                     "wait active setui 5s\n"
                                     "click setui/Panel/Editor\n"
                                     "wait active mapeditorui 5s\n";

// The collection the editor wrote into the data folder `data`; a failure and nothing when it is
// missing or does not parse.
ConfigProtobuf::MapDatas savedEditorMaps(const fs::path& data) {
    ConfigProtobuf::MapDatas maps;
    EXPECT_TRUE(maps.ParseFromString(readText(data / "tmp" / "mapdatas.bytes")));
    return maps;
}

const ConfigProtobuf::MapData* savedMap(const ConfigProtobuf::MapDatas& maps, int id) {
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
    const RunResult run = runEditorScript(editorFromTheHub + "click mapeditorui/MapList/OpenBtn\n"
                                                             "wait 3\n"
                                                             "drag 706,426 706,626 10\n"
                                                             "wait 3\n"
                                                             "click mapeditorui/SaveBtn\n"
                                                             "wait 3\n"
                                                             "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto maps = savedEditorMaps(dir / "data");
    const auto* map = savedMap(maps, 1);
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

// The sites of `map` as (x, y) pairs.
std::vector<std::pair<float, float>> sitesOf(const ConfigProtobuf::MapData& map) {
    std::vector<std::pair<float, float>> sites;
    for (const auto& p : map.towerpos()) {
        sites.emplace_back(p.x(), p.y());
    }
    return sites;
}

TEST_F(MapEditorRunTest, AMovedAndAnAddedTowerSiteAreKeptAndTheAddedOneTakesATowerInTheLevel) {
    // The editor's camera looks down at the origin, 66.7 pixels a unit: (x, y) of the map is
    // the window point (640 + 66.7 x, 360 - 66.7 y). Map 1's first site (-8, 2.2) goes to
    // (-6, -3), the added one from the origin to (3, 3); then the road's point (1, -1) is moved.
    const RunResult edit = runEditorScript(editorFromTheHub + "click mapeditorui/MapList/OpenBtn\n"
                                                              "wait 3\n"
                                                              "click mapeditorui/Tabs/TowerPosBtn\n"
                                                              "wait active mapeditorui/TowerPos 2s\n"
                                                              "remember mapEditorLevel/towerHolder#0\n"
                                                              "drag mapEditorLevel/towerHolder#0 240,560 10\n"
                                                              "expect moved mapEditorLevel/towerHolder#0\n"
                                                              "click mapeditorui/TowerPos/AddSiteBtn\n"
                                                              "wait exists mapEditorLevel/towerHolder#8 2s\n"
                                                              "drag mapEditorLevel/towerHolder#8 840,160 10\n"
                                                              "click mapeditorui/Tabs/RoadBtn\n"
                                                              "wait 3\n"
                                                              "drag 706,426 706,626 10\n"
                                                              "wait 3\n"
                                                              "click mapeditorui/SaveBtn\n"
                                                              "wait 3\n"
                                                              "click mapeditorui/CloseBtn\n"
                                                              "wait active mainui 5s\n"
                                                              "quit\n");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const auto edited = savedEditorMaps(dir / "data");
    const auto* map = savedMap(edited, 1);
    ASSERT_NE(map, nullptr);
    const auto sites = sitesOf(*map);
    ASSERT_EQ(sites.size(), 9u);
    const std::vector<std::pair<float, float>> untouched = {
        {-4.6f, 3.5f}, {-3, -0.2f}, {1.5f, 0.3f}, {5, -1.7f}, {6.5f, 0}, {7.5f, -3.1f}, {9.5f, -1.3f}};
    EXPECT_EQ(std::vector(sites.begin() + 1, sites.end() - 1), untouched);
    struct Moved {
        std::size_t index;
        float x, y;
    };
    for (const Moved& m : {Moved{0, -6, -3}, Moved{8, 3, 3}}) {
        SCOPED_TRACE(m.index);
        EXPECT_NEAR(sites[m.index].first, m.x, 0.1f);
        EXPECT_NEAR(sites[m.index].second, m.y, 0.1f);
    }
    EXPECT_LT(map->road(0).curve(3).y(), -2.5f) << "the road's point moved too";

    // A new start reads the editor's file: the editor shows the sites where they were left,
    // so saving again untouched writes the same ones.
    const fs::path shown = dir / "editor-sites.png";
    const RunResult reopen = runEditorScript(editorFromTheHub +
                                             "click mapeditorui/MapList/OpenBtn\n"
                                             "wait exists mapEditorLevel/towerHolder#8 2s\n"
                                             "wait 3\n"
                                             "screenshot " +
                                             shown.string() +
                                             "\n"
                                             "click mapeditorui/SaveBtn\n"
                                             "wait 3\n"
                                             "quit\n");
    ASSERT_EQ(reopen.exitCode, 0) << reopen.output;
    const auto resaved = savedEditorMaps(dir / "data");
    const auto* again = savedMap(resaved, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(sitesOf(*again), sites);
    EXPECT_GT(readPicture(shown).colours, 20u);

    // The level is built from the edited map: its ninth holder is the added site.
    const RunResult play = runEditorScript("wait active mainui 20s\n"
                                           "click worldmap/Levels/level1\n"
                                           "wait active battlemainui 10s\n"
                                           "click towerHolder#8\n"
                                           "wait active battlemainui/TowerMenu 5s\n"
                                           "wait 0.5s\n"
                                           "click battlemainui/TowerMenu/Offer1\n"
                                           "wait exists tower 5s\n"
                                           "quit\n");
    ASSERT_EQ(play.exitCode, 0) << play.output;
}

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

} // namespace
