#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace library {

struct HttpResponse {
    bool ok = false;                // a complete body with a success status
    long status = 0;                // HTTP status; 200 for a local file that was read
    std::string error;              // why it failed, for the log
    std::vector<std::uint8_t> body; // empty when Options::onData took the body
    std::uint64_t received = 0;     // body bytes taken
    std::string text() const { return {body.begin(), body.end()}; }
};

// One GET, run on its own worker thread so the frame never waits on the network. A URL with a
// scheme goes through libcurl (http and https only); a plain path reads the file, which is how
// the packaged assets folder serves as a content source. Either way the body is bounded: one
// longer than Options::maxBytes, or longer or shorter than the length its source announced,
// fails as soon as it shows. Poll isDone() from the main thread, or give a completion callback
// (called on the worker thread).
class HttpRequest final : public std::enable_shared_from_this<HttpRequest> {
public:
    // What a body kept in memory may hold by default: a content list is a few kilobytes.
    static constexpr std::uint64_t kDefaultMaxBytes = 4u << 20;

    struct Options {
        std::chrono::milliseconds timeout{0}; // the whole transfer; 0: no limit
        // Fails a transfer that moves no byte for this long (0: never), so a source that stops
        // answering is noticed without cutting a slow but steady download short.
        std::chrono::seconds stallTimeout{0};
        std::string userAgent;
        std::uint64_t maxBytes = kDefaultMaxBytes;
        // Takes the body piece by piece on the worker thread instead of keeping it in
        // `response().body`, so memory stays flat whatever the size; false fails the request.
        std::function<bool(std::span<const std::uint8_t>)> onData;
        // Called on the worker thread with bytes received and bytes expected (0 when unknown).
        std::function<void(std::uint64_t, std::uint64_t)> onProgress;
        std::function<void(const HttpResponse&)> onComplete;
    };

    static std::shared_ptr<HttpRequest> get(std::string url, Options options);

    bool isDone() const { return done.load(); }
    // Valid once isDone() is true.
    const HttpResponse& response() const { return result; }
    // Asks the transfer to stop; it then completes as failed, within a few milliseconds.
    void cancel() { cancelled.store(true); }
    const std::string& url() const { return target; }

    // Cancels every request in flight and waits, at most `bound`, for their threads to end.
    // Cancelled this way, a request never calls back, so nothing it would reach is touched
    // after quit. False (logged) when some thread did not end in time. Called at quit.
    static bool cancelAll(std::chrono::milliseconds bound);

private:
    HttpRequest(std::string url, Options options);
    void run();
    // True once cancel() or cancelAll() reached this request.
    bool stopped() const;
    bool cancelledByQuit() const;
    HttpResponse fetchRemote();
    HttpResponse readLocal();

    std::string target;
    Options opts;
    HttpResponse result;
    std::uint64_t epoch;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
};

} // namespace library
