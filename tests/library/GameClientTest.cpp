/*
 * Feeds raw byte chunks to the game client and checks which messages or decode errors come out as
 * events. Chunks go straight into the receive callback, a step of the fixture runs the queued
 * decoding, and the recorder's entries are turned into short labels for comparison. Receiving and
 * decoding are therefore separate stages, and some tests change the protocol between them or
 * before them.
 */
#include "library/net/GameClient.h"

#include "library/net/GameSocketEvent.h"
#include "library/net/NetErrors.h"
#include "library/net/ProtobufProtocol.h"
#include "library/net/protobuf/ProtobufProtocol.pb.h"
#include "tests/library/EventRecorder.h"
#include "tests/library/NetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A frame is an eight-byte header, a four-byte length with the high byte first, and the body, so
// this one is 14 bytes long. In the body, 0x08 is the tag of varint field 1 and the next byte is
// its value.
const Bytes kHome = tests::frameOf({0x08, 0x01});
const Bytes kWork = tests::frameOf({0x08, 0x02});

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

// A body of exactly `size` bytes that parses: one field the message does not know.
Bytes unknownFieldBody(std::size_t size) {
    // The length is always written as three varint bytes, so size must be at least 4 and the
    // payload below 2^21. For size 1048576 the payload is 1048572, written as 0xFC 0xFF 0x3F: 124
    // + 127 * 128 + 63 * 16384.
    const std::size_t payload = size - 4; // tag byte and a three-byte length
    Bytes body = {0x12, static_cast<std::uint8_t>(0x80 | (payload & 0x7F)),
                  static_cast<std::uint8_t>(0x80 | ((payload >> 7) & 0x7F)),
                  static_cast<std::uint8_t>(payload >> 14)};
    // Pads the four bytes written so far with payload up to the requested size.
    body.resize(size, 'a');
    return body;
}

class GameClientTest : public tests::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        client.setProtocol(std::make_shared<ProtobufProtocol>());
    }

    void receive(const Bytes& chunk) { client.OnRecive(chunk.data(), static_cast<int>(chunk.size())); }

    // "HOME", "WORK", "MOBILE" for each message decoded, "error" for each decode error.
    std::vector<std::string> decoded() const {
        std::vector<std::string> labels;
        for (const auto& entry : recorder.entries()) {
            if (entry.name == GameSocketEvent::ProtocolDecodeError) {
                labels.push_back("error");
            } else {
                // any_cast needs the exact type stored by the sender, including the const; another
                // type would throw and fail the test.
                const auto& msg = std::any_cast<std::shared_ptr<const tutorial::ProtobufGameMsg>>(entry.data);
                labels.push_back(tutorial::GameMsgType_Name(msg->msgtype()));
            }
        }
        return labels;
    }

    tests::EventRecorder recorder{
        {GameSocketEvent::ProtobufProtocolDecode, GameSocketEvent::ProtocolDecodeError}};
    GameClient client;
};

TEST_F(GameClientTest, CutsChunksIntoFramesDecodedInOrderOnTheNextFrame) {
    struct Case {
        const char* name;
        std::vector<Bytes> chunks;
        // What has been decoded after each chunk and a frame of the pump.
        std::vector<std::vector<std::string>> after;
    };
    // The slices of the 14-byte frame end at 5, inside the header, at 10, after two length bytes,
    // and at 13, after one body byte. An empty body decodes to the enum's default, "MOBILE". A
    // body of 1 << 20 bytes passes and one more byte is an error. After a bad length the rest of
    // that chunk is lost, but the next chunk is parsed afresh.
    const Case cases[] = {
        {"two frames in one chunk", {join({kHome, kWork})}, {{"HOME", "WORK"}}},
        {"split inside the header, the length and the body",
         {slice(kHome, 0, 5), slice(kHome, 5, 10), slice(kHome, 10, 13), slice(kHome, 13, 14)},
         {{}, {}, {}, {"HOME"}}},
        {"three garbage bytes first", {join({{0x01, 0x6A, 0x73}, kWork})}, {{"WORK"}}},
        {"garbage that looks like a header's start", {join({slice(kHome, 0, 7), kHome})}, {{"HOME"}}},
        {"zero-length body", {tests::frameOf({})}, {{"MOBILE"}}},
        {"a bad body, then a good frame", {join({tests::frameOf({0x08}), kHome})}, {{"error", "HOME"}}},
        {"the largest body accepted", {tests::frameOf(unknownFieldBody(1 << 20))}, {{"MOBILE"}}},
        {"a negative length", {join({kHome, tests::frameWithLength(0xFFFFFFFF, {})})}, {{"HOME", "error"}}},
        {"a length over the limit", {tests::frameWithLength((1 << 20) + 1, {})}, {{"error"}}},
        {"the stream after a bad length is dropped",
         {join({tests::frameWithLength(0x80000000, {}), kWork}), kHome},
         {{"error"}, {"error", "HOME"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        for (std::size_t i = 0; i < c.chunks.size(); ++i) {
            receive(c.chunks[i]);
            step();
            // Labels accumulate over a case, so a later expectation repeats the earlier ones, as
            // in {"error"} followed by {"error", "HOME"}.
            EXPECT_EQ(decoded(), c.after[i]) << "after chunk " << i;
        }
        // A frame split at the end would stay buffered and spoil the next case.
        receive(join({kHome}));
        step();
        // Seeing "HOME" last proves that the case left no partial frame behind, so the next one
        // starts with an empty buffer.
        ASSERT_EQ(decoded().back(), "HOME");
    }
}

TEST_F(GameClientTest, DecodesWithTheProtocolCurrentWhenTheQueueRuns) {
    receive(kHome);
    // The frame is already received but not decoded. With no protocol at decode time it yields
    // neither a message nor an error.
    client.setProtocol(nullptr);
    step();
    EXPECT_TRUE(decoded().empty());
}

TEST_F(GameClientTest, FollowsAChangedHeader) {
    auto protocol = std::make_shared<ProtobufProtocol>();
    protocol->setProtocolHeader(0x0102030405060708);
    client.setProtocol(protocol);
    // The first frame carries the old header and is skipped as garbage. The second starts with the
    // bytes 1 to 8, the new header with its high byte first, followed by length 2 and the "WORK"
    // body.
    receive(join({kHome, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 2, 0x08, 0x02}}));
    step();
    EXPECT_EQ(decoded(), (std::vector<std::string>{"WORK"}));
}

TEST_F(GameClientTest, StartConnectWithoutAProtocolIsAnError) {
    client.setProtocol(nullptr);
    // The exception is caught by hand so that its message can be compared as well as its type.
    try {
        client.startConnect("127.0.0.1", 1);
        FAIL() << "no error";
    } catch (const ProtocolMissingError& e) {
        EXPECT_STREQ(e.what(), "解析协议不能为空");
    }
}

} // namespace
} // namespace library
