#include "data/ProtoCodec.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "tests/app/RunFixture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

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

} // namespace
