/*
 * Checks the compiled ConfigProtobuf schema through protobuf reflection, without building or
 * parsing a message. One test pins the order of the top-level messages together with the file's
 * name and package. The other walks the fields of Configs and checks that each is an entry field,
 * as ProtoCodec::isEntryField decides, whose key and row agree.
 */
#include "data/ProtoCodec.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace data {
namespace {

// Other tools read the blob through the schema's descriptor, where a message's index is its
// place in the file: the order is part of the schema.
TEST(ConfigProtobufTest, MessagesStandInTheirBindingOrder) {
    const std::vector<std::string> expected = {
        "Configs",
        "MapDatas",
        "MapData",
        "Road",
        "WaypointGraph",
        "WaypointNode",
        "Waypoints",
        "Point",
        "Waves",
        "WaveMonster",
        "WaveConfig",
        "MapPart",
        "MapColor",
        "ActivityConfig",
        "Card",
        "PayInfoConfig",
        "ShopInfoConfig",
        "WeekRewardConfig",
        "ItemCompositeConfig",
        "LanguageConfig",
        "MapPartConfig",
        "MonsterConfig",
        "RuleConfig",
        "SkillConfig",
        "TechnologyConfig",
        "SoldierConfig",
        "SoldierFightConfig",
        "AudioClipConfig",
        "DailyTaskConfig",
        "TowerConfig",
        "HeroConfig",
        "UIPathConfig",
    };
    const auto& file = *ConfigProtobuf::Configs::descriptor()->file();
    // Fatal on a mismatch, so the loop below cannot index past the end of expected. Only top-level
    // messages count here; nested ones are not included.
    ASSERT_EQ(file.message_type_count(), static_cast<int>(expected.size()));
    for (int i = 0; i < file.message_type_count(); ++i) {
        EXPECT_EQ(file.message_type(i)->name(), expected[i]) << "index " << i;
    }
    EXPECT_EQ(file.name(), "Protobuf/ConfigProtobuf.proto");
    EXPECT_EQ(file.package(), "ConfigProtobuf");
}

TEST(ConfigProtobufTest, EveryTableIsAnEntryFieldNumberedInOrder) {
    const auto& configs = *ConfigProtobuf::Configs::descriptor();
    ASSERT_EQ(configs.field_count(), 19);
    for (int i = 0; i < configs.field_count(); ++i) {
        const auto& table = *configs.field(i);
        SCOPED_TRACE(table.name());
        // Fields come in declaration order, so index 0 must carry number 1 and index 18 number 19;
        // a gap or a swapped pair fails.
        EXPECT_EQ(table.number(), i + 1);
        EXPECT_TRUE(ProtoCodec::isEntryField(table));
        // Every row's field 1 is its id or key, of the key's type.
        const auto& key = *table.message_type()->FindFieldByNumber(1);
        // Field 2 of the entry holds the row and must be of message type, since message_type() is
        // null for a scalar.
        const auto& row = *table.message_type()->FindFieldByNumber(2)->message_type();
        EXPECT_EQ(row.FindFieldByNumber(1)->cpp_type(), key.cpp_type());
    }
    EXPECT_TRUE(ProtoCodec::isEntryField(*ConfigProtobuf::MapDatas::descriptor()->FindFieldByName("data")));
    // The negative case shows that isEntryField does not simply accept every field.
    EXPECT_FALSE(ProtoCodec::isEntryField(*ConfigProtobuf::MapData::descriptor()->FindFieldByName("road")));
}

} // namespace
} // namespace data
