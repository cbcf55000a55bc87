/*
 * Checks ProtoCodec against hand-built wire bytes and messages written by protobuf itself. The
 * tables are repeated key and value entries rather than protobuf maps, so their order can be read
 * by index and a repeated key has to be folded in parsing. The tests cover both directions: what
 * parse keeps, folds, drops or refuses, and which fields serialize writes at all.
 */
#include "data/ProtoCodec.h"

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace data {
namespace {

using ConfigProtobuf::Configs;
using ConfigProtobuf::MapData;
using ConfigProtobuf::MapDatas;
using ConfigProtobuf::Point;

// Takes ints because a value such as 0x9B would not fit a signed char in braces. Zero bytes are
// kept, where a C string would end.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// One `MapDatas.data` entry on the wire: key `id`, value a map of that id and `gold`.
std::string mapEntry(int id, int gold) {
    MapData map;
    map.set_id(id);
    map.set_gold(gold);
    MapDatas::DataEntry entry;
    entry.set_key(id);
    *entry.mutable_value() = map;
    // 0x0A is field 1 with wire type 2. The length is put in a single byte, so an entry must stay
    // below 128 bytes; a longer one needs a two-byte varint.
    return bytes({0x0A, static_cast<int>(entry.ByteSizeLong())}) + entry.SerializeAsString();
}

std::vector<int> mapIds(const MapDatas& maps) {
    std::vector<int> ids;
    for (const auto& entry : maps.data()) {
        ids.push_back(entry.key());
    }
    return ids;
}

TEST(ProtoCodecTest, EntryOrderSurvivesARoundTrip) {
    const auto maps = ProtoCodec::parse<MapDatas>(mapEntry(3, 300) + mapEntry(1, 100) + mapEntry(2, 200));
    ASSERT_TRUE(maps);
    EXPECT_EQ(mapIds(*maps), (std::vector<int>{3, 1, 2}));

    const auto again = ProtoCodec::parse<MapDatas>(ProtoCodec::serialize(*maps));
    ASSERT_TRUE(again);
    EXPECT_EQ(mapIds(*again), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*maps, *again));
}

TEST(ProtoCodecTest, ARepeatedKeyReplacesTheValueInItsFirstPlace) {
    // Key 1 comes three times and key 3 twice. The last value wins but the first place is kept, so
    // the order is 3, 1, 2; moving a key on each repeat would give 2, 3, 1.
    const auto maps = ProtoCodec::parse<MapDatas>(mapEntry(3, 300) + mapEntry(1, 100) + mapEntry(2, 200) +
                                                  mapEntry(1, 111) + mapEntry(3, 333) + mapEntry(1, 122));
    ASSERT_TRUE(maps);
    ASSERT_EQ(mapIds(*maps), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(maps->data(0).value().gold(), 333);
    EXPECT_EQ(maps->data(1).value().gold(), 122);
    EXPECT_EQ(maps->data(2).value().gold(), 200);
}

TEST(ProtoCodecTest, RepeatedKeysFoldInsideNestedAndStringKeyedTables) {
    Configs configs;
    for (const auto& [key, path] : {std::pair{"a", "1"}, {"b", "2"}, {"a", "3"}}) {
        auto* entry = configs.add_uipathconfigs();
        entry->set_key(key);
        entry->mutable_value()->set_path(path);
    }
    // An unknown field 111 at the end is dropped, and the fold still runs.
    const std::string wire = configs.SerializeAsString() + bytes({0xF8, 0x06, 0x01});

    // F8 06 is the varint 888, that is 111 << 3 with wire type 0; 01 is its value.
    const auto parsed = ProtoCodec::parse<Configs>(wire);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->uipathconfigs_size(), 2);
    EXPECT_EQ(parsed->uipathconfigs(0).key(), "a");
    EXPECT_EQ(parsed->uipathconfigs(0).value().path(), "3");
    EXPECT_EQ(parsed->uipathconfigs(1).key(), "b");
    EXPECT_TRUE(parsed->GetReflection()->GetUnknownFields(*parsed).empty());
}

TEST(ProtoCodecTest, UnknownFieldsAreGoneAfterWritingAgain) {
    Point point;
    point.set_y(2.5f);
    const std::string known = point.SerializeAsString();
    struct Case {
        const char* name;
        std::string extra;
    };
    // A tag is field << 3 | wire type: 0x48 is field 9 as a varint, 0x7A field 15 with a length,
    // 0x08 field 1 as a varint, while a float uses wire type 5.
    const std::vector<Case> cases = {
        {"unknown varint field 9", bytes({0x48, 0x05})},
        {"unknown length field 15", bytes({0x7A, 0x02, 'h', 'i'})},
        {"known number with another wire type", bytes({0x08, 0x07})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ProtoCodec::parse<Point>(known + c.extra);
        ASSERT_TRUE(parsed);
        EXPECT_FLOAT_EQ(parsed->y(), 2.5f);
        EXPECT_EQ(ProtoCodec::serialize(*parsed), known);
    }
}

TEST(ProtoCodecTest, WritesLeaveDefaultsAndNegativeZeroOut) {
    Point zeroAndHalf;
    zeroAndHalf.set_y(2.5f);
    Point negativeZero;
    negativeZero.set_x(-0.0f);
    MapData setButEmptyWaves;
    setButEmptyWaves.mutable_waves();
    MapData packed;
    packed.add_limittowerids(10011);
    packed.add_limittowerids(10021);

    // 0x15 is field 2 with wire type 5, and 2.5f is 0x40200000, low byte first. The zero x takes
    // no bytes.
    EXPECT_EQ(ProtoCodec::serialize(zeroAndHalf), bytes({0x15, 0x00, 0x00, 0x20, 0x40}));
    // -0.0f equals zero but has its sign bit set, so a test of the raw bits would write it.
    EXPECT_EQ(ProtoCodec::serialize(negativeZero), "");
    // A submessage has presence: once set, it is written even when empty.
    EXPECT_EQ(ProtoCodec::serialize(setButEmptyWaves), bytes({0x1A, 0x00}));
    EXPECT_EQ(ProtoCodec::serialize(packed), bytes({0x42, 0x04, 0x9B, 0x4E, 0xA5, 0x4E}));
    EXPECT_EQ(ProtoCodec::serialize(MapData{}), "");
    EXPECT_TRUE(std::signbit(negativeZero.x())) << "the message itself is left as it was";
}

TEST(ProtoCodecTest, ReadsPackedAndUnpackedListsAlike) {
    // 10011 = 9B 4E, 10021 = A5 4E.
    const auto packed = ProtoCodec::parse<MapData>(bytes({0x42, 0x04, 0x9B, 0x4E, 0xA5, 0x4E}));
    // Each number has its own tag here, 0x40, where the packed form has one tag, 0x42, and a
    // length of 4 bytes for both.
    const auto unpacked = ProtoCodec::parse<MapData>(bytes({0x40, 0x9B, 0x4E, 0x40, 0xA5, 0x4E}));
    ASSERT_TRUE(packed && unpacked);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*packed, *unpacked));
    ASSERT_EQ(unpacked->limittowerids_size(), 2);
    EXPECT_EQ(unpacked->limittowerids(1), 10021);
}

TEST(ProtoCodecTest, RefusesBytesThatDoNotDecode) {
    struct Case {
        const char* name;
        std::string wire;
    };
    // FF promises another byte, length 5 is followed by one byte, and the cut entry has only two
    // of the bytes its length announces.
    const std::vector<Case> cases = {
        {"truncated varint", bytes({0x08, 0xFF})},
        {"length past the end", bytes({0x12, 0x05, 0x01})},
        {"truncated nested entry", mapEntry(1, 100).substr(0, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ProtoCodec::parse<MapDatas>(c.wire));
    }
    EXPECT_TRUE(ProtoCodec::parse<Configs>(""));
}

} // namespace
} // namespace data
