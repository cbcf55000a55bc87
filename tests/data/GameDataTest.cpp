/*
 * Pins down the binary layout of a save file and how reading copes with bad bytes. MarshalBinary
 * writes two length-prefixed strings, two volumes, the length of the progress record and the
 * record; UnmarshalBinary reads them in that order and replaces odd values with usable ones.
 * Broken lengths throw SaveDecodeError and leave the defaults in the object. Most tests go through
 * both directions and compare fields or bytes.
 */
#include "data/GameData.h"

#include "data/SaveDecodeError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace data {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the smallest state that can be written: without a record or with an empty version
// MarshalBinary returns nothing, and the tests that dereference its result would have no bytes.
GameData withRecord(const std::string& version) {
    GameData gd;
    gd.gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
    gd.gamePro->set_version(version);
    return gd;
}

// Numbers of four bytes go low byte first: 1.0f is 00 00 80 3F, and the record length 4 is 04 00
// 00 00.
TEST(GameDataTest, DefaultFileBytes) {
    // Empty keys, both volumes 1, then N = 4 and the record: `version` "1" (tag CA 3E).
    const Bytes expected{0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80,
                         0x3F, 0x04, 0x00, 0x00, 0x00, 0xCA, 0x3E, 0x01, 0x31};
    EXPECT_EQ(withRecord("1").MarshalBinary(), expected);
}

TEST(GameDataTest, LengthPrefixOfTheLanguageKey) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The prefix carries seven bits per byte, low group first, with the top bit set when another
    // byte follows. 300 is 2 * 128 + 44, so it becomes 44 + 0x80 = 0xAC and then 0x02; 127 is the
    // last length that fits one byte.
    const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        GameData gd = withRecord("1");
        gd.langKey.assign(c.length, 'a');
        // Differs from the default 1 and has an exact binary form, so a read that started at a
        // wrong offset would show.
        gd.bgV = 0.25f;
        const Bytes bytes = *gd.MarshalBinary();
        ASSERT_GT(bytes.size(), 1 + c.prefix.size());
        // langKey is the second string. Byte 0 is the prefix of the first, empty one, hence the
        // offset of 1. The ASSERT above keeps both iterators inside the bytes.
        EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(c.prefix.size())), c.prefix);

        // Read back past the key: the volume after it lands where it was written. The key itself is
        // none of the 16 languages, so it is dropped.
        GameData back;
        back.UnmarshalBinary(bytes);
        EXPECT_EQ(back.bgV, 0.25f);
        EXPECT_EQ(back.langKey, "");
    }
}

TEST(GameDataTest, RoundTripKeepsEveryField) {
    GameData gd = withRecord("2.1");
    gd.langKey = "zhtw";
    gd.bgV = 0;
    gd.soundV = 0.5f;
    gd.gamePro->set_diamond(42);
    gd.gamePro->set_tobattleheroid(-1);
    gd.gamePro->add_unlockmonsterid(3);
    const Bytes bytes = *gd.MarshalBinary();

    GameData back;
    back.UnmarshalBinary(bytes);
    EXPECT_EQ(back.langKey, "zhtw");
    EXPECT_EQ(back.bgV, 0.0f);
    EXPECT_EQ(back.soundV, 0.5f);
    ASSERT_TRUE(back.gamePro);
    // Protobuf messages have no equality operator, so their encoded forms are compared.
    EXPECT_EQ(back.gamePro->SerializeAsString(), gd.gamePro->SerializeAsString());
    EXPECT_EQ(back.MarshalBinary(), bytes);
}

// A file from elsewhere (or from a broken build) holds values the game never writes: they are
// kept in their ranges as they load.
TEST(GameDataTest, DecodedValuesAreKeptInTheirRanges) {
    struct Case {
        const char* name;
        float volume;
        std::string langKey;
        float keptVolume;
        std::string keptKey;
    };
    // Volumes end up between 0 and 1: -8e13 becomes 0 and 2.5 becomes 1, while NaN and infinity
    // turn into the default 1. The binary key is built with an explicit length of 4, since it
    // holds a zero byte at which a plain C string would end.
    const Case cases[] = {
        {"in range", 0.5f, "ja", 0.5f, "ja"},
        {"silent", 0.0f, "zhtw", 0.0f, "zhtw"},
        {"far below", -8e13f, "en", 0.0f, "en"},
        {"above", 2.5f, "", 1.0f, ""},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), "de", 1.0f, "de"},
        {"infinite", std::numeric_limits<float>::infinity(), "fr", 1.0f, "fr"},
        {"binary language key", 1.0f, std::string("\x01\xff\x00z", 4), 1.0f, ""},
        {"unknown language", 1.0f, "klingon", 1.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData gd = withRecord("1");
        gd.bgV = c.volume;
        gd.soundV = c.volume;
        gd.langKey = c.langKey;
        GameData back;
        back.UnmarshalBinary(*gd.MarshalBinary());
        EXPECT_EQ(back.bgV, c.keptVolume);
        EXPECT_EQ(back.soundV, c.keptVolume);
        EXPECT_EQ(back.langKey, c.keptKey);
        // One bad value does not cost the player the record that follows it.
        EXPECT_TRUE(back.gamePro);
    }
}

TEST(GameDataTest, RefusesToWriteWhatWouldLoadAsDamaged) {
    EXPECT_FALSE(GameData().MarshalBinary());
    EXPECT_FALSE(withRecord("").MarshalBinary());
}

TEST(GameDataTest, MalformedLengths) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // FF FF FF FF 0F sets all 32 bits and so reads as -1. In the last case two empty strings and
    // two volumes of 1 are well formed, so reading gets as far as the record length before it
    // fails.
    const Case cases[] = {
        {"six-byte string prefix", {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}},
        // 2^31 - 1 claimed by five bytes: refused before anything is allocated.
        {"string longer than the file", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}},
        {"negative string length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"negative record length", {0x00, 0x00, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData gd;
        EXPECT_THROW(gd.UnmarshalBinary(c.bytes), SaveDecodeError);
        // After a failure the object still looks newly made, so a caller that catches the error
        // can go on with defaults.
        EXPECT_FALSE(gd.gamePro);
        EXPECT_EQ(gd.langKey, "");
        EXPECT_EQ(gd.bgV, 1.0f);
        EXPECT_EQ(gd.soundV, 1.0f);
    }
}

TEST(GameDataTest, BytesAfterTheRecordAreIgnored) {
    Bytes bytes = *withRecord("1").MarshalBinary();
    // The length field says 4, so the record ends there and the two added bytes are not taken for
    // part of it.
    bytes.insert(bytes.end(), {0xDE, 0xAD});
    GameData gd;
    gd.UnmarshalBinary(bytes);
    ASSERT_TRUE(gd.gamePro);
    EXPECT_EQ(gd.gamePro->version(), "1");
}

} // namespace
} // namespace data
