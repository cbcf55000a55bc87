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

TEST_F(MapEditorRunTest, MapOnesWavesReplacedInTheWavesPanelAreStoredAndListedAfterARestart) {
    const std::string openWaves = "wait active mainui 20s\n"
                                  "click mainui/Top/Settings\n"
                                  "wait active setui 5s\n"
                                  "click setui/Panel/Editor\n"
                                  "wait active mapeditorui 5s\n"
                                  "click mapeditorui/MapList/OpenBtn\n"
                                  "wait 3\n"
                                  "click mapeditorui/Tabs/MonsterBtn\n"
                                  "wait active mapeditorui/Waves 5s\n";
    const std::string waves = "mapeditorui/Waves/";
    const std::string detail = waves + "WaveMonster/";
    std::string edit = openWaves;
    // Waves 5 down to 2 go; each tap selects the row its cell shows.
    for (const char* cell : {"WaveCell5", "WaveCell4", "WaveCell3", "WaveCell2"}) {
        edit += "click " + waves + "WaveList/Content/" + cell + "\nwait 2\nclick " + waves +
                "waveRemoveBtn\nwait 2\n";
    }
    // Wave 0: its one group becomes eleven of the fourth monster of the table (1004).
    edit += "click " + waves +
            "WaveList/Content/WaveCell0\nwait 2\n"
            "click " +
            detail +
            "iconBtn\nwait 2\n"
            "click " +
            detail +
            "ChooseMonster/List/Content/Cell3\nwait 2\n"
            "click " +
            detail +
            "ChooseMonster/okBtn\nwait 2\n"
            "click " +
            detail +
            "numAttr/add1Btn\n"
            "click " +
            detail +
            "numAttr/add100Btn\n"
            "click " +
            detail +
            "numAttr/add10Btn\nwait 2\n"
            "click " +
            detail + "refreshBtn\nwait 2\n";
    // Wave 1: selecting it selects its first group, which goes; its second stays.
    edit += "click " + waves + "WaveList/Content/WaveCell1\nwait 2\n";
    edit += "click " + waves + "monsterRemoveBtn\nwait 2\n";
    edit += "click " + waves + "okBtn\nwait 3\nquit\n";
    const RunResult run = runEditorScript(edit);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto maps = editorMaps(dir / "data");
    const auto* map = mapOf(maps, 1);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->waves().data_size(), 2);
    struct Group {
        int monsterId;
        int num;
    };
    const Group expected[] = {{1004, 11}, {1005, 2}};
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(w);
        const auto& wave = map->waves().data(w);
        ASSERT_EQ(wave.monsters_size(), 1);
        EXPECT_EQ(wave.monsters(0).monsterid(), expected[w].monsterId);
        EXPECT_EQ(wave.monsters(0).monsternum(), expected[w].num);
    }

    // A new start reads the editor's file: the panel lists the two waves with their gold, and
    // level 1 plays them: two waves, the first one's monster announced as new.
    const RunResult again = runEditorScript(openWaves + "expect text " + waves +
                                            "totalGoldText \"total gold:185\" 3s\n"
                                            "wait active " +
                                            waves +
                                            "WaveList/Content/WaveCell1 3s\n"
                                            "click mapeditorui/CloseBtn\n"
                                            "wait active mainui 10s\n"
                                            "click worldmap/Levels/level1\n"
                                            "wait active battlemainui 10s\n"
                                            "expect text battlemainui/Top/Wave/Label \"0/2\" 2s\n"
                                            "wait active waveStartBtn 20s\n"
                                            "click waveStartBtn\n"
                                            "wait exists monster 10s\n"
                                            "wait active newTipItem 10s\n"
                                            "click newTipItem\n"
                                            "wait active tipui 5s\n"
                                            "expect text tipui/Panel/Name \"Shield Ghoul\" 2s\n"
                                            "quit\n");
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

} // namespace
