/*
 * Pins the exact protobuf bytes that ProtoCodec writes for a GameProgressInfo, then checks that a
 * truncated record still parses. The tests start from freshRecord and build their expectations
 * from the same two byte constants, which bracket whatever fields a test adds.
 */
#include "data/ProtoCodec.h"
#include "data/Protobuf/SaveDataProtobuf.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace data {
namespace {

using SaveDataProtobuf::GameProgressInfo;

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// What the game controller makes when no fitting record was loaded.
GameProgressInfo freshRecord() {
    GameProgressInfo record;
    record.set_version("1.0");
    record.set_tobattleheroid(-1);
    return record;
}

// Tag 0x60 is field 12 as a varint; -1 is sign-extended to 64 bits, so it takes ten bytes.
const std::string kHeroNone = bytes({0x60, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
// The tag decodes to 74 + 62 * 128 = 8010, which is field 1001, length-delimited.
const std::string kVersion = bytes({0xCA, 0x3E, 0x03, '1', '.', '0'});

TEST(GameProgressInfoTest, AFreshRecordWritesTheHeroNoneThenTheVersionLast) {
    EXPECT_EQ(ProtoCodec::serialize(freshRecord()), kHeroNone + kVersion);
}

TEST(GameProgressInfoTest, TheFirstSaveWritesHeroIdsAndPackedZeroFlags) {
    GameProgressInfo record = freshRecord();
    record.add_heros()->set_id(1);
    record.add_heros()->set_id(2);
    auto& wuxing = *record.mutable_wuxing();
    for (int i = 0; i < 5; ++i) {
        wuxing.add_same(0);
        wuxing.add_atob(0);
    }
    for (int i = 0; i < 3; ++i) {
        wuxing.add_wuxing(0);
    }
    record.add_unlocktowerid(10011);

    // Packed zeros are still written one byte each, so the 0x13 length is 7 + 7 + 5 = 19; 10011
    // becomes 0x9B 0x4E, 27 + 78 * 128.
    const std::string expected =
        kHeroNone + bytes({0x6A, 0x02, 0x08, 0x01}) + bytes({0x6A, 0x02, 0x08, 0x02}) +
        bytes({0x82, 0x01, 0x13, 0x0A, 0x05, 0, 0, 0, 0, 0, 0x12, 0x05, 0, 0, 0, 0, 0, 0x1A, 0x03, 0, 0, 0}) +
        bytes({0x8A, 0x01, 0x02, 0x9B, 0x4E}) + kVersion;
    EXPECT_EQ(ProtoCodec::serialize(record), expected);
}

TEST(GameProgressInfoTest, ARecordCutBeforeItsVersionReadsWithAnEmptyVersion) {
    GameProgressInfo record = freshRecord();
    record.add_unlockmonsterid(1001);
    const std::string wire = ProtoCodec::serialize(record);

    // The cut falls on a field boundary, so what remains is well-formed.
    const auto cut = ProtoCodec::parse<GameProgressInfo>(wire.substr(0, wire.size() - kVersion.size()));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->version(), "");
    EXPECT_EQ(cut->unlockmonsterid_size(), 1);
}

} // namespace
} // namespace data
