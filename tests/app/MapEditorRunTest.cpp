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

// The packaged collection the executable starts from, built beside it.
ConfigProtobuf::MapDatas packagedMaps() {
    ConfigProtobuf::MapDatas maps;
    EXPECT_TRUE(maps.ParseFromString(readText(TALLOWFEN_MAP_BLOB)));
    return maps;
}

TEST_F(MapEditorRunTest, TheSettingsOpenTheEditorAndCloseGoesBackToTheHub) {
    const RunResult run =
        runEditorScript(editorFromTheHub + "wait active mapeditorui/MapList/List/Content/cell0 5s\n"
                                           "click mapeditorui/CloseBtn\n"
                                           "wait active mainui 5s\n"
                                           "wait 5\n"
                                           "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("地图信息检查完毕！！！！"), std::string::npos) << run.output;
}

TEST_F(MapEditorRunTest, SaveAfterSelectingAnotherRowLeavesThatMapAsPackaged) {
    const RunResult run =
        runEditorScript(editorFromTheHub + "wait active mapeditorui/MapList/List/Content/cell1 5s\n"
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
    const auto saved = savedEditorMaps(dir / "data");
    const auto packaged = packagedMaps();
    ASSERT_TRUE(savedMap(packaged, 2));
    ASSERT_TRUE(savedMap(saved, 2));
    EXPECT_TRUE(
        google::protobuf::util::MessageDifferencer::Equals(*savedMap(saved, 2), *savedMap(packaged, 2)));
    ASSERT_TRUE(savedMap(saved, 1)) << "the opened map is kept";
}

TEST_F(MapEditorRunTest, ALevelWhoseMapCannotBePlayedIsRefusedAndTheWorldMapStays) {
    auto maps = packagedMaps();
    ASSERT_EQ(maps.data(0).key(), 1);
    maps.mutable_data(0)->mutable_value()->clear_waves();
    fs::create_directories(dir / "data" / "tmp");
    writeText(dir / "data" / "tmp" / "mapdatas.bytes", data::ProtoCodec::serialize(maps));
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

// From the hub: a new map, opened, given one entry node of the graph and nothing else, saved,
// and the editor closed back to the hub.
const std::string newMapOpened = editorFromTheHub + "click mapeditorui/MapList/NewBtn\n"
                                                    "wait 2\n"
                                                    "click mapeditorui/MapList/OpenBtn\n"
                                                    "wait 3\n";
const std::string newMapWithOnlyAnEntry = newMapOpened + "click mapeditorui/Road/addStartPosBtn\n"
                                                         "wait 2\n"
                                                         "click mapeditorui/SaveBtn\n"
                                                         "wait 2\n"
                                                         "click mapeditorui/CloseBtn\n"
                                                         "wait active mainui 5s\n";

// The new map of newMapWithOnlyAnEntry, id 4, as the editor's file holds it.
void expectOnlyAnEntry(const fs::path& data) {
    const auto maps = savedEditorMaps(data);
    const auto* made = savedMap(maps, 4);
    ASSERT_NE(made, nullptr) << "the new map is saved";
    EXPECT_EQ(made->road_size(), 0);
    ASSERT_EQ(made->graph().nodes_size(), 1);
    ASSERT_EQ(made->graph().roots_size(), 1);
    EXPECT_EQ(made->graph().nodes(0).childnodes_size(), 0);
    EXPECT_FLOAT_EQ(made->graph().nodes(0).point().x(), 0.0f);
}

TEST_F(MapEditorRunTest, ANewMapGivenOnlyAnEntryIsSavedSoAndListedOnTheWorldMap) {
    const RunResult run = runEditorScript(newMapWithOnlyAnEntry + "wait active worldmap/Levels/level4 5s\n"
                                                                  "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    expectOnlyAnEntry(dir / "data");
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
    expectOnlyAnEntry(dir / "data");
    EXPECT_NE(run.output.find("SwitchMap(4)"), std::string::npos) << run.output;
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

// From the hub into the editor, map 1 (the list's first row) opened.
const std::string firstMapOpened = editorFromTheHub + "click mapeditorui/MapList/OpenBtn\n"
                                                      "wait 3\n";

// The roads panel, shown by Open, gives way to the attributes.
const std::string attributesShownOverTheRoads = "click mapeditorui/Tabs/RoadBtn\n"
                                                "wait 2\n"
                                                "click mapeditorui/Tabs/MapBtn\n"
                                                "wait active mapeditorui/MapAttr 5s\n";

// In the shown attributes panel of map 1: its gold from 300 to 200 (one Backspace leaves 30, then
// +100 and seven times +10), the two wood towers a level-2 map offers (the second row's first
// cells) and the meteor (skill 0) withheld; OK not yet pressed.
std::string firstMapsGoldTo200AndWoodAndMeteorWithheld() {
    std::string edit = "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"300\" 2s\n"
                       "click mapeditorui/MapAttr/GoldAttr/Input\n"
                       "key Backspace\n"
                       "wait 2\n"
                       "click mapeditorui/MapAttr/GoldAttr/Add100\n";
    for (int i = 0; i < 7; ++i) {
        edit += "click mapeditorui/MapAttr/GoldAttr/Add10\n";
    }
    return edit + "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"200\" 2s\n"
                  "click 94,316\n"
                  "click 152,316\n"
                  "click mapeditorui/MapAttr/Skills/Skill0\n"
                  "wait 2\n";
}

const std::string attributesOk = "click mapeditorui/MapAttr/Ok\n"
                                 "wait 3\n";

// In level 1 just begun: the gold of the edited attributes.
const std::string levelOneHas200Gold = "expect text battlemainui/Top/Gold/Label \"200\" 2s\n";

// In level 1: a site's build menu shows the first withheld wood tower locked.
const std::string levelOneWithholdsTheWoodTower = "click towerHolder\n"
                                                  "wait active battlemainui/TowerMenu 5s\n"
                                                  "wait 0.5s\n"
                                                  "wait active battlemainui/TowerMenu/Offer2/Lock 2s\n";

// The stored attributes of firstMapsGoldTo200AndWoodAndMeteorWithheld.
void expectGold200AndWoodAndMeteorWithheld(const ConfigProtobuf::MapData& map) {
    EXPECT_EQ(map.gold(), 200);
    const std::vector<int> withheld(map.limittowerids().begin(), map.limittowerids().end());
    for (const int id : {10021, 10022}) {
        EXPECT_NE(std::find(withheld.begin(), withheld.end(), id), withheld.end()) << id;
    }
    EXPECT_EQ(std::vector<int>(map.limitactivetskillids().begin(), map.limitactivetskillids().end()),
              (std::vector<int>{10000, 0, 10002}));
}

TEST_F(MapEditorRunTest, MapAttributesSetInTheEditorArePlayedAndStayAfterARestart) {
    const std::string openAttributes = firstMapOpened + attributesShownOverTheRoads;
    const fs::path shot = dir / "attributes.png";
    std::string edit = openAttributes + firstMapsGoldTo200AndWoodAndMeteorWithheld() + "screenshot " +
                       shot.string() + "\n" + attributesOk +
                       "click mapeditorui/CloseBtn\n"
                       "wait active mainui 10s\n"
                       "wait active worldmap 10s\n"
                       "click worldmap/Levels/level1\n"
                       "wait active battlemainui 10s\n" +
                       levelOneHas200Gold + levelOneWithholdsTheWoodTower + "quit\n";
    const RunResult played = runEditorScript(edit);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const auto maps = savedEditorMaps(dir / "data");
    const auto* map = savedMap(maps, 1);
    ASSERT_NE(map, nullptr);
    expectGold200AndWoodAndMeteorWithheld(*map);
    EXPECT_GT(readPicture(shot).colours, 20u);

    const RunResult restarted = runEditorScript(
        openAttributes + "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"200\" 2s\nquit\n");
    EXPECT_EQ(restarted.exitCode, 0) << restarted.output;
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

// In the shown decorations panel: a banner added, dragged right of and below the screen's centre,
// turned twice, scaled up once along both axes and once along x.
const std::string bannerAddedMovedTurnedAndScaled = "# the banner, the list's tenth kind\n"
                                                    "click mapeditorui/MapPart/List/Content/Cell9\n"
                                                    "click mapeditorui/MapPart/AddBtn\n"
                                                    "wait exists mapEditorLevel/qizi 2s\n"
                                                    "# the drag's end selects it\n"
                                                    "drag mapEditorLevel/qizi 900,500 10\n"
                                                    "wait active mapeditorui/Transform 2s\n"
                                                    "click mapeditorui/Transform/leftBtn\n"
                                                    "click mapeditorui/Transform/leftBtn\n"
                                                    "click mapeditorui/Transform/topBtn\n"
                                                    "click mapeditorui/Transform/scaleXBtn\n";

// The banner of bannerAddedMovedTurnedAndScaled as the map stores it: its last decoration.
void expectTheBannerPlaced(const ConfigProtobuf::MapData& map) {
    ASSERT_GT(map.parts_size(), 0);
    const ConfigProtobuf::MapPart& banner = map.parts(map.parts_size() - 1);
    EXPECT_EQ(banner.key(), "qizi");
    EXPECT_GT(banner.x(), 1);
    EXPECT_LT(banner.y(), -1) << "ground z runs up the screen";
    EXPECT_NEAR(banner.ry(), 190, 1e-3);
    EXPECT_NEAR(banner.sx(), 1.2, 1e-3);
    EXPECT_NEAR(banner.sy(), 1.1, 1e-3);
    EXPECT_NEAR(banner.sz(), 1.1, 1e-3);
}

// In level 1: the banner is built and stands still.
const std::string levelOneShowsTheBanner = "wait exists qizi 5s\n"
                                           "remember qizi\n"
                                           "wait 1s\n"
                                           "expect still qizi\n";

TEST_F(MapEditorRunTest, ADecorationPlacedTurnedAndScaledInTheEditorStandsInTheFirstLevel) {
    const fs::path shot = fs::path(TALLOWFEN_SHOT_DIR) / "run-editor-decoration.png";
    const RunResult edit = runEditorScript(openFirstMapsDecorations + bannerAddedMovedTurnedAndScaled +
                                           "click mapeditorui/SaveBtn\n"
                                           "wait 0.5s\n"
                                           "screenshot " +
                                           shot.string() + "\nquit\n");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const auto saved = savedEditorMaps(dir / "data");
    const ConfigProtobuf::MapData* first = savedMap(saved, 1);
    ASSERT_NE(first, nullptr);
    expectTheBannerPlaced(*first);
    EXPECT_GT(readPicture(shot).colours, 20u);

    const RunResult play = runScript(writeScript(dir, "wait active mainui\n"
                                                      "click worldmap/Levels/level1\n"
                                                      "wait active battlemainui 10s\n" +
                                                          levelOneShowsTheBanner + "quit\n"));
    ASSERT_EQ(play.exitCode, 0) << play.output;
    EXPECT_EQ(play.output.find("[error]"), std::string::npos) << play.output;
}

TEST_F(MapEditorRunTest, OpeningADecoratedMapAndSavingLeavesItsDecorationsAsTheyWere) {
    const RunResult edit =
        runEditorScript(openFirstMapsDecorations + "click mapeditorui/SaveBtn\nwait 0.5s\nquit\n");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const auto saved = savedEditorMaps(dir / "data");
    const auto packaged = packagedMaps();
    for (const auto& entry : packaged.data()) {
        SCOPED_TRACE(entry.key());
        const ConfigProtobuf::MapData* kept = savedMap(saved, entry.key());
        ASSERT_NE(kept, nullptr);
        EXPECT_GT(entry.value().parts_size(), 0);
        EXPECT_EQ(partsOf(*kept), partsOf(entry.value()));
    }
}

// In the shown waves panel of map 1: its six waves replaced by two, eleven of the table's fourth
// monster (1004) and two of the fifth (1005), then OK.
std::string firstMapsWavesReplacedByTwo() {
    const std::string waves = "mapeditorui/Waves/";
    const std::string detail = waves + "WaveMonster/";
    std::string edit;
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
    return edit + "click " + waves + "okBtn\nwait 3\n";
}

// The stored waves of firstMapsWavesReplacedByTwo.
void expectTheTwoWaves(const ConfigProtobuf::MapData& map) {
    ASSERT_EQ(map.waves().data_size(), 2);
    struct Group {
        int monsterId;
        int num;
    };
    const Group expected[] = {{1004, 11}, {1005, 2}};
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(w);
        const auto& wave = map.waves().data(w);
        ASSERT_EQ(wave.monsters_size(), 1);
        EXPECT_EQ(wave.monsters(0).monsterid(), expected[w].monsterId);
        EXPECT_EQ(wave.monsters(0).monsternum(), expected[w].num);
    }
}

// In level 1 just begun: two waves to come.
const std::string levelOneHasTwoWaves = "expect text battlemainui/Top/Wave/Label \"0/2\" 2s\n";

// In level 1: the first wave called, its monster announced as new is the one of the edited first wave.
const std::string levelOneAnnouncesTheShieldGhoulFirst = "wait active waveStartBtn 20s\n"
                                                         "click waveStartBtn\n"
                                                         "wait exists monster 10s\n"
                                                         "wait active newTipItem 10s\n"
                                                         "click newTipItem\n"
                                                         "wait active tipui 5s\n"
                                                         "expect text tipui/Panel/Name \"Shield Ghoul\" 2s\n";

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
    const std::string edit = openWaves + firstMapsWavesReplacedByTwo() + "quit\n";
    const RunResult run = runEditorScript(edit);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto maps = savedEditorMaps(dir / "data");
    const auto* map = savedMap(maps, 1);
    ASSERT_NE(map, nullptr);
    expectTheTwoWaves(*map);

    // A new start reads the editor's file: the panel lists the two waves with their gold, and
    // level 1 plays them: two waves, the first one's monster announced as new.
    const RunResult again =
        runEditorScript(openWaves + "expect text " + waves +
                        "totalGoldText \"total gold:185\" 3s\n"
                        "wait active " +
                        waves +
                        "WaveList/Content/WaveCell1 3s\n"
                        "click mapeditorui/CloseBtn\n"
                        "wait active mainui 10s\n"
                        "click worldmap/Levels/level1\n"
                        "wait active battlemainui 10s\n" +
                        levelOneHasTwoWaves + levelOneAnnouncesTheShieldGhoulFirst + "quit\n");
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

// A panel's tab pressed again puts the panel away for the next one; OK puts its own away.
const std::string attributesAway = "click mapeditorui/Tabs/MapBtn\nwait 1\n";
const std::string wavesShown = "click mapeditorui/Tabs/MonsterBtn\n"
                               "wait active mapeditorui/Waves 5s\n";
const std::string decorationsShown = "click mapeditorui/Tabs/DecorationsBtn\n"
                                     "wait active mapeditorui/MapPart 2s\n"
                                     "wait 0.3s\n";
const std::string decorationsAway = "click mapeditorui/Tabs/DecorationsBtn\nwait 1\n";
const std::string editorClosedToTheWorldMap = "click mapeditorui/CloseBtn\n"
                                              "wait active mainui 10s\n"
                                              "wait active worldmap 10s\n";
const std::string levelOneBegun = "click worldmap/Levels/level1\n"
                                  "wait active battlemainui 10s\n";

std::string screenshot(const fs::path& file) {
    return "screenshot " + file.string() + "\n";
}

TEST_F(MapEditorRunTest, MapOneEditedInEveryPanelPlaysAsEditedAndStaysSoAfterARestart) {
    const fs::path shots = fs::path(TALLOWFEN_SHOT_DIR);
    const fs::path edited = shots / "run-editor-map1-edited.png";
    const fs::path played = shots / "run-editor-map1-played.png";
    const RunResult edit = runEditorScript(
        firstMapOpened + attributesShownOverTheRoads + firstMapsGoldTo200AndWoodAndMeteorWithheld() +
        attributesOk + decorationsShown + bannerAddedMovedTurnedAndScaled + decorationsAway + wavesShown +
        firstMapsWavesReplacedByTwo() + "click mapeditorui/SaveBtn\nwait 2\n" + screenshot(edited) +
        editorClosedToTheWorldMap + levelOneBegun + levelOneHas200Gold + levelOneHasTwoWaves +
        levelOneShowsTheBanner + screenshot(played) + levelOneWithholdsTheWoodTower + "quit\n");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const fs::path file = dir / "data" / "tmp" / "mapdatas.bytes";
    const std::string written = readText(file);
    const auto maps = savedEditorMaps(dir / "data");
    const auto* map = savedMap(maps, 1);
    ASSERT_NE(map, nullptr);
    expectGold200AndWoodAndMeteorWithheld(*map);
    expectTheTwoWaves(*map);
    expectTheBannerPlaced(*map);
    EXPECT_GT(readPicture(edited).colours, 20u);
    EXPECT_GT(readPicture(played).colours, 20u);

    // A new start reads it all back: the panels show the edits and level 1 plays them.
    const RunResult again =
        runEditorScript(firstMapOpened + attributesShownOverTheRoads +
                        "expect text mapeditorui/MapAttr/GoldAttr/Input/Text \"200\" 2s\n" + attributesAway +
                        wavesShown + "expect text mapeditorui/Waves/totalGoldText \"total gold:185\" 3s\n" +
                        editorClosedToTheWorldMap + levelOneBegun + levelOneHas200Gold + levelOneHasTwoWaves +
                        levelOneShowsTheBanner + levelOneAnnouncesTheShieldGhoulFirst + "quit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(readText(file), written) << "nothing was saved on the second start";
}

// A map made from nothing in the editor, saved, and closed back to the hub: a road of six points
// from the origin along x, the graph's entry there with five steps beside it to the exit, one site
// above the road, 300 gold (OK gives it its life) and one wave of the panel's default group.
std::string newMapMadeFromNothing(const fs::path& shot) {
    // The site first, while nothing else lies at the origin where it is added.
    std::string made = newMapOpened + "click mapeditorui/Tabs/TowerPosBtn\n"
                                      "wait active mapeditorui/TowerPos 2s\n"
                                      "click mapeditorui/TowerPos/AddSiteBtn\n"
                                      "wait exists towerHolder 2s\n"
                                      "drag towerHolder 773,227 10\n"
                                      "click mapeditorui/Tabs/RoadBtn\n"
                                      "wait active mapeditorui/Road 2s\n"
                                      "click mapeditorui/Road/addRoadBtn\n";
    for (int i = 0; i < 3; ++i) {
        made += "click mapeditorui/Road/addBtn\n";
    }
    made += "click mapeditorui/Road/addStartPosBtn\n";
    for (int i = 0; i < 5; ++i) {
        made += "click mapeditorui/Road/addPosBtn\n";
    }
    made += "wait 1\n"
            "click mapeditorui/Tabs/RoadBtn\n"
            "click mapeditorui/Tabs/MapBtn\n"
            "wait active mapeditorui/MapAttr 5s\n";
    for (int i = 0; i < 3; ++i) {
        made += "click mapeditorui/MapAttr/GoldAttr/Add100\n";
    }
    return made + attributesOk + wavesShown +
           "click mapeditorui/Waves/waveAddBtn\n"
           "wait 1\n"
           "click mapeditorui/Waves/okBtn\n"
           "wait 2\n" +
           "click mapeditorui/SaveBtn\nwait 2\n" + screenshot(shot) + editorClosedToTheWorldMap;
}

TEST_F(MapEditorRunTest, AMapMadeFromNothingIsListedAsALevelAndPlayedToItsEnd) {
    // The three shipped maps won, so the new fourth is the next level to play.
    ASSERT_NO_FATAL_FAILURE(saveLevelsWon(dir / "data", 3, 0));
    const fs::path shots = fs::path(TALLOWFEN_SHOT_DIR);
    const fs::path made = shots / "run-editor-new-map.png";
    const fs::path listed = shots / "run-editor-new-level.png";
    const fs::path ended = shots / "run-editor-new-map-ended.png";
    const RunResult run = runEditorScript(newMapMadeFromNothing(made) +
                                          "wait active worldmap/Levels/level4 5s\n" + screenshot(listed) +
                                          "click worldmap/Levels/level4\n"
                                          "wait active battlemainui 10s\n"
                                          "wait active waveStartBtn 20s\n"
                                          "click waveStartBtn\n"
                                          "wait active gameoverui 60s\n"
                                          "wait 1s\n" +
                                          screenshot(ended) + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("you win"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("the level is not played"), std::string::npos) << run.output;
    const auto maps = savedEditorMaps(dir / "data");
    const auto* map = savedMap(maps, 4);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gold(), 300);
    EXPECT_GT(map->life(), 0);
    ASSERT_EQ(map->road_size(), 1);
    EXPECT_EQ(map->road(0).curve_size(), 6);
    EXPECT_EQ(map->graph().roots_size(), 1);
    EXPECT_EQ(map->graph().nodes_size(), 6);
    EXPECT_EQ(map->graph().leafs_size(), 1);
    ASSERT_EQ(map->towerpos_size(), 1);
    EXPECT_NEAR(map->towerpos(0).x(), 2.0f, 0.1f);
    EXPECT_NEAR(map->towerpos(0).y(), 2.0f, 0.1f);
    ASSERT_EQ(map->waves().data_size(), 1);
    for (const fs::path& shot : {made, listed, ended}) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

} // namespace
