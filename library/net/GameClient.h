#pragma once

#include "library/net/FrameCutter.h"
#include "library/net/GameSocket.h"
#include "library/net/IProtocol.h"
#include "library/pools/Singleton.h"

#include <any>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace library {

// The game's socket client: frames outgoing messages with the current protocol, cuts the bytes
// received into frames and has the protocol decode each on the main thread, in order. The
// process shares one through Instance(); tests make their own.
class GameClient final : public Singleton<GameClient> {
public:
    GameClient();
    // Detaches the socket's callbacks first, so none runs on a half-destroyed client.
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // Throws ProtocolMissingError ("解析协议不能为空") when no protocol is set.
    void startConnect(const std::string& ip, int port);
    // Frames `obj` with the protocol (which may throw ProtocolEncodeError); logged and dropped
    // when no protocol is set.
    void sendMsg(const std::any& obj);
    void stop();

    // The socket's callbacks, run on its worker thread.
    void OnConnect();
    void OnRecive(const std::uint8_t* bytes, int length);
    void OnSend(int lenght);

    // Safe from any thread.
    void toMainThreadCallEvent(const std::string& key, std::any data);
    // Decodes with the protocol current when the queued action runs; nothing if this client is
    // gone by then.
    void toMainThreadCallDecode(std::vector<std::uint8_t> data);

    // Shared with the receive thread, which reads it for each chunk.
    std::shared_ptr<IProtocol> protocol() const;
    void setProtocol(std::shared_ptr<IProtocol> protocol);
    GameSocket& socket() { return *_sock; }

private:
    struct ProtocolSlot {
        mutable std::mutex lock;
        std::shared_ptr<IProtocol> protocol;
        std::shared_ptr<IProtocol> get() const;
    };

    // Receive thread only, one chunk at a time.
    FrameCutter _receiveBuffer;
    std::shared_ptr<ProtocolSlot> slot = std::make_shared<ProtocolSlot>();
    std::shared_ptr<GameSocket> _sock = std::make_shared<GameSocket>();
};

} // namespace library
