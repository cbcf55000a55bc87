#include "data/DataManager.h"
#include "data/PBData.h"
#include "tests/support/EditorFixture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <string>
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
            entry->mutable_value()->set_gold(100 + id);
        }
        // The store prefers the editor's file: each collection starts from a folder without one.
        std::filesystem::remove(editorFile());
        data::DataManager::reset();
        start();
    }
    static std::shared_ptr<data::PBData> pb() {
        return std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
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
    for (const Case& c : {Case{{}, std::nullopt, 1, {1}}, Case{{7, 3}, std::nullopt, 8, {7, 3, 8}},
                          Case{{7, 3, 5}, 5, 8, {7, 3, 5, 8}}}) {
        SCOPED_TRACE(c.made);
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

} // namespace
} // namespace editor
