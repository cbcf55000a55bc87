#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "tests/app/RunFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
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

TEST_F(MapEditorRunTest, MapAttributesSetInTheEditorArePlayedAndStayAfterARestart) {
    const std::string openAttributes = "wait active mainui 20s\n"
                                       "click mainui/Top/Settings\n"
                                       "wait active setui 5s\n"
                                       "click setui/Panel/Editor\n"
                                       "wait active mapeditorui 5s\n"
                                       "click mapeditorui/MapList/OpenBtn\n"
                                       "wait 3\n"
                                       // The roads panel, shown by Open, gives way.
                                       "click mapeditorui/Tabs/RoadBtn\n"
                                       "wait 2\n"
                                       "click mapeditorui/Tabs/MapBtn\n"
                                       "wait active mapeditorui/MapAttr 5s\n";
    const fs::path shot = dir / "attributes.png";
    // Map 1 starts with 300: one Backspace leaves 30, then +100 and seven times +10. The two
    // wood towers a level-2 map offers are the second row's first cells; the meteor is skill 0.
    std::string edit = openAttributes + "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"300\" 2s\n"
                                        "click mapeditorui/MapAttr/GoldAttr/Input\n"
                                        "key Backspace\n"
                                        "wait 2\n"
                                        "click mapeditorui/MapAttr/GoldAttr/Add100\n";
    for (int i = 0; i < 7; ++i) {
        edit += "click mapeditorui/MapAttr/GoldAttr/Add10\n";
    }
    edit += "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"200\" 2s\n"
            "click 94,316\n"
            "click 152,316\n"
            "click mapeditorui/MapAttr/Skills/Skill0\n"
            "wait 2\n"
            "screenshot " +
            shot.string() +
            "\n"
            "click mapeditorui/MapAttr/Ok\n"
            "wait 3\n"
            "click mapeditorui/CloseBtn\n"
            "wait active mainui 10s\n"
            "wait active worldmap 10s\n"
            "click worldmap/Levels/level1\n"
            "wait active battlemainui 10s\n"
            "expect text battlemainui/Top/Gold/Label \"200\" 2s\n"
            "click towerHolder\n"
            "wait active battlemainui/TowerMenu 5s\n"
            "wait 0.5s\n"
            "wait active battlemainui/TowerMenu/Offer2/Lock 2s\n"
            "quit\n";
    const RunResult played = runEditorScript(edit);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const auto maps = editorMaps(dir / "data");
    const auto* map = mapOf(maps, 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gold(), 200);
    const std::vector<int> withheld(map->limittowerids().begin(), map->limittowerids().end());
    for (const int id : {10021, 10022}) {
        EXPECT_NE(std::find(withheld.begin(), withheld.end(), id), withheld.end()) << id;
    }
    EXPECT_EQ(std::vector<int>(map->limitactivetskillids().begin(), map->limitactivetskillids().end()),
              (std::vector<int>{10000, 0, 10002}));
    EXPECT_GT(readPicture(shot).colours, 20u);

    const RunResult restarted = runEditorScript(
        openAttributes + "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"200\" 2s\nquit\n");
    EXPECT_EQ(restarted.exitCode, 0) << restarted.output;
}

} // namespace
