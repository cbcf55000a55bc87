/*
 * Checks the three lists worked out from the tower table: what a tower can become, what the build
 * menu offers and which towers put down a flag. The tests turn short rows into a protobuf message,
 * wrap its entries in an ordered map and compare the ids that come back. Order is part of the
 * result, so a row's place in the test data matters as much as its values. The last test makes the
 * same three calls on the shipped configuration.
 */
#include "battle/towers/TowerLine.h"

#include "data/ProtoCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace battle {
namespace {

using Table = std::map<int, std::vector<int>>;

struct Row {
    int id;
    int level;
    int element;
};

// Metal has two level-3 rows listed out of id order and the map's metal tower, given level 2 so
// it would follow 10011 if the line did not stop at its ten ids. Wood lacks its level-2 row, fire
// has no rows, water is whole beside the map's water tower, and the barracks come before water.
const std::vector<Row> kRows = {
    {10011, 1, 1}, {10012, 2, 1}, {10015, 3, 1}, {10013, 3, 1}, {10062, 2, 1}, {10021, 1, 2},
    {10023, 3, 2}, {10051, 1, 5}, {10052, 2, 5}, {10053, 3, 5}, {10031, 1, 3}, {10032, 2, 3},
    {10033, 3, 3}, {10034, 3, 3}, {10035, 3, 3}, {10061, 1, 3},
};

// Entries are appended in the order of `rows`, which becomes the table order the expectations rely
// on. The key repeats the row's id, so a lookup by key agrees with the row it finds.
ConfigProtobuf::Configs configsOf(const std::vector<Row>& rows) {
    ConfigProtobuf::Configs configs;
    for (const Row& r : rows) {
        auto* entry = configs.add_towerconfigs();
        entry->set_key(r.id);
        entry->mutable_value()->set_id(r.id);
        entry->mutable_value()->set_level(r.level);
        entry->mutable_value()->set_wuxing(r.element);
    }
    return configs;
}

// The pointers own nothing, so whatever holds the rows must still exist during this call. The
// order is kept.
std::vector<int> idsOf(const std::vector<const ConfigProtobuf::TowerConfig*>& rows) {
    std::vector<int> ids;
    for (const ConfigProtobuf::TowerConfig* row : rows) {
        ids.push_back(row->id());
    }
    return ids;
}

TEST(TowerLineTest, ATowerBecomesTheBuildableRowsOfItsElementOneLevelUpInTableOrder) {
    const ConfigProtobuf::Configs configs = configsOf(kRows);
    const Table table = TowerLine::upgradeTable(data::OrderedMap(configs.towerconfigs()));
    struct Case {
        const char* name;
        int id;
        std::vector<int> becomes;
    };
    // Metal 10012 yields 10015 before 10013 because the table lists them that way. Wood 10021
    // yields nothing: its one other row is level 3, and a step may not skip a level.
    const Case cases[] = {
        {"level 1, not into the map's tower above the line", 10011, {10012}},
        {"level 2 into two level-3 rows", 10012, {10015, 10013}},
        {"a line without its level-2 row", 10021, {}},
        {"a whole line", 10032, {10033, 10034, 10035}},
        {"the end of a line", 10033, {}},
        {"the map's water tower, a level-1 row of its element", 10061, {}},
        {"the map's metal tower", 10062, {}},
        {"an element without rows", 10041, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = table.find(c.id);
        // A tower missing from the table and one with an empty list count alike here.
        EXPECT_EQ(found == table.end() ? std::vector<int>{} : found->second, c.becomes);
    }
}

TEST(TowerLineTest, TheBuildMenuOffersTheFirstRowOfEachLineInElementOrder) {
    const ConfigProtobuf::Configs configs = configsOf(kRows);
    EXPECT_EQ(idsOf(TowerLine::offers(data::OrderedMap(configs.towerconfigs()))),
              (std::vector<int>{10011, 10021, 10031, 10051}));
    // Id 10021 opens the line of element 2, but this row says element 1. Id and element must both
    // fit, so neither line offers it.
    const ConfigProtobuf::Configs stray = configsOf({{10021, 1, 1}});
    EXPECT_TRUE(TowerLine::offers(data::OrderedMap(stray.towerconfigs())).empty())
        << "a row of another element at a line's first id";
}

TEST(TowerLineTest, OnlyTheBuildableBarracksPutDownAFlag) {
    // Row 10061 has the barracks' element but an id past their line, and 10011 has another
    // element. The missing 10052 does not end the list.
    const ConfigProtobuf::Configs configs =
        configsOf({{10051, 1, 5}, {10011, 1, 1}, {10053, 3, 5}, {10061, 1, 5}});
    EXPECT_EQ(TowerLine::flagLine(data::OrderedMap(configs.towerconfigs())),
              (std::vector<int>{10051, 10053}));
}

TEST(TowerLineTest, TheShippedRowsGiveTheMenusTheirLines) {
    // Binary mode keeps newline translation from altering the serialized bytes on platforms that
    // do it.
    std::ifstream in(TALLOWFEN_CONFIG_BLOB, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto configs = data::ProtoCodec::parse<ConfigProtobuf::Configs>(bytes.str());
    ASSERT_TRUE(configs);
    const TowerLine::Rows rows(configs->towerconfigs());
    // Map equality also demands that a tower outside these ten keys has no entry, not even an
    // empty one.
    EXPECT_EQ(TowerLine::upgradeTable(rows), (Table{{10011, {10012}},
                                                    {10012, {10013, 10014, 10015}},
                                                    {10021, {10022}},
                                                    {10022, {10023, 10024, 10025}},
                                                    {10031, {10032}},
                                                    {10032, {10033, 10034, 10035}},
                                                    {10041, {10042}},
                                                    {10042, {10043, 10044, 10045}},
                                                    {10051, {10052}},
                                                    {10052, {10053, 10054, 10055}}}));
    EXPECT_EQ(idsOf(TowerLine::offers(rows)), (std::vector<int>{10011, 10021, 10031, 10041, 10051}));
    EXPECT_EQ(TowerLine::flagLine(rows), (std::vector<int>{10051, 10052, 10053, 10054, 10055}));
}

} // namespace
} // namespace battle
