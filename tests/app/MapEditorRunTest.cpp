#include "data/ProtoCodec.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/io/AtomicFile.h"
#include "tests/app/RunFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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

// From the hub into the editor, map 1 (the list's first row) opened on the decorations tab.
const std::string openFirstMapsDecorations = "wait active mainui\n"
                                             "click mainui/Top/Settings\n"
                                             "wait active setui 5s\n"
                                             "click setui/Panel/Editor\n"
                                             "wait active mapeditorui 5s\n"
                                             "wait 0.5s\n"
                                             "click mapeditorui/MapList/OpenBtn\n"
                                             "wait 0.3s\n"
                                             "click mapeditorui/Tabs/DecorationsBtn\n"
                                             "wait active mapeditorui/MapPart 2s\n"
                                             "wait 0.3s\n";

std::optional<ConfigProtobuf::MapDatas> mapsIn(const fs::path& file) {
    const auto bytes = engine::readFileBytes(file);
    if (!bytes) {
        return std::nullopt;
    }
    return data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

const ConfigProtobuf::MapData* mapOf(const ConfigProtobuf::MapDatas& maps, int id) {
    for (const auto& entry : maps.data()) {
        if (entry.key() == id) {
            return &entry.value();
        }
    }
    return nullptr;
}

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
    const auto saved = mapsIn(dir / "data" / "tmp" / "mapdatas.bytes");
    ASSERT_TRUE(saved);
    const ConfigProtobuf::MapData* first = mapOf(*saved, 1);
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
    const auto saved = mapsIn(dir / "data" / "tmp" / "mapdatas.bytes");
    // The packaged collection the executable starts from, built beside it.
    const auto packaged =
        mapsIn(fs::path(TALLOWFEN_EXE).parent_path().parent_path() / "content" / "mapdatas.bytes");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(packaged);
    for (const auto& entry : packaged->data()) {
        SCOPED_TRACE(entry.key());
        const ConfigProtobuf::MapData* kept = mapOf(*saved, entry.key());
        ASSERT_NE(kept, nullptr);
        EXPECT_GT(entry.value().parts_size(), 0);
        EXPECT_EQ(partsOf(*kept), partsOf(entry.value()));
    }
}

} // namespace
