/*
 * Checks the bytes ProtobufProtocol writes for a message and the event it dispatches for a body it
 * reads. encode() returns a whole frame, or throws for a value that is not its message. decode()
 * takes the body alone and reports its outcome through EventCenter, so the test reads it from a
 * recorder.
 */
#include "library/net/ProtobufProtocol.h"

#include "library/net/GameSocketEvent.h"
#include "library/net/NetErrors.h"
#include "library/net/protobuf/ProtobufProtocol.pb.h"
#include "tests/library/EventRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

using Bytes = std::vector<std::uint8_t>;

tutorial::ProtobufGameMsg message(tutorial::GameMsgType type) {
    tutorial::ProtobufGameMsg msg;
    msg.set_msgtype(type);
    return msg;
}

TEST(ProtobufProtocolTest, FramesAMessageBehindTheHeaderAndItsLength) {
    ProtobufProtocol protocol;
    // Eight header bytes come first, then the body length 2 as four big-endian bytes, then the
    // body: tag 0x08 and value 1.
    EXPECT_EQ(protocol.encode(message(tutorial::HOME)),
              (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0x00, 0x00, 0x00, 0x02, 0x08, 0x01}));
    // The default type is not written at all.
    EXPECT_EQ(protocol.encode(message(tutorial::MOBILE)),
              (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0x00, 0x00, 0x00, 0x00}));
    // A negative header is written as its 64-bit two's complement, high byte first, so -2 ends in
    // 0xFE.
    protocol.setProtocolHeader(-2);
    EXPECT_EQ(protocol.encode(message(tutorial::WORK)),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02}));
}

TEST(ProtobufProtocolTest, WritesOnlyItsOwnMessage) {
    ProtobufProtocol protocol;
    EXPECT_THROW(protocol.encode(std::string("HOME")), ProtocolEncodeError);
    EXPECT_THROW(protocol.encode(std::any()), ProtocolEncodeError);
}

// The malformed bodies fail in different ways: 0x08 promises a varint that never comes, 0x00 names
// field 0, which is not allowed, and 0x12 0x05 announces five bytes where one is left.
TEST(ProtobufProtocolTest, DecodesABodyOrReportsWhyNot) {
    struct Case {
        const char* name;
        Bytes body;
        const char* expected; // the type's name, or "error"
    };
    const Case cases[] = {
        {"empty body", {}, "MOBILE"},
        {"work", {0x08, 0x02}, "WORK"},
        {"an unknown field is skipped", {0x10, 0x05, 0x08, 0x01}, "HOME"},
        {"a type outside the enumeration is kept", {0x08, 0x07}, "7"},
        {"a tag without its value", {0x08}, "error"},
        {"field number zero", {0x00, 0x01}, "error"},
        {"a length past the end", {0x12, 0x05, 0x01}, "error"},
    };
    tests::EventRecorder recorder(
        {GameSocketEvent::ProtobufProtocolDecode, GameSocketEvent::ProtocolDecodeError});
    ProtobufProtocol protocol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        protocol.decode(c.body);
        // The recorder listens to both outcomes, so one entry means that exactly one was
        // dispatched.
        ASSERT_EQ(recorder.entries().size(), 1u);
        const auto& entry = recorder.entries()[0];
        if (std::string(c.expected) == "error") {
            EXPECT_EQ(entry.name, GameSocketEvent::ProtocolDecodeError);
            EXPECT_NE(std::any_cast<ProtocolDecodeError>(&entry.data), nullptr);
            continue;
        }
        ASSERT_EQ(entry.name, GameSocketEvent::ProtobufProtocolDecode);
        const auto& msg = std::any_cast<std::shared_ptr<const tutorial::ProtobufGameMsg>>(entry.data);
        const std::string name = tutorial::GameMsgType_Name(msg->msgtype());
        // A value outside the enumeration has an empty name, so the number is compared instead, as
        // with 7.
        EXPECT_EQ(name.empty() ? std::to_string(msg->msgtype()) : name, c.expected);
        // The skipped field, 0x10 0x05, must not linger in the message either.
        EXPECT_TRUE(msg->GetReflection()->GetUnknownFields(*msg).empty());
    }
}

} // namespace
} // namespace library
