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

// From the hub into the editor, map 1 (the list's first row) opened on the decorations tab.
const std::string openFirstMapsDecorations = editorFromTheHub + "wait 0.5s\n"
                                                                "click mapeditorui/MapList/OpenBtn\n"
                                                                "wait 0.3s\n"
                                                                "click mapeditorui/Tabs/DecorationsBtn\n"
                                                                "wait active mapeditorui/MapPart 2s\n"
                                                                "wait 0.3s\n";

std::string partsOf(const ConfigProtobuf::MapData& map) {
    ConfigProtobuf::MapData parts;
    *parts.mutable_parts() = map.parts();
    return parts.SerializeAsString();
}

TEST_F(MapEditorRunTest, ADecorationPlacedTurnedAndScaledInTheEditorStandsInTheFirstLevel) {
    const fs::path shot = fs::path(TALLOWFEN_SHOT_DIR) / "run-editor-decoration.png";
    const RunResult edit =
        runEditorScript(openFirstMapsDecorations +
                        "# the banner, the list's tenth kind\n"
                        "click mapeditorui/MapPart/List/Content/Cell9\n"
                        "click mapeditorui/MapPart/AddBtn\n"
                        "wait exists mapEditorLevel/qizi 2s\n"
                        "# right of and below the screen's centre; the drag's end selects it\n"
                        "drag mapEditorLevel/qizi 900,500 10\n"
                        "wait active mapeditorui/Transform 2s\n"
                        "click mapeditorui/Transform/leftBtn\n"
                        "click mapeditorui/Transform/leftBtn\n"
                        "click mapeditorui/Transform/topBtn\n"
                        "click mapeditorui/Transform/scaleXBtn\n"
                        "click mapeditorui/SaveBtn\n"
                        "wait 0.5s\n"
                        "screenshot " +
                        shot.string() + "\nquit\n");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const auto saved = savedEditorMaps(dir / "data");
    const ConfigProtobuf::MapData* first = savedMap(saved, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->parts_size(), 0);
    const ConfigProtobuf::MapPart& banner = first->parts(first->parts_size() - 1);
    EXPECT_EQ(banner.key(), "qizi");
    EXPECT_GT(banner.x(), 1);
    EXPECT_LT(banner.y(), -1) << "ground z runs up the screen";
    EXPECT_NEAR(banner.ry(), 190, 1e-3);
    EXPECT_NEAR(banner.sx(), 1.2, 1e-3);
    EXPECT_NEAR(banner.sy(), 1.1, 1e-3);
    EXPECT_NEAR(banner.sz(), 1.1, 1e-3);
    EXPECT_GT(readPicture(shot).colours, 20u);

    const RunResult play = runScript(writeScript(dir, "wait active mainui\n"
                                                      "click worldmap/Levels/level1\n"
                                                      "wait active battlemainui 10s\n"
                                                      "wait exists qizi 5s\n"
                                                      "remember qizi\n"
                                                      "wait 1s\n"
                                                      "expect still qizi\n"
                                                      "quit\n"));
    ASSERT_EQ(play.exitCode, 0) << play.output;
    EXPECT_EQ(play.output.find("[error]"), std::string::npos) << play.output;
}

TEST_F(MapEditorRunTest, OpeningADecoratedMapAndSavingLeavesItsDecorationsAsTheyWere) {
    const RunResult edit =
        runEditorScript(openFirstMapsDecorations + "click mapeditorui/SaveBtn\nwait 0.5s\nquit\n");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const auto saved = savedEditorMaps(dir / "data");
    // The packaged collection the executable starts from, built beside it.
    ConfigProtobuf::MapDatas packaged;
    ASSERT_TRUE(packaged.ParseFromString(
        readText(fs::path(TALLOWFEN_EXE).parent_path().parent_path() / "content" / "mapdatas.bytes")));
    for (const auto& entry : packaged.data()) {
        SCOPED_TRACE(entry.key());
        const ConfigProtobuf::MapData* kept = savedMap(saved, entry.key());
        ASSERT_NE(kept, nullptr);
        EXPECT_GT(entry.value().parts_size(), 0);
        EXPECT_EQ(partsOf(*kept), partsOf(entry.value()));
    }
}

} // namespace
