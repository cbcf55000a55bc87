/*
 * Runs one TCP connection at a time on a worker thread. The caller and worker share a Connection:
 * sendMsg and disconnect change it under its lock and signal an eventfd, which wakes the worker's
 * poll, and only the worker touches the network socket. Connect, receive and send callbacks run on
 * the worker, while failure and disconnect events are queued for the main thread. disconnect lets
 * queued messages go out first; close drops them and raises no event.
 */
#include "library/net/GameSocket.h"

#include "library/events/EventCenter.h"
#include "library/framework/Loom.h"
#include "library/net/GameSocketEvent.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <system_error>

namespace library {

// What one connect shares between the caller and its worker.
struct GameSocket::Connection {
    Connection(std::string ip, int port) : ip(std::move(ip)), port(port) {}
    // The last holder closes the eventfd, so a caller that copied the pointer before a close can
    // still signal a valid descriptor.
    ~Connection() {
        if (wake >= 0) {
            ::close(wake);
        }
    }

    // Wakes the worker out of poll.
    void signal() const {
        // An eventfd adds up its writes, so a signal sent before the worker polls is kept and
        // several may merge into one wake-up. The worker therefore rereads the shared state
        // instead of counting signals.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }

    const std::string ip;
    const int port;
    int wake = -1; // eventfd, made before the worker starts
    // Once set the worker stops and reports nothing: a closed connection raises no event.
    std::atomic<bool> closing{false};

    std::mutex sendLock; // guards the three below
    std::deque<std::vector<std::uint8_t>> outgoing;
    // After 60 bytes of a 100-byte frame this is 60, and the next send offers the other 40.
    std::size_t frontSent = 0; // bytes of outgoing.front() already sent
    bool disconnecting = false;
};

namespace {

// The socket descriptor of one connection, shut down and closed when the worker leaves.
struct SocketHandle {
    ~SocketHandle() {
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        }
    }
    int fd = -1;
};

void logFailure(const std::string& ip, int port, const char* step, const std::string& why) {
    spdlog::warn("socket {}:{}: {} failed: {}", ip, port, step, why);
}

// Call it before anything else can overwrite errno.
std::string errnoText() {
    return std::strerror(errno);
}

// These errors mean no data, no room or an interruption; the connection is still good, so callers
// return to poll.
bool retryable() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// Resets the counter to zero. Otherwise poll would find the descriptor readable every time and the
// worker would spin.
void drain(int wake) {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto drained = ::read(wake, &count, sizeof count);
}

} // namespace

GameSocket::GameSocket(std::string ip, int port) : _ip(std::move(ip)), _port(port) {}

GameSocket::~GameSocket() {
    close();
}

void GameSocket::connect() {
    connect(_ip, _port);
}

void GameSocket::connect(const std::string& ip, int port) {
    close();
    _ip = ip;
    _port = port;
    // A fresh Connection for each attempt keeps an earlier queue or closing flag away from the new
    // worker.
    auto connection = std::make_shared<Connection>(ip, port);
    connection->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (connection->wake < 0) {
        logFailure(ip, port, "eventfd", errnoText());
        queueEvent(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    // Held until _client is set, so a close from another thread cannot fall between starting the
    // worker and publishing its Connection.
    std::lock_guard lock(stateLock);
    if (worker.joinable()) {
        // Only a callback of the running worker gets here: close() waited for any other.
        spdlog::error("GameSocket::connect called from its own worker; ignored");
        return;
    }
    try {
        worker = std::thread([this, connection] { run(connection); });
    } catch (const std::system_error& e) {
        logFailure(ip, port, "starting the worker", e.what());
        queueEvent(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    _client = std::move(connection);
}

void GameSocket::sendMsg(std::vector<std::uint8_t> byteData) {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(stateLock);
        // The copy keeps the Connection alive outside stateLock, even if close runs meanwhile.
        connection = _client;
    }
    if (!connection) {
        logFailure(_ip, _port, "send", "not connected");
        queueEvent(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    {
        std::lock_guard lock(connection->sendLock);
        connection->outgoing.push_back(std::move(byteData));
    }
    // The worker may be polling without POLLOUT; waking it makes serve look at the queue again.
    connection->signal();
}

void GameSocket::close() {
    std::shared_ptr<Connection> connection;
    std::thread finished;
    {
        std::lock_guard lock(stateLock);
        connection = std::move(_client);
        // A thread cannot join itself: when a callback calls close, the handle stays for a later
        // close from another thread.
        if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) {
            finished = std::move(worker);
        }
    }
    if (connection) {
        // Set before the signal, so the woken worker sees it.
        connection->closing = true;
        connection->signal();
    }
    // Joined outside stateLock, because a callback still running may need that lock to send or
    // close.
    if (finished.joinable()) {
        finished.join();
    }
}

// Asks the worker to leave once the queue is empty. Only serve reads the flag, so a request made
// while still connecting waits until the connection is up.
void GameSocket::disconnect(bool /*reuseSocket*/) {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(stateLock);
        connection = _client;
    }
    if (!connection) {
        spdlog::warn("socket {}:{}: disconnect without a connection", _ip, _port);
        return;
    }
    {
        std::lock_guard lock(connection->sendLock);
        connection->disconnecting = true;
    }
    connection->signal();
}

void GameSocket::toMainThreadCallEvent(const std::string& key, std::any data) {
    Loom::QueueOnMainThread(
        [key, data = std::move(data)]() mutable { EventCenter::dispatchEvent(key, std::move(data)); });
}

void GameSocket::setCallbacks(ConnectEvent onConnect, ReciveEvent onRecive, SendEvent onSend) {
    // invoke holds this lock during a callback, so a call from another thread returns only after
    // the running callback has finished.
    std::lock_guard lock(callbacksLock);
    OnConnectEvent = std::move(onConnect);
    OnReciveEvent = std::move(onRecive);
    OnSendEvent = std::move(onSend);
}

template <class Callback, class... Args>
void GameSocket::invoke(const Callback& callback, Args... args) {
    // The callback is a reference to a member that setCallbacks may replace, so it is tested and
    // called under the lock.
    std::lock_guard lock(callbacksLock);
    if (callback) {
        callback(args...);
    }
}

void GameSocket::queueEvent(const char* key) {
    // The weak pointer keeps a queued event from extending the socket's life.
    toMainThreadCallEvent(key, weak_from_this());
}

void GameSocket::run(const std::shared_ptr<Connection>& connection) {
    const Outcome outcome = connectAndServe(*connection);
    // Tested after the outcome, so a failure that coincides with close stays silent too.
    if (connection->closing) {
        return;
    }
    if (outcome == Outcome::Disconnected) {
        queueEvent(GameSocketEvent::GameSocketDisconnectSuccess);
    } else if (outcome == Outcome::Failed) {
        queueEvent(GameSocketEvent::GameSocketConnectFail);
    }
}

GameSocket::Outcome GameSocket::connectAndServe(Connection& connection) {
    const std::string& ip = connection.ip;
    const int port = connection.port;
    // Checked before the 16-bit cast below, which would turn 65616 into port 80.
    if (port <= 0 || port > 65535) {
        logFailure(ip, port, "connect", "port out of range");
        return Outcome::Failed;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (const int status = ::getaddrinfo(ip.c_str(), nullptr, &hints, &found); status != 0) {
        logFailure(ip, port, "name resolution", ::gai_strerror(status));
        return Outcome::Failed;
    }
    // The AF_INET hint makes this cast valid, and the copy lets the list be freed at once. Only
    // the first address is tried.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    address.sin_port = htons(static_cast<std::uint16_t>(port));

    SocketHandle socket;
    // Non-blocking, so connect returns at once and the wait happens in poll, where close can
    // interrupt it.
    socket.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    const int on = 1;
    if (socket.fd < 0 || ::setsockopt(socket.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        logFailure(ip, port, "socket", errnoText());
        return Outcome::Failed;
    }
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        logFailure(ip, port, "connect", errnoText());
        return Outcome::Failed;
    }
    pollfd waits[2] = {{socket.fd, POLLOUT, 0}, {connection.wake, POLLIN, 0}};
    // Ends on POLLOUT, or on POLLERR or POLLHUP, which poll reports unasked.
    while (waits[0].revents == 0) {
        if (::poll(waits, 2, -1) < 0 && errno != EINTR) {
            logFailure(ip, port, "connect", errnoText());
            return Outcome::Failed;
        }
        if (connection.closing) {
            return Outcome::Closed;
        }
        if (waits[1].revents != 0) {
            // A message queued before the connection is up; it goes out once it is.
            drain(connection.wake);
        }
    }
    int error = 0;
    socklen_t size = sizeof error;
    // A ready socket may also have failed; SO_ERROR tells a refused connection from an established
    // one.
    if (::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        logFailure(ip, port, "connect", std::strerror(error != 0 ? error : errno));
        return Outcome::Failed;
    }
    invoke(OnConnectEvent);
    return serve(connection, socket.fd);
}

GameSocket::Outcome GameSocket::serve(Connection& connection, int fd) {
    while (true) {
        bool pending = false;
        {
            std::lock_guard lock(connection.sendLock);
            // POLLOUT is requested only with something to send, since an idle socket is usually
            // writable and poll would return at once.
            pending = !connection.outgoing.empty();
            if (!pending && connection.disconnecting) {
                return Outcome::Disconnected;
            }
        }
        pollfd waits[2] = {{fd, static_cast<short>(POLLIN | (pending ? POLLOUT : 0)), 0},
                           {connection.wake, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            logFailure(connection.ip, connection.port, "poll", errnoText());
            return Outcome::Failed;
        }
        if (waits[1].revents != 0) {
            drain(connection.wake);
        }
        if (connection.closing) {
            return Outcome::Closed;
        }
        // Hang-ups and errors also go through recv, which delivers any remaining bytes before
        // reporting the end or the error.
        if ((waits[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const auto received = ::recv(fd, data.data(), data.size(), 0);
            if (received == 0) {
                // The peer closed: stop here rather than receive nothing again and again.
                spdlog::info("socket {}:{}: closed by the peer", connection.ip, connection.port);
                return Outcome::Disconnected;
            }
            if (received < 0 && !retryable()) {
                logFailure(connection.ip, connection.port, "receive", errnoText());
                return Outcome::Failed;
            }
            if (received > 0) {
                // The next recv reuses this buffer, so the callback must copy what it keeps.
                invoke(OnReciveEvent, static_cast<const std::uint8_t*>(data.data()),
                       static_cast<int>(received));
            }
        }
        if ((waits[0].revents & POLLOUT) != 0 && !sendPending(connection, fd)) {
            return Outcome::Failed;
        }
    }
}

// Returns true when the queue is empty or the socket takes no more for now, false only on a real
// error.
bool GameSocket::sendPending(Connection& connection, int fd) {
    std::unique_lock lock(connection.sendLock);
    while (!connection.outgoing.empty()) {
        const std::vector<std::uint8_t>& frame = connection.outgoing.front();
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE, which by
        // default ends the process.
        const auto sent = ::send(fd, frame.data() + connection.frontSent, frame.size() - connection.frontSent,
                                 MSG_NOSIGNAL);
        if (sent < 0) {
            if (retryable()) {
                return true;
            }
            logFailure(connection.ip, connection.port, "send", errnoText());
            return false;
        }
        connection.frontSent += static_cast<std::size_t>(sent);
        // A partial send means the socket's buffer is full; the rest waits for the next POLLOUT.
        if (connection.frontSent < frame.size()) {
            return true;
        }
        // Read before pop_front, which destroys the frame this reference names.
        const int length = static_cast<int>(frame.size());
        connection.outgoing.pop_front();
        connection.frontSent = 0;
        // Not under the send lock: the callback may queue the next message.
        lock.unlock();
        invoke(OnSendEvent, length);
        lock.lock();
    }
    return true;
}

} // namespace library
