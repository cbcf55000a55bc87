/*
 * Exercises the editor's map list: the check that logs what is wrong with each map, the rows and
 * labels, and New, Copy, Remove and Open. The panel tests first fill the fixture's map collection,
 * then start the store and open the editor, in that order. The check is static and works on the
 * collection passed to it, so its table test needs no open editor. Results are read back from the
 * captured log, the panel's labels and rows, and the current map of MapEditorControl.
 */
#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/ui/Text.h"
#include "tests/data/PlayableMap.h"
#include "tests/support/EditorFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace editor {
namespace {

constexpr const char* kFirst = "检测地图的配置信息是否正确：";
constexpr const char* kLast = "地图信息检查完毕！！！！";
constexpr const char* kNoSites = "防御塔的放置位置数量为0，请添加防御塔放置位置！";
constexpr const char* kLittleGold = "初始金币太少了没法购买防御塔！！！";
constexpr const char* kNoLife = "初始生命值不可以小于0！";
constexpr int kEnemy = 1001;

// The expected complaint about a group whose x lies outside 0 to roots - 1. With 2 roots, both 2
// and -1 give this same line, since the offending value is not part of it.
std::string badX(int id, int roots) {
    return "地图ID：" + std::to_string(id) +
           "的怪物配置里发生错误:X的值是路的索引,设置应大于等于0或小于当前路的数量：" + std::to_string(roots);
}
// The expected complaint about a group whose y is neither -1 nor from 0 to 2; -2 and 3 both give
// it.
std::string badY(int id) {
    return "地图ID：" + std::to_string(id) + "的怪物配置里发生错误:Y的值范围是0-2或-1";
}

class MapListUITest : public EditorFixture {
protected:
    // A playable map with gold 70, life 1 and one tower site, and its groups at these entries and lanes.
    static ConfigProtobuf::MapData mapWithGroups(int id, const std::vector<std::pair<int, int>>& groups) {
        auto map = tests::playableMap(id, kEnemy);
        map.set_gold(70);
        map.set_life(1);
        map.add_towerpos()->set_x(1);
        // Replaces the groups of the first wave, so the playable map has to bring at least one
        // wave. An empty `groups` leaves that wave in place with no group.
        auto& monsters = *map.mutable_waves()->mutable_data(0)->mutable_monsters();
        monsters.Clear();
        for (const auto& [x, y] : groups) {
            auto& group = *monsters.Add();
            group.set_monsterid(kEnemy);
            group.set_x(x);
            group.set_y(y);
        }
        return map;
    }
    void useMaps(const std::vector<ConfigProtobuf::MapData>& list) {
        // Entries keep the order of `list`, on which the order and row tests rely, and each key
        // repeats the map's own id.
        maps.Clear();
        for (const auto& map : list) {
            auto* entry = maps.add_data();
            entry->set_key(map.id());
            *entry->mutable_value() = map;
        }
    }
    // The check's lines from its first to its last, and what follows.
    std::vector<std::string> checkLines() const {
        const auto lines = log.lines();
        const auto from = std::find(lines.begin(), lines.end(), kFirst);
        return from == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(from, lines.end());
    }
    // The editor over `maps`, its list's Open counted in `opened`.
    std::shared_ptr<MapListUI> openCountingOpens() {
        // The store starts before the editor opens. A failed open gives null, so callers assert
        // the result before using it.
        startStore();
        if (!openEditor()) {
            return nullptr;
        }
        // Set only once the editor is open, so nothing done while opening it is counted.
        mapList()->call = [this] {
            ++opened;
        };
        return mapList();
    }
    // A missing label reads as "?", which keeps it apart from a label whose text is empty.
    std::string text(const std::shared_ptr<engine::Text>& label) const { return label ? label->text : "?"; }

    int opened = 0;
};

TEST_F(MapListUITest, TheCheckLogsItsLinesPerMapInTheCollectionsOrder) {
    // With a second root the valid x values are 0 and 1, so the groups at 2 and -1 are reported
    // and those at 0 and 1 are not. The y values 0, 1, 2 and -1 are all valid.
    auto twoRoots = mapWithGroups(4, {{2, 0}, {-1, 1}, {0, 2}, {1, -1}});
    *twoRoots.mutable_graph()->add_roots() = twoRoots.graph().nodes(0);
    // Without a graph the root count is 0, so even x 0 is out of range and both groups are
    // reported.
    auto noGraph = mapWithGroups(6, {{0, 0}, {0, 1}});
    noGraph.clear_graph();
    // Gold 69 is one below the 70 that passes, life 0 one below the 1 that passes, and the only
    // tower site is gone. The three complaints come before the line with the map's id.
    auto poor = mapWithGroups(9, {});
    poor.set_gold(69);
    poor.set_life(0);
    poor.clear_towerpos();
    struct Case {
        const char* what;
        std::vector<ConfigProtobuf::MapData> maps;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"empty", {}, {kFirst, kLast}},
        {"sound", {mapWithGroups(2, {{0, -1}})}, {kFirst, "2", kLast}},
        {"poor", {poor}, {kFirst, kNoSites, kLittleGold, kNoLife, "9", kLast}},
        {"two roots", {twoRoots}, {kFirst, "4", badX(4, 2), badX(4, 2), kLast}},
        {"lanes", {mapWithGroups(3, {{0, -2}, {0, 3}, {0, 2}})}, {kFirst, "3", badY(3), badY(3), kLast}},
        {"no graph", {noGraph}, {kFirst, "6", badX(6, 0), badX(6, 0), kLast}},
        {"order",
         {mapWithGroups(7, {}), mapWithGroups(3, {}), mapWithGroups(5, {})},
         {kFirst, "7", "3", "5", kLast}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useMaps(c.maps);
        // Lines of the previous case must go, because the comparison below starts at the first
        // line of the log.
        log.clear();
        MapListUI::checkMapDatas(maps);
        const auto lines = log.lines();
        ASSERT_GE(lines.size(), c.lines.size());
        // Only the leading lines are compared, since further lines may follow the closing one. The
        // size assertion above keeps begin() + size within the log.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.lines.size())),
                  c.lines);
    }
}

TEST_F(MapListUITest, WhatKeepsAMapFromBeingPlayedFollowsTheClosingLine) {
    // The map without waves still gets its plain id line in the check. The reason it can't be
    // played comes after the closing line, for map 2 alone.
    auto broken = mapWithGroups(2, {{0, 0}});
    broken.clear_waves();
    useMaps({mapWithGroups(1, {{0, 0}}), broken});
    startStore();
    // The whole log is compared below, so whatever starting the store logged has to be cleared
    // first.
    log.clear();
    MapListUI::checkMapDatas(maps);
    const auto lines = log.lines();
    const std::vector<std::string> expected{kFirst, "1", "2", kLast, "map 2: waves: has no wave"};
    EXPECT_EQ(lines, expected);
}

TEST_F(MapListUITest, RowsFollowTheCollectionAndTheLabelsTheSelectedMap) {
    auto first = mapWithGroups(7, {});
    first.set_gold(250);
    first.set_life(15);
    auto& waves = *first.mutable_waves()->mutable_data();
    waves.Clear();
    // Delays 60 and 1 each count as a wave of their own and the 0 joins the 60, so three entries
    // show as 2.
    for (const int delay : {60, 0, 1}) {
        waves.Add()->set_delay(delay);
    }
    useMaps({first, mapWithGroups(12, {}), mapWithGroups(5, {})});
    startStore();
    ASSERT_TRUE(openEditor());
    const auto panel = mapList();
    EXPECT_EQ(*panel->rows, (std::vector<int>{7, 12, 5}));
    ASSERT_TRUE(MapEditorControl::currentMapData());
    EXPECT_EQ(MapEditorControl::currentMapData()->id(), 7) << "row 0 is selected at start";
    EXPECT_EQ(text(panel->idText), flow::GameControl::getLang("mapEditorUI_maplistIDText") + "7");
    EXPECT_EQ(text(panel->goldText), flow::GameControl::getLang("mapEditorUI_maplistGoldText") + "250");
    EXPECT_EQ(text(panel->lifeText), flow::GameControl::getLang("mapEditorUI_maplistLifeText") + "15");
    EXPECT_EQ(text(panel->waveText), flow::GameControl::getLang("mapEditorUI_maplistWaveText") + "2")
        << "a wave of delay 0 starts with the one before";

    // The new id is one above the largest, not the last: 7, 12 and 5 lead to 13. The new row is
    // appended and selected, and its map has no wave yet.
    panel->newFun();
    EXPECT_EQ(*panel->rows, (std::vector<int>{7, 12, 5, 13}));
    EXPECT_EQ(panel->list->getSelectIndex(), 3);
    EXPECT_EQ(text(panel->idText), flow::GameControl::getLang("mapEditorUI_maplistIDText") + "13");
    EXPECT_EQ(text(panel->waveText), flow::GameControl::getLang("mapEditorUI_maplistWaveText") + "0");

    // Map 12 has gold 70 and map 7 has 250, so the copy's 70 shows that the selected map was
    // copied and not row 0.
    selectMap(12);
    panel->copyFun();
    EXPECT_EQ(*panel->rows, (std::vector<int>{7, 12, 5, 13, 14}));
    EXPECT_EQ(MapEditorControl::currentMapData()->id(), 14);
    EXPECT_EQ(MapEditorControl::find(14)->gold(), 70);
}

TEST_F(MapListUITest, RemoveSelectsTheRowThatFollowsAndNothingAfterTheLast) {
    useMaps({mapWithGroups(1, {}), mapWithGroups(2, {}), mapWithGroups(3, {})});
    const auto panel = openCountingOpens();
    ASSERT_TRUE(panel);

    // Removing the middle of 1, 2, 3 moves map 3 to index 1, where it becomes the current map. The
    // stored collection shrinks to 2 without a separate save.
    selectMap(2);
    panel->removeFun();
    EXPECT_EQ(*panel->rows, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.contains("删除mapId:2"));
    ASSERT_TRUE(MapEditorControl::currentMapData());
    EXPECT_EQ(MapEditorControl::currentMapData()->id(), 3) << "the map that followed";
    const auto stored = storedMaps();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data_size(), 2);

    // Map 3 is now the last row, so no row follows it and the selection becomes -1 with no current
    // map.
    panel->removeFun();
    EXPECT_EQ(*panel->rows, (std::vector<int>{1}));
    EXPECT_EQ(panel->list->getSelectIndex(), -1);
    EXPECT_FALSE(MapEditorControl::currentMapData());
    EXPECT_EQ(text(panel->idText), flow::GameControl::getLang("mapEditorUI_maplistIDText") + "3")
        << "the labels keep their texts";
    panel->openFun();
    panel->removeFun();
    EXPECT_EQ(opened, 0) << "Open without a current map";
    EXPECT_EQ(*panel->rows, (std::vector<int>{1})) << "Remove without a selection";
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

// With no map there is no row 0 to select, so the labels stay empty and the largest id is logged
// as 0.
TEST_F(MapListUITest, AnEmptyCollectionSelectsNothingAndOpenDoesNothing) {
    useMaps({});
    const auto panel = openCountingOpens();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rows->empty());
    EXPECT_EQ(text(panel->idText), "");
    panel->openFun();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(log.contains("max mapId:0"));
}

} // namespace
} // namespace editor
