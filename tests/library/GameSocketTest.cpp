/*
 * Drives a GameClient over real loopback connections and checks which socket events come out, in
 * which order and on which thread. A FramePeer plays the server with scripted bytes, startConnect
 * opens the link, and pumpUntil runs until the recorder has seen the awaited event. Tests that
 * must show an event is absent then call stop() and step() once more, so that anything still
 * queued is recorded before the list is compared.
 */
#include "library/net/GameSocket.h"

#include "library/net/GameClient.h"
#include "library/net/GameSocketEvent.h"
#include "library/net/JsonGameMsg.h"
#include "library/net/JsonProtocol.h"
#include "library/net/ProtobufProtocol.h"
#include "library/net/protobuf/ProtobufProtocol.pb.h"
#include "tests/library/EventRecorder.h"
#include "tests/library/NetFixture.h"
#include "tests/support/FramePeer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace library {
namespace {

using Bytes = std::vector<std::uint8_t>;

const char* const kSocketEvents[] = {
    GameSocketEvent::GameSocketConnectSuccess, GameSocketEvent::GameSocketConnectFail,
    GameSocketEvent::GameSocketDisconnectSuccess, GameSocketEvent::ProtocolDecodeError};

// A loopback port with nothing listening on it.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address asks for port 0, so the kernel picks a free port. getsockname reads the
    // choice back in network byte order, and closing the socket leaves that port without a
    // listener.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Cuts `bytes` into parts of the given sizes, the rest in one last part.
std::vector<Bytes> cutInto(const Bytes& bytes, std::initializer_list<std::size_t> sizes) {
    // The sizes must not add up to more than bytes.size(), or the iterators run past the end. The
    // last part is added even when nothing is left, and is then empty.
    std::vector<Bytes> parts;
    std::size_t at = 0;
    for (const std::size_t size : sizes) {
        parts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    parts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return parts;
}

class GameSocketTest : public tests::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        client.setProtocol(std::make_shared<ProtobufProtocol>());
    }

    // Decode events are left out and read through decodedTypes(), so the connection events can be
    // compared no matter how many messages came between them.
    std::vector<std::string> socketEvents() const {
        std::vector<std::string> names;
        for (const auto& entry : recorder.entries()) {
            if (entry.name != GameSocketEvent::ProtobufProtocolDecode) {
                names.push_back(entry.name);
            }
        }
        return names;
    }
    std::vector<int> decodedTypes() const {
        std::vector<int> types;
        for (const auto& entry : recorder.entries()) {
            if (entry.name == GameSocketEvent::ProtobufProtocolDecode) {
                types.push_back(
                    std::any_cast<std::shared_ptr<const tutorial::ProtobufGameMsg>>(entry.data)->msgtype());
            }
        }
        return types;
    }
    bool seen(const char* name) const { return recorder.count(name) > 0; }

    tests::TempDir dir;
    tests::EventRecorder recorder{{kSocketEvents[0], kSocketEvents[1], kSocketEvents[2], kSocketEvents[3],
                                   GameSocketEvent::ProtobufProtocolDecode}};
    GameClient client;
};

TEST_F(GameSocketTest, TalksToAPeerThatSendsOddChunksAndCloses) {
    // The last two noise bytes, 6A 73, are also the first two of the marker, so the reader meets a
    // false start right before the real header.
    const Bytes stream = [] {
        Bytes all = {0x00, 0x6A, 0x73}; // noise before the first header
        for (const Bytes& frame :
             {tests::frameOf({0x08, 0x02}), tests::frameOf({}), tests::frameOf({0x08, 0x01})}) {
            all.insert(all.end(), frame.begin(), frame.end());
        }
        return all;
    }();
    // The client's own frame, checked below, is an 8-byte marker, a 4-byte length and the body.
    // With frames of that shape the stream has 3 + 14 + 12 + 14 = 43 bytes, cut at 1, 6, 15, 17
    // and 30: in the noise, in the first marker, between header and body, at a frame boundary and
    // one byte into the third frame.
    tests::FramePeer peer(dir.path(), 14, cutInto(stream, {1, 5, 9, 2, 13}));
    ASSERT_GT(peer.port(), 0);

    client.startConnect("127.0.0.1", peer.port());
    ASSERT_TRUE(pumpUntil([&] { return seen(GameSocketEvent::GameSocketConnectSuccess); }));
    tutorial::ProtobufGameMsg home;
    home.set_msgtype(tutorial::HOME);
    client.sendMsg(home);
    ASSERT_TRUE(pumpUntil([&] { return seen(GameSocketEvent::GameSocketDisconnectSuccess); }));

    EXPECT_EQ(peer.received(),
              (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0x00, 0x00, 0x00, 0x02, 0x08, 0x01}));
    // The second frame has an empty body, which protobuf parses as a message with default values,
    // so its type reads as MOBILE.
    EXPECT_EQ(decodedTypes(), (std::vector<int>{tutorial::WORK, tutorial::MOBILE, tutorial::HOME}));
    // The worker has ended; whatever it queued runs in this frame.
    client.stop();
    step();
    EXPECT_EQ(socketEvents(), (std::vector<std::string>{GameSocketEvent::GameSocketConnectSuccess,
                                                        GameSocketEvent::GameSocketDisconnectSuccess}));
    for (const auto& entry : recorder.entries()) {
        EXPECT_EQ(entry.thread, std::this_thread::get_id()) << entry.name;
    }
    const auto& payload = std::any_cast<std::weak_ptr<GameSocket>>(recorder.entries().back().data);
    EXPECT_EQ(payload.lock().get(), &client.socket());
}

TEST_F(GameSocketTest, ABadLengthFromThePeerClosesTheConnection) {
    // The header announces 0x7FFFFFFF bytes, about two billion, while one follows. The error has
    // to come from the length itself, since that body will not be completed.
    tests::FramePeer peer(dir.path(), 0, {tests::frameWithLength(0x7FFFFFFF, {0x08})});
    ASSERT_GT(peer.port(), 0);
    client.startConnect("127.0.0.1", peer.port());
    ASSERT_TRUE(pumpUntil([&] { return seen(GameSocketEvent::ProtocolDecodeError); }));
    client.stop();
    step();
    // Closed by the client before the peer's close was read: no disconnect is reported.
    EXPECT_EQ(socketEvents(), (std::vector<std::string>{GameSocketEvent::GameSocketConnectSuccess,
                                                        GameSocketEvent::ProtocolDecodeError}));
}

TEST_F(GameSocketTest, AJsonBodyNestedTenThousandDeepIsRefusedAndTheNextMessageReads) {
    const auto frame = [](const std::string& text) {
        return tests::frameOf(Bytes(text.begin(), text.end()));
    };
    const std::string deep = R"({"msgBody": )" + std::string(10'000, '[') + std::string(10'000, ']') + "}";
    // A refused body costs only that message: unlike a bad length, it leaves the next frame's
    // start known, so the same connection goes on to deliver msgID 9.
    tests::FramePeer peer(dir.path(), 0, {frame(deep), frame(R"({"msgID": 9})")}, true);
    ASSERT_GT(peer.port(), 0);
    client.setProtocol(std::make_shared<JsonProtocol>());
    tests::EventRecorder decoded({GameSocketEvent::JsonProtocolDecode});
    tests::LogCapture log;
    client.startConnect("127.0.0.1", peer.port());
    ASSERT_TRUE(pumpUntil([&] { return decoded.count(GameSocketEvent::JsonProtocolDecode) > 0; }));
    EXPECT_EQ(recorder.count(GameSocketEvent::ProtocolDecodeError), 1u);
    EXPECT_TRUE(log.contains("nests deeper than"));
    EXPECT_EQ(std::any_cast<std::shared_ptr<const JsonGameMsg>>(decoded.entries()[0].data)->msgID, 9);
    client.stop();
    step();
}

TEST_F(GameSocketTest, ReportsAFailedConnectOnce) {
    struct Case {
        const char* name;
        int port;
    };
    // Port 65536 does not fit the 16-bit port field and would wrap to 0 in a plain cast; it must
    // fail like the others.
    const Case cases[] = {{"nothing listening", closedPort()}, {"port zero", 0}, {"port too large", 65536}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        client.startConnect("127.0.0.1", c.port);
        ASSERT_TRUE(pumpUntil([&] { return seen(GameSocketEvent::GameSocketConnectFail); }));
        client.stop();
        step();
        EXPECT_EQ(socketEvents(), (std::vector<std::string>{GameSocketEvent::GameSocketConnectFail}));
    }
}

TEST_F(GameSocketTest, CloseRaisesNoEvent) {
    GameSocket socket;
    socket.close();
    tests::FramePeer peer(dir.path(), 0, {}, true);
    ASSERT_GT(peer.port(), 0);
    client.startConnect("127.0.0.1", peer.port());
    ASSERT_TRUE(pumpUntil([&] { return seen(GameSocketEvent::GameSocketConnectSuccess); }));
    client.stop();
    // The second stop() finds nothing left to close and must stay silent.
    client.stop();
    step();
    EXPECT_EQ(socketEvents(), (std::vector<std::string>{GameSocketEvent::GameSocketConnectSuccess}));
}

TEST_F(GameSocketTest, SendingWithoutAConnectionFails) {
    // Held by a shared_ptr because the event carries a weak_ptr to the socket. startConnect is not
    // called, so sendMsg has nothing to write to and reports a connect failure in the next step.
    auto socket = std::make_shared<GameSocket>("127.0.0.1", 1);
    socket->sendMsg({1, 2, 3});
    step();
    EXPECT_EQ(socketEvents(), (std::vector<std::string>{GameSocketEvent::GameSocketConnectFail}));
    EXPECT_EQ(std::any_cast<std::weak_ptr<GameSocket>>(recorder.entries()[0].data).lock(), socket);
}

} // namespace
} // namespace library
