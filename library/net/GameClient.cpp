/*
 * Joins the socket, the frame cutter and the protocol. Outgoing objects are encoded on the
 * caller's thread and queued on the socket; incoming chunks are cut on the socket's worker and
 * their bodies queued for decoding on the main thread. The protocol sits in a shared, locked slot
 * because these threads use it at once.
 */
#include "library/net/GameClient.h"

#include "library/events/EventCenter.h"
#include "library/framework/Loom.h"
#include "library/net/GameSocketEvent.h"
#include "library/net/NetErrors.h"

#include <spdlog/spdlog.h>

#include <span>

namespace library {

std::shared_ptr<IProtocol> GameClient::ProtocolSlot::get() const {
    // Returns a counted copy, so a protocol replaced meanwhile lives until its user is done.
    std::lock_guard guard(lock);
    return protocol;
}

GameClient::GameClient() {
    // The work queue is made first so that it outlives the process-wide client, whose worker
    // may still queue an event while the client closes at exit.
    Loom::numThreads();
    _sock->setCallbacks([this] { OnConnect(); },
                        [this](const std::uint8_t* bytes, int length) { OnRecive(bytes, length); },
                        [this](int length) { OnSend(length); });
}

GameClient::~GameClient() {
    // The callbacks capture a raw this, so they must be gone before the members are destroyed.
    _sock->setCallbacks({}, {}, {});
}

void GameClient::startConnect(const std::string& ip, int port) {
    if (!protocol()) {
        throw ProtocolMissingError();
    }
    // The old worker must be gone before the buffer it filled is emptied.
    _sock->close();
    _receiveBuffer.clear();
    _sock->connect(ip, port);
}

void GameClient::sendMsg(const std::any& obj) {
    const std::shared_ptr<IProtocol> current = protocol();
    if (!current) {
        spdlog::error("GameClient::sendMsg without a protocol; message dropped");
        return;
    }
    _sock->sendMsg(current->encode(obj));
}

void GameClient::stop() {
    _sock->close();
}

void GameClient::OnConnect() {
    // The payload is empty, unlike the socket's own events, which carry a weak pointer to it.
    toMainThreadCallEvent(GameSocketEvent::GameSocketConnectSuccess, {});
}

void GameClient::OnRecive(const std::uint8_t* bytes, int length) {
    const std::shared_ptr<IProtocol> current = protocol();
    if (!current) {
        spdlog::warn("{} bytes received without a protocol; dropped", length);
        return;
    }
    FrameCutter::Cut cut =
        _receiveBuffer.append(std::span(bytes, static_cast<std::size_t>(length)), *current);
    // Good bodies are queued before any error is handled, so the frames ahead of a broken one
    // still get decoded.
    for (auto& body : cut.bodies) {
        toMainThreadCallDecode(std::move(body));
    }
    if (cut.error) {
        spdlog::warn("socket stream from {}:{} is broken: {}; closing", _sock->ip(), _sock->port(),
                     cut.error->what());
        // Runs on the worker, so close cannot join it; it sets the closing flag, and the worker
        // then leaves without a disconnect event of its own.
        _sock->close();
        toMainThreadCallEvent(GameSocketEvent::ProtocolDecodeError, *cut.error);
    }
}

void GameClient::OnSend(int /*lenght*/) {}

void GameClient::toMainThreadCallEvent(const std::string& key, std::any data) {
    GameSocket::toMainThreadCallEvent(key, std::move(data));
}

void GameClient::toMainThreadCallDecode(std::vector<std::uint8_t> data) {
    // Holds the slot weakly instead of this, so a queued body neither keeps the client alive nor
    // reaches a destroyed one.
    Loom::QueueOnMainThread([weak = std::weak_ptr<ProtocolSlot>(slot), data = std::move(data)] {
        const std::shared_ptr<ProtocolSlot> alive = weak.lock();
        if (const std::shared_ptr<IProtocol> current = alive ? alive->get() : nullptr) {
            current->decode(data);
        }
    });
}

std::shared_ptr<IProtocol> GameClient::protocol() const {
    return slot->get();
}

void GameClient::setProtocol(std::shared_ptr<IProtocol> protocol) {
    // Bodies queued but not yet decoded will go to the new protocol.
    std::lock_guard guard(slot->lock);
    slot->protocol = std::move(protocol);
}

} // namespace library
