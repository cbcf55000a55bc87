/*
 * Checks both directions of JsonProtocol. Encoding returns a frame, compared byte by byte, or
 * throws ProtocolEncodeError. Decoding returns nothing to the caller; it raises an event carrying
 * either the message or the error, so those tests listen with an EventRecorder and clear it before
 * each case. Frames have a header, but decode is given the body alone.
 */
#include "library/net/JsonProtocol.h"

#include "library/net/GameSocketEvent.h"
#include "library/net/JsonGameMsg.h"
#include "library/net/NetErrors.h"
#include "tests/library/EventRecorder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the string by its range, so no terminator is added and bytes above 0x7F or a zero byte
// come through unchanged.
Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(JsonProtocolTest, FramesTheJsonText) {
    JsonProtocol protocol;
    const Bytes frame = protocol.encode(JsonGameMsg{7, {{"gold", 5}}});
    // The keys stand in sorted order, as nlohmann's default object keeps them: "msgBody" precedes
    // "msgID" because 'B' sorts before 'I'.
    const std::string text = R"({"msgBody":{"gold":5},"msgID":7})";
    // Eight fixed bytes come first, then the body length in four bytes, highest first. The text is
    // 32 bytes long, so only the last length byte is set; a text over 255 bytes would not fit this
    // shortcut.
    Bytes expected = {0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73,
                      0x6F, 0x6E, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(frame, expected);
    // The length counts UTF-8 bytes, not characters: two quotes and a three-byte character make 5.
    EXPECT_EQ(protocol.encode(nlohmann::json("塔")),
              (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0x00, 0x00, 0x00, 0x05, '"', 0xE5, 0xA1,
                     0x94, '"'}));
}

TEST(JsonProtocolTest, RefusesWhatItCannotWrite) {
    JsonProtocol protocol;
    EXPECT_THROW(protocol.encode(42), ProtocolEncodeError);
    EXPECT_THROW(protocol.encode(nlohmann::json(std::string("\xFF"))), ProtocolEncodeError);
    // The letters alone would just fit, but the quotes written round them take the text two bytes
    // over the maximum.
    EXPECT_THROW(protocol.encode(nlohmann::json(std::string(IProtocol::maxBodyLength, 'a'))),
                 ProtocolEncodeError);
}

TEST(JsonProtocolTest, DecodesAMessageObjectOrReportsWhyNot) {
    struct Case {
        const char* name;
        std::string body;
        bool ok;
        std::int32_t msgID;
        nlohmann::json msgBody;
    };
    // Missing fields leave the id at 0 and the body null. 2147483648 is one more than a 32-bit
    // signed id can hold and has to be refused, not wrapped. Every refused case must surface as an
    // event, not as an exception.
    const Case cases[] = {
        {"id and body",
         R"({"msgID": 12, "msgBody": {"wave": [1, "two"]}})",
         true,
         12,
         {{"wave", {1, "two"}}}},
        {"neither field", "{}", true, 0, nullptr},
        {"other fields are ignored", R"({"msgID": -3, "extra": true})", true, -3, nullptr},
        {"not an object", "[1, 2]", false, 0, nullptr},
        {"an id that is text", R"({"msgID": "12"})", false, 0, nullptr},
        {"an id over 32 bits", R"({"msgID": 2147483648})", false, 0, nullptr},
        {"a fractional id", R"({"msgID": 1.5})", false, 0, nullptr},
        {"not JSON", "{msgID: 1}", false, 0, nullptr},
        {"empty body", "", false, 0, nullptr},
        {"not UTF-8", "{\"msgBody\": \"\xC3\x28\"}", false, 0, nullptr},
    };
    tests::EventRecorder recorder(
        {GameSocketEvent::JsonProtocolDecode, GameSocketEvent::ProtocolDecodeError});
    JsonProtocol protocol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        protocol.decode(bytesOf(c.body));
        ASSERT_EQ(recorder.entries().size(), 1u);
        const auto& entry = recorder.entries()[0];
        if (!c.ok) {
            EXPECT_EQ(entry.name, GameSocketEvent::ProtocolDecodeError);
            // The pointer form of any_cast gives null on a wrong type, so this checks what the
            // event carries without throwing.
            EXPECT_NE(std::any_cast<ProtocolDecodeError>(&entry.data), nullptr);
            continue;
        }
        // Compared with the written-out name rather than the constant, so changing the constant's
        // text fails here.
        ASSERT_EQ(entry.name, "GameSocketJsonDecode");
        const auto& msg = std::any_cast<std::shared_ptr<const JsonGameMsg>>(entry.data);
        EXPECT_EQ(msg->msgID, c.msgID);
        EXPECT_EQ(msg->msgBody, c.msgBody);
    }
}

// A message whose body nests `depth` arrays (or objects under "a") round a number.
std::string nested(int depth, bool objects) {
    std::string text = R"({"msgID": 1, "msgBody": )";
    // Six characters per level is the larger case: five to open an object and one to close it. The
    // last two are the number and the closing brace of the message.
    text.reserve(text.size() + 6 * static_cast<std::size_t>(depth) + 2);
    for (int i = 0; i < depth; ++i) {
        text += objects ? R"({"a":)" : "[";
    }
    text += "0";
    text.append(static_cast<std::size_t>(depth), objects ? '}' : ']');
    return text + "}";
}

TEST(JsonProtocolTest, ABodyNestedPastTheBoundIsRefusedWithALogNeverACrash) {
    struct Case {
        const char* name;
        int depth; // of the body, inside the message object
        bool objects;
        bool ok;
    };
    // The message object is itself one level, so a body of kMaxDepth - 1 brings the whole text
    // exactly to the bound.
    const int bound = JsonProtocol::kMaxDepth - 1;
    const Case cases[] = {
        {"arrays at the bound", bound, false, true},
        {"objects at the bound", bound, true, true},
        {"one level past it", bound + 1, false, false},
        {"10,000 arrays", 10'000, false, false},
        {"10,000 objects", 10'000, true, false},
        {"100,000 arrays", 100'000, false, false},
        {"524,000 arrays: the longest frame", 524'000, false, false},
    };
    tests::EventRecorder recorder(
        {GameSocketEvent::JsonProtocolDecode, GameSocketEvent::ProtocolDecodeError});
    JsonProtocol protocol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes body = bytesOf(nested(c.depth, c.objects));
        // Keeps depth the only reason for a refusal. The longest case is 2 * 524,000 brackets plus
        // 26 other characters, 1,048,026 bytes, and must still fit a frame.
        ASSERT_LE(body.size(), static_cast<std::size_t>(IProtocol::maxBodyLength));
        recorder.clear();
        // A new capture per case starts the count at zero, so each refusal must log exactly once
        // and each accepted body not at all.
        tests::LogCapture log;
        protocol.decode(body);
        ASSERT_EQ(recorder.entries().size(), 1u);
        EXPECT_EQ(recorder.entries()[0].name,
                  c.ok ? GameSocketEvent::JsonProtocolDecode : GameSocketEvent::ProtocolDecodeError);
        EXPECT_EQ(log.count("nests deeper than"), c.ok ? 0u : 1u);
    }
}

} // namespace
} // namespace library
