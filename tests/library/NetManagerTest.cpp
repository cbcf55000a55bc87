/*
 * Checks NetManager as the link between the socket client, the protobuf protocol and EventCenter.
 * Most tests feed it a decoded body or a dispatched event and read the outcome from an
 * EventRecorder, a log capture or the status callback, without a connection. init() registers the
 * handlers and reset() removes them along with the proxies, so the fixture pairs the two around
 * each test.
 */
#include "library/net/NetManager.h"

#include "library/events/EventCenter.h"
#include "library/net/GameClient.h"
#include "library/net/GameSocketEvent.h"
#include "library/net/ProtobufProtocol.h"
#include "library/net/protobuf/ProtobufProtocol.pb.h"
#include "tests/library/EventRecorder.h"
#include "tests/library/NetFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

using Message = std::shared_ptr<const tutorial::ProtobufGameMsg>;

class QuietProxy final : public Proxy {
public:
    void receive(const std::string&, std::any&) override {}
};

class NetManagerTest : public tests::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        NetManager::init();
    }
    // The handlers are removed first, then the callback, which may hold references to a finished
    // test's locals, and the pump goes last.
    void TearDown() override {
        NetManager::reset();
        NetManager::GameSocketStatsCallBack = nullptr;
        NetFixture::TearDown();
    }

    // Uses a protocol object of its own: the result reaches NetManager as a dispatched event, not
    // through the client.
    static void decode(const std::vector<std::uint8_t>& body) { ProtobufProtocol().decode(body); }
};

TEST_F(NetManagerTest, InstallsTheProtobufProtocolWithTheDefaultHeader) {
    const auto protocol = std::dynamic_pointer_cast<ProtobufProtocol>(GameClient::Instance().protocol());
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->protocolHeader(), 0x6A736F6E6A736F6E);
}

TEST_F(NetManagerTest, DispatchesADecodedMessageAgainUnderItsTypeName) {
    tests::LogCapture log;
    // Listening before the facade does, so the order seen is the order of dispatch.
    NetManager::reset();
    tests::EventRecorder recorder({"ProtobufProtocolDecode", "MOBILE", "HOME", "WORK"});
    NetManager::init();
    // 0x08 is the tag of field 1 as a varint and 0x02 its value, which is WORK.
    decode({0x08, 0x02});
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"ProtobufProtocolDecode", "WORK"}));
    // Comparing the shared pointers shows that the second event carries the same message object,
    // not a copy.
    EXPECT_EQ(std::any_cast<Message>(recorder.entries()[0].data),
              std::any_cast<Message>(recorder.entries()[1].data));
    EXPECT_TRUE(log.contains("广播服务器消息:WORK"));
}

TEST_F(NetManagerTest, DropsAMessageOfAnUnknownType) {
    tests::LogCapture log;
    tests::EventRecorder recorder({"7"});
    // The value 7 has no name in the enumeration, so a dispatch under its number is what the
    // recorder listens for, and none may come.
    decode({0x08, 0x07});
    EXPECT_TRUE(recorder.entries().empty());
    EXPECT_TRUE(log.contains("广播服务器消息:7 is not a known message type; dropped"));
}

TEST_F(NetManagerTest, RegistersItsHandlersOnceAndResetRemovesThem) {
    tests::EventRecorder recorder({"HOME"});
    // SetUp has already called init(), so a second set of handlers would dispatch HOME twice.
    NetManager::init();
    decode({0x08, 0x01});
    EXPECT_EQ(recorder.count("HOME"), 1u);
    NetManager::reset();
    for (const char* event : {"GameSocketConnectSuccess", "GameSocketConnectFail",
                              "GameSocketDisconnectSuccess", "ProtobufProtocolDecode"}) {
        EXPECT_EQ(EventCenter::listenerCount(event), 0u) << event;
    }
}

TEST_F(NetManagerTest, ForwardsConnectionEventsToTheStatusCallback) {
    std::vector<std::string> calls;
    NetManager::GameSocketStatsCallBack = [&](const std::string& name, const std::any& data) {
        calls.push_back(name + ":" + std::any_cast<std::string>(data));
    };
    EventCenter::dispatchEvent(GameSocketEvent::GameSocketConnectSuccess, std::string("a"));
    EventCenter::dispatchEvent(GameSocketEvent::GameSocketDisconnectSuccess, std::string("b"));
    // A decode error is not a connection event, so it must not reach the callback.
    EventCenter::dispatchEvent(GameSocketEvent::ProtocolDecodeError, std::string("c"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"GameSocketConnectSuccess:a", "GameSocketDisconnectSuccess:b"}));
}

TEST_F(NetManagerTest, APortThatIsNotANumberFailsTheConnect) {
    tests::EventRecorder recorder(
        {GameSocketEvent::GameSocketConnectFail, GameSocketEvent::GameSocketConnectSuccess});
    // The failure arrives as an event in a later frame, hence the pumping. Quitting afterwards
    // must not add a second failure.
    NetManager::connect("127.0.0.1", "http");
    ASSERT_TRUE(pumpUntil([&] { return recorder.count(GameSocketEvent::GameSocketConnectFail) > 0; }));
    NetManager::quit();
    step();
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{GameSocketEvent::GameSocketConnectFail}));
}

TEST_F(NetManagerTest, QuitWithoutAConnectionDoesNothing) {
    tests::EventRecorder recorder(
        {GameSocketEvent::GameSocketConnectFail, GameSocketEvent::GameSocketDisconnectSuccess});
    NetManager::quit();
    step();
    EXPECT_TRUE(recorder.entries().empty());
}

// A second add under a taken key is ignored, so replacing a proxy needs removeProxy() first.
// reset() drops whatever is still registered.
TEST_F(NetManagerTest, KeepsTheFirstProxyUnderAKey) {
    EXPECT_EQ(NetManager::getProxy("shop"), nullptr);
    const auto first = Proxy::create<QuietProxy>();
    NetManager::addProxy("shop", first);
    NetManager::addProxy("shop", Proxy::create<QuietProxy>());
    EXPECT_EQ(NetManager::getProxy("shop"), first);
    NetManager::removeProxy("shop");
    EXPECT_EQ(NetManager::getProxy("shop"), nullptr);
    NetManager::addProxy("shop", first);
    NetManager::reset();
    EXPECT_EQ(NetManager::getProxy("shop"), nullptr);
}

} // namespace
} // namespace library
