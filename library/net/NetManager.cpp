/*
 * Forwards socket calls to the one GameClient and routes its events back out. init ties the
 * socket's events to static handlers: connection events go to the optional callback, while a
 * decoded protobuf message is dispatched a second time under its type's name, where proxies and
 * other listeners pick it up. init must run before connect, since it installs the protocol.
 */
#include "library/net/NetManager.h"

#include "library/events/EventCenter.h"
#include "library/net/GameClient.h"
#include "library/net/GameSocketEvent.h"
#include "library/net/JsonGameMsg.h"
#include "library/net/ProtobufProtocol.h"
#include "library/net/protobuf/ProtobufProtocol.pb.h"
#include "library/util/LibUtil.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace library {
namespace {

struct Registration {
    const char* eventName;
    void (*handler)(const std::string&, std::any&);
};

// Both init and removeHandlers walk this table, so a new row is registered and removed together.
const Registration kRegistrations[] = {
    {GameSocketEvent::GameSocketConnectSuccess, &NetManager::connectFun},
    {GameSocketEvent::GameSocketConnectFail, &NetManager::connectFun},
    {GameSocketEvent::GameSocketDisconnectSuccess, &NetManager::connectFun},
    {GameSocketEvent::ProtobufProtocolDecode, &NetManager::pbEvent},
};

} // namespace

std::map<std::string, std::shared_ptr<Proxy>>& NetManager::proxys() {
    // The event table is made first so that it outlives the proxies, whose destructors remove
    // their handlers from it.
    EventCenter::listenerCount({});
    static std::map<std::string, std::shared_ptr<Proxy>> table;
    return table;
}

void NetManager::removeHandlers() {
    for (const Registration& r : kRegistrations) {
        EventCenter::removeListener(r.eventName, EventHandler::function(r.handler));
    }
}

void NetManager::init() {
    // Clearing first keeps a second init from leaving each handler registered twice, which would
    // deliver every message twice.
    removeHandlers();
    for (const Registration& r : kRegistrations) {
        EventCenter::addListener(r.eventName, EventHandler::function(r.handler));
    }
    GameClient::Instance().setProtocol(std::make_shared<ProtobufProtocol>());
}

void NetManager::reset() {
    removeHandlers();
    // Drops only the table's ownership: a proxy still held elsewhere lives on with its handlers
    // registered.
    proxys().clear();
}

void NetManager::quit() {
    GameClient::Instance().stop();
}

void NetManager::changeProtocol(std::shared_ptr<IProtocol> pro) {
    GameClient::Instance().setProtocol(std::move(pro));
}

void NetManager::connect(const std::string& ip, const std::string& port) {
    GameClient& client = GameClient::Instance();
    // 0 for text that is not a number; the socket then reports the failed connect.
    const int number = LibUtil::ParseInt(port, 0);
    // Only warns and carries on: "70000" is logged, then still passed to startConnect, so the
    // caller learns of the failure through the event.
    if (number <= 0 || number > 65535) {
        spdlog::warn("NetManager.connect: \"{}\" is not a port", port);
    }
    client.startConnect(ip, number);
}

void NetManager::sendMsg(const std::any& data) {
    GameClient::Instance().sendMsg(data);
}

void NetManager::addProxy(const std::string& key, std::shared_ptr<Proxy> p) {
    proxys().try_emplace(key, std::move(p));
}

void NetManager::removeProxy(const std::string& key) {
    proxys().erase(key);
}

std::shared_ptr<Proxy> NetManager::getProxy(const std::string& key) {
    // Uses find, as operator[] would insert a null proxy that later makes addProxy keep the null.
    const auto found = proxys().find(key);
    return found == proxys().end() ? nullptr : found->second;
}

void NetManager::connectFun(const std::string& eventName, std::any& data) {
    spdlog::info("{}", eventName);
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (GameSocketStatsCallBack) {
        GameSocketStatsCallBack(eventName, data);
    }
}

void NetManager::pbEvent(const std::string& eventName, std::any& data) {
    spdlog::info("{}", eventName);
    // The pointer form of any_cast yields null on a mismatch instead of throwing. The type must
    // match exactly, const included, with what ProtobufProtocol::read returns.
    const auto* message = std::any_cast<std::shared_ptr<const tutorial::ProtobufGameMsg>>(&data);
    if (message == nullptr || *message == nullptr) {
        spdlog::error("{} without a ProtobufGameMsg; ignored", eventName);
        return;
    }
    const int type = (*message)->msgtype();
    const std::string name = tutorial::GameMsgType_Name(type);
    if (name.empty()) {
        spdlog::warn("广播服务器消息:{} is not a known message type; dropped", type);
        return;
    }
    spdlog::info("广播服务器消息:{}", name);
    // Type MOBILE goes out as event "MOBILE" with the same payload, so its listeners cast to the
    // same shared_ptr type.
    EventCenter::dispatchEvent(name, data);
}

void NetManager::jsonEventFun(const std::string& eventName, std::any& data) {
    const auto* message = std::any_cast<std::shared_ptr<const JsonGameMsg>>(&data);
    if (message == nullptr || *message == nullptr) {
        spdlog::error("{} without a JsonGameMsg; ignored", eventName);
        return;
    }
    spdlog::info("{} {}", eventName, (*message)->msgID);
}

} // namespace library
