#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace library {

// A TCP client connection (IPv4, no delay) run by a worker thread of its own: each connect
// starts one that resolves, connects, then receives and sends until the connection ends. The
// three callbacks run on that thread. Failures and disconnects reach the main thread as
// GameSocketEvent events whose payload is a std::weak_ptr<GameSocket> to this socket (empty
// when no shared_ptr owns it).
class GameSocket final : public std::enable_shared_from_this<GameSocket> {
public:
    using ConnectEvent = std::function<void()>;
    using ReciveEvent = std::function<void(const std::uint8_t* bytes, int length)>;
    using SendEvent = std::function<void(int length)>;

    GameSocket() = default;
    // Stores the address for connect().
    GameSocket(std::string ip, int port);
    // Closes the connection and waits for its worker.
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    // Closes any earlier connection, then connects in the background: success runs the connect
    // callback and starts receiving; any failure queues "GameSocketConnectFail". Nothing retries.
    void connect(const std::string& ip, int port);
    void connect();
    // Sends the whole array once connected, in call order; the send callback gets its size.
    // Without a connection queues "GameSocketConnectFail".
    void sendMsg(std::vector<std::uint8_t> byteData);
    // Shuts the connection down in both directions and closes it, raising no event; nothing
    // when not connected. Waits for the worker, unless called from one of its callbacks: then
    // the worker stops when the callback returns.
    void close();
    // Sends what is queued, shuts down and queues "GameSocketDisconnectSuccess". Every connect
    // makes a new socket, so `reuseSocket` changes nothing.
    void disconnect(bool reuseSocket);
    // Safe from any thread.
    static void toMainThreadCallEvent(const std::string& key, std::any data = {});

    // Callbacks run one at a time and must not call this; once it returns, none of the earlier
    // ones is running or will run.
    void setCallbacks(ConnectEvent onConnect, ReciveEvent onRecive, SendEvent onSend);

    const std::string& ip() const { return _ip; }
    int port() const { return _port; }

private:
    struct Connection;
    enum class Outcome { Closed, Disconnected, Failed };

    void run(const std::shared_ptr<Connection>& connection);
    Outcome connectAndServe(Connection& connection);
    Outcome serve(Connection& connection, int fd);
    bool sendPending(Connection& connection, int fd);
    void queueEvent(const char* key);
    // Under the callbacks lock, so setCallbacks can wait out a running callback.
    template <class Callback, class... Args>
    void invoke(const Callback& callback, Args... args);

    std::string _ip;
    int _port = 0;
    // The receive chunk; only the worker touches it, and a new worker starts after the old ends.
    std::array<std::uint8_t, 1024> data{};

    std::mutex stateLock; // guards _client and worker
    std::shared_ptr<Connection> _client;
    std::thread worker;

    std::mutex callbacksLock;
    ConnectEvent OnConnectEvent;
    ReciveEvent OnReciveEvent;
    SendEvent OnSendEvent;
};

} // namespace library
