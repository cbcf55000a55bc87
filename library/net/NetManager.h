#pragma once

#include "library/net/IProtocol.h"
#include "library/net/Proxy.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace library {

// The facade of the socket client. Start-up runs init, which installs the protobuf protocol
// and listens to the socket's events; each decoded message is dispatched again under the name
// of its type ("MOBILE", "HOME", "WORK"). Also keeps the proxies by key. Main thread only.
class NetManager final {
public:
    using StatsCallBack = std::function<void(const std::string& eventName, const std::any& data)>;

    // Gets the connection events with their payload; nothing in the game sets it.
    static inline StatsCallBack GameSocketStatsCallBack;

    // Registers the four handlers once, however often it runs.
    static void init();
    // Removes the handlers init registered and every proxy.
    static void reset();
    // Closes the client's connection; nothing when it never connected.
    static void quit();
    static void changeProtocol(std::shared_ptr<IProtocol> pro);
    // A port that is not a number in 1..65535 reports "GameSocketConnectFail" like any other
    // failed connect. Throws ProtocolMissingError before init.
    static void connect(const std::string& ip, const std::string& port);
    static void sendMsg(const std::any& data);

    // Keeps the proxy already under `key`, if any.
    static void addProxy(const std::string& key, std::shared_ptr<Proxy> p);
    static void removeProxy(const std::string& key);
    // Null when none is registered under `key`.
    static std::shared_ptr<Proxy> getProxy(const std::string& key);

    static void connectFun(const std::string& eventName, std::any& data);
    // Dispatches a message of a type outside GameMsgType nowhere: it is logged and dropped.
    static void pbEvent(const std::string& eventName, std::any& data);
    static void jsonEventFun(const std::string& eventName, std::any& data);

private:
    static std::map<std::string, std::shared_ptr<Proxy>>& proxys();
    static void removeHandlers();
};

} // namespace library
