/*
 * Exercises the editor's map collection, from creating, copying and removing maps to reading and
 * saving them, together with the buttons and tabs of the editor screen. MapEditorControl keeps
 * static state: a current map that follows the selection and an opened map that receives the
 * stores, while the collection itself sits in PBData. Tests on bare collections begin with
 * useMaps, those on the screen with startStore and openEditor. Replacing MapEditorControl::writer
 * lets a test count writes or make them fail.
 */
#include "data/DataManager.h"
#include "data/OrderedMap.h"
#include "data/PBData.h"
#include "tests/support/EditorFixture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace editor {
namespace {

using google::protobuf::util::MessageDifferencer;

class MapEditorControlTest : public EditorFixture {
protected:
    // A collection of bare maps with these ids, in this order.
    void useMaps(const std::vector<int>& ids) {
        maps.Clear();
        for (const int id : ids) {
            auto* entry = maps.add_data();
            entry->set_key(id);
            entry->mutable_value()->set_id(id);
            // Gold is derived from the id, 105 for map 5, so an overwritten map can be recognised.
            entry->mutable_value()->set_gold(100 + id);
        }
        // The store prefers the editor's file: each collection starts from a folder without one.
        std::filesystem::remove(editorFile());
        // The store is reset after the file is gone and before start, so that it loads the maps
        // filled in above.
        data::DataManager::reset();
        start();
    }
    // Callers dereference the result, so useMaps or startStore has to run first.
    static std::shared_ptr<data::PBData> pb() {
        return std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    }
    static std::string readBytes(const std::filesystem::path& file) {
        // The marker keeps a missing file distinct from an empty one in comparisons.
        const auto bytes = engine::readFileBytes(file);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }
    static std::vector<int> keys(const ConfigProtobuf::MapDatas& collection) {
        std::vector<int> found;
        for (const auto& entry : collection.data()) {
            found.push_back(entry.key());
        }
        return found;
    }
};

TEST_F(MapEditorControlTest, NewMapsTakeTheNextIdAfterTheHighestAndGoAtTheEnd) {
    struct Case {
        std::vector<int> ids;
        std::optional<int> current;
        int made;
        std::vector<int> order;
    };
    // {7, 3} ends in a lower id than its highest, so the new id must be 7 + 1 = 8, not 4 from the
    // last entry or 3 from the count. The third case also has a map selected, which must not be
    // overwritten.
    for (const Case& c : {Case{{}, std::nullopt, 1, {1}}, Case{{7, 3}, std::nullopt, 8, {7, 3, 8}},
                          Case{{7, 3, 5}, 5, 8, {7, 3, 5, 8}}}) {
        SCOPED_TRACE(c.made);
        // The control's state is static and would carry the current map from one case into the
        // next.
        MapEditorControl::reset();
        useMaps(c.ids);
        MapEditorControl::updateMapIDs();
        if (c.current) {
            MapEditorControl::changeMapData(MapEditorControl::find(*c.current));
        }
        log.clear();
        MapEditorControl::newMapData();
        ASSERT_TRUE(MapEditorControl::currentMapData());
        EXPECT_EQ(MapEditorControl::currentMapData()->id(), c.made);
        EXPECT_EQ(keys(pb()->mapDatas), c.order);
        EXPECT_TRUE(log.contains("max mapId:" + std::to_string(c.made)));
        if (c.current) {
            EXPECT_EQ(MapEditorControl::find(*c.current)->gold(), 100 + *c.current) << "untouched";
        }
        // No save is called here: newMapData writes the collection by itself.
        const auto stored = storedMaps();
        ASSERT_TRUE(stored);
        EXPECT_EQ(keys(*stored), c.order) << "the file keeps the collection's order";
    }
}

TEST_F(MapEditorControlTest, OnlyTheMapListAndCloseWorkUntilAMapIsOpened) {
    startStore();
    const auto editor = openEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(mapList());
    EXPECT_EQ(*mapList()->rows, keys(pb()->mapDatas));
    // One entry per button, true where it cannot be pressed, so a failure shows which of the six
    // differs.
    const auto locked = [&] {
        std::vector<bool> states;
        for (const auto& button : {editor->mapBtn, editor->roadBtn, editor->monsterBtn, editor->towerPosBtn,
                                   editor->decorationsBtn, editor->saveBtn}) {
            states.push_back(!button->interactable());
        }
        return states;
    };
    EXPECT_EQ(locked(), std::vector<bool>(6, true));
    EXPECT_TRUE(editor->mapListBtn->interactable());
    openMap(2);
    EXPECT_EQ(locked(), std::vector<bool>(6, false));
    ASSERT_TRUE(MapEditorControl::openedMapData());
    EXPECT_EQ(MapEditorControl::openedMapData()->id(), 2);
    EXPECT_FALSE(mapList()->gameObject().activeSelf()) << "Open hides the list";
}

TEST_F(MapEditorControlTest, ACopyIsDeepAndTakesTheNextId) {
    useMaps({2, 8});
    MapEditorControl::updateMapIDs();
    auto* original = MapEditorControl::find(2);
    // Values are put several levels deep, under road and waves, because a copy that shared them
    // would look equal until one side is edited.
    original->add_road()->add_curve()->set_x(3);
    original->mutable_waves()->add_data()->add_monsters()->set_monsternum(4);
    // A copy by value is needed, as original points at the live map in the collection.
    const ConfigProtobuf::MapData before = *original;
    MapEditorControl::changeMapData(original);
    MapEditorControl::copyMapData();
    auto* copy = MapEditorControl::currentMapData();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->id(), 9);
    // Ids 2 and 8 are taken, so the copy becomes 9; everything else has to match the source.
    ConfigProtobuf::MapData expected = before;
    expected.set_id(9);
    EXPECT_TRUE(MessageDifferencer::Equals(*copy, expected));
    copy->mutable_road(0)->mutable_curve(0)->set_x(-1);
    copy->mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_monsternum(40);
    EXPECT_TRUE(MessageDifferencer::Equals(*MapEditorControl::find(2), before));

    MapEditorControl::changeMapData(nullptr);
    MapEditorControl::copyMapData();
    EXPECT_EQ(keys(pb()->mapDatas), (std::vector<int>{2, 8, 9})) << "nothing to copy";
}

TEST_F(MapEditorControlTest, RemoveDropsTheCurrentMapFromTheCollectionAndTheFile) {
    useMaps({3, 4, 5});
    MapEditorControl::updateMapIDs();
    // Nothing is selected yet: the call logs that and leaves the three maps alone.
    MapEditorControl::removeMapData();
    EXPECT_TRUE(log.contains("没有地图"));
    EXPECT_EQ(keys(pb()->mapDatas), (std::vector<int>{3, 4, 5}));

    MapEditorControl::changeMapData(MapEditorControl::find(4));
    MapEditorControl::removeMapData();
    EXPECT_TRUE(log.contains("删除mapId:4"));
    // The current map is cleared, since it would otherwise refer to an entry that no longer
    // exists.
    EXPECT_FALSE(MapEditorControl::currentMapData());
    EXPECT_EQ(keys(pb()->mapDatas), (std::vector<int>{3, 5}));
    const auto stored = storedMaps();
    ASSERT_TRUE(stored);
    EXPECT_EQ(keys(*stored), (std::vector<int>{3, 5}));
}

TEST_F(MapEditorControlTest, ReadingTheFileGivesNoneForEmptyOrBrokenBytes) {
    useMaps({6, 2});
    ASSERT_TRUE(MapEditorControl::saveMapData());
    const auto read = MapEditorControl::readMapDatas(editorFile().string());
    ASSERT_TRUE(read);
    EXPECT_EQ(keys(*read), (std::vector<int>{6, 2}));

    const auto empty = dataDir() / "empty.bytes";
    // Zero bytes are a valid protobuf message with no fields set, so parsing alone would accept
    // them; the reader has to treat an empty file as none itself.
    ASSERT_TRUE(engine::writeFileAtomically(empty, std::string_view{}));
    EXPECT_FALSE(MapEditorControl::readMapDatas(empty.string()));
    const auto broken = dataDir() / "broken.bytes";
    ASSERT_TRUE(engine::writeFileAtomically(broken, std::string_view("\xff\xff\xff\xff")));
    EXPECT_FALSE(MapEditorControl::readMapDatas(broken.string()));
    EXPECT_TRUE(log.contains("读取地图数据 路径出错:" + broken.string()));
}

TEST_F(MapEditorControlTest, AWriteThatFailsReportsItAndLeavesTheFolderAsItWas) {
    useMaps({1});
    // A file where the folder should be: nothing can be written below it, even as root.
    std::filesystem::remove_all(dataDir() / "tmp");
    ASSERT_TRUE(engine::writeFileAtomically(dataDir() / "tmp", std::string_view("not a folder")));
    log.clear();
    // A failed write comes back as false and raises the counter; the outer macro makes sure that
    // no exception gets out.
    EXPECT_NO_THROW(EXPECT_FALSE(MapEditorControl::saveMapData()));
    EXPECT_EQ(MapEditorControl::failedWrites(), 1);
    EXPECT_TRUE(log.contains("map editor: the map collection was not written"));
    EXPECT_EQ(readBytes(dataDir() / "tmp"), "not a folder");
}

TEST_F(MapEditorControlTest, AReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    useMaps({1, 2});
    ASSERT_TRUE(MapEditorControl::saveMapData());
    const std::string before = readBytes(editorFile());
    // The collection is changed first; otherwise a write that did go through would leave the same
    // bytes and the comparison would prove nothing.
    data::OrderedMap(*pb()->mapDatas.mutable_data()).remove(2);
    // Without write permission on the folder no file can be created or renamed in it, yet the old
    // one stays readable.
    std::filesystem::permissions(editorFile().parent_path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(MapEditorControl::saveMapData());
    // Write permission comes back before the last check, so that files there can be created and
    // deleted again even if it fails.
    std::filesystem::permissions(editorFile().parent_path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readBytes(editorFile()), before);
}

TEST_F(MapEditorControlTest, StoresGoIntoTheOpenedMapNeverIntoOneSelectedSince) {
    useMaps({1, 2});
    MapEditorControl::updateMapIDs();
    const std::string second = data::ProtoCodec::serialize(*MapEditorControl::find(2));
    // Map 1 is selected and opened, then map 2 is selected without being opened. The three stores
    // below must follow the opened map.
    MapEditorControl::changeMapData(MapEditorControl::find(1));
    MapEditorControl::openCurrentMap();
    MapEditorControl::changeMapData(MapEditorControl::find(2));
    ConfigProtobuf::Road road;
    road.add_curve()->set_x(5);
    ConfigProtobuf::WaypointGraph graph;
    graph.add_nodes()->mutable_point()->set_x(5);
    ConfigProtobuf::Waves waves;
    waves.add_data()->set_delay(9);
    EXPECT_TRUE(MapEditorControl::saveRoad({road}));
    EXPECT_TRUE(MapEditorControl::saveWaypointGraph(graph));
    EXPECT_TRUE(MapEditorControl::saveWave(waves));
    EXPECT_EQ(data::ProtoCodec::serialize(*MapEditorControl::find(2)), second);
    const auto* first = MapEditorControl::find(1);
    EXPECT_EQ(first->road_size(), 1);
    EXPECT_EQ(first->graph().nodes_size(), 1);
    EXPECT_EQ(first->waves().data(0).delay(), 9);

    // Removal acts on the current map, so map 1 has to be selected again first.
    MapEditorControl::changeMapData(MapEditorControl::find(1));
    MapEditorControl::removeMapData();
    int writes = 0;
    // Installed after the removal, which writes too, so the count covers just the store that
    // follows. It would report success, so the false below comes from the refusal and not from a
    // failed write.
    MapEditorControl::writer = [&](const ConfigProtobuf::MapDatas&) {
        return ++writes > 0;
    };
    EXPECT_FALSE(MapEditorControl::saveRoad({road}));
    EXPECT_EQ(writes, 0) << "the opened map is gone: nothing stored";
    EXPECT_TRUE(log.contains("map editor: no map is open; nothing stored"));
    EXPECT_EQ(data::ProtoCodec::serialize(*MapEditorControl::find(2)), second);
}

TEST_F(MapEditorControlTest, SaveWritesTheOpenedMapAndNamesAFailedWrite) {
    startStore();
    const auto editor = openEditor();
    ASSERT_TRUE(editor);
    int writes = 0;
    bool succeed = true;
    ConfigProtobuf::MapDatas last;
    // The lambda holds succeed by reference, so flipping it later makes the next save fail without
    // a new writer. Each write is handed the whole collection, not the opened map alone.
    MapEditorControl::writer = [&](const ConfigProtobuf::MapDatas& all) {
        ++writes;
        EXPECT_EQ(all.data_size(), pb()->mapDatas.data_size());
        last = all;
        return succeed;
    };
    editor->saveFun();
    EXPECT_EQ(writes, 0) << "no map opened yet";
    openMap(1);
    editor->saveFun();
    // The graph, the roads, the sites, the decorations, then the whole collection once more.
    EXPECT_EQ(writes, 5);
    EXPECT_TRUE(MessageDifferencer::Equals(last, pb()->mapDatas));
    EXPECT_FALSE(log.contains("the file on disk is unchanged"));
    succeed = false;
    editor->saveFun();
    EXPECT_TRUE(log.contains("map editor: the maps could not be written; the file on disk is unchanged"));
}

TEST_F(MapEditorControlTest, CloseGoesBackToTheHubAndTakesTheEditorsWorldObjectsAlong) {
    startStore();
    const auto first = openEditor();
    ASSERT_TRUE(first);
    // A weak pointer lets the test see whether the object goes away without keeping it alive
    // itself.
    const std::weak_ptr<engine::GameObject> level = first->mapEditorLevel;
    ASSERT_TRUE(level.lock());
    first->closeFun();
    step();
    EXPECT_TRUE(library::UIManager::getUI("mainui"));
    EXPECT_FALSE(library::UIManager::getUI("mapeditorui"));
    // The object may be freed, or still be referenced somewhere but no longer alive; both count as
    // gone.
    EXPECT_FALSE(level.lock() && level.lock()->alive());
    EXPECT_EQ(scene.find("mapEditorLevel", true), nullptr);

    const auto second = openEditor();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    ASSERT_TRUE(second->mapEditorLevel);
    EXPECT_NE(second->mapEditorLevel, level.lock());
}

TEST_F(MapEditorControlTest, RoadsAndTowerSitesAreNeverShownTogether) {
    startStore();
    const auto editor = openEditor();
    ASSERT_TRUE(editor);
    openMap(1);
    const auto shown = [&](const char* key) {
        return editor->panel(key) && editor->panel(key)->activeSelf();
    };
    struct Case {
        void (MapEditorUI::*tab)();
        bool roads;
        bool sites;
    };
    // Both panels start hidden so that the sequence below has a known starting point.
    editor->panel("roadUI")->setActive(false);
    editor->panel("towerPosUI")->setActive(false);
    // Pressing a tab shows its panel and hides the other; pressing it again hides it and leaves
    // both off. The sequence covers switching in both directions and closing from each side.
    for (const Case& c :
         {Case{&MapEditorUI::roadFun, true, false}, Case{&MapEditorUI::towerPosFun, false, true},
          Case{&MapEditorUI::roadFun, true, false}, Case{&MapEditorUI::roadFun, false, false},
          Case{&MapEditorUI::towerPosFun, false, true}, Case{&MapEditorUI::towerPosFun, false, false}}) {
        ((*editor).*c.tab)();
        EXPECT_EQ(shown("roadUI"), c.roads);
        EXPECT_EQ(shown("towerPosUI"), c.sites);
    }
    for (const auto& [tab, key] :
         {std::pair{&MapEditorUI::mapListFun, "mapListUI"}, std::pair{&MapEditorUI::mapFun, "mapAttrUI"},
          std::pair{&MapEditorUI::monsterFun, "waveUI"}, std::pair{&MapEditorUI::decFun, "mapPartUI"}}) {
        SCOPED_TRACE(key);
        // Starting states can differ, the map list having been hidden by Open, so the check is for
        // a change rather than a fixed value.
        const bool before = shown(key);
        ((*editor).*tab)();
        EXPECT_NE(shown(key), before) << "each tab toggles its panel";
    }
}

} // namespace
} // namespace editor
