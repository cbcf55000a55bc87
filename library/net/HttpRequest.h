#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace library {

struct HttpResponse {
    bool ok = false;   // a complete body with a success status
    long status = 0;   // HTTP status; 200 for a local file that was read
    std::string error; // why it failed, for the log
    std::vector<std::uint8_t> body;
    std::string text() const { return {body.begin(), body.end()}; }
};

// One GET, run on its own worker thread so the frame never waits on the network. A URL with a
// scheme goes through libcurl (a body shorter than its announced length fails); a plain path reads
// the file, which is how the packaged assets folder serves as a content source. Poll isDone()
// from the main thread, or give a completion callback (called on the worker thread).
class HttpRequest final : public std::enable_shared_from_this<HttpRequest> {
public:
    struct Options {
        std::chrono::milliseconds timeout{0}; // 0: no limit
        std::string userAgent;
        // Called on the worker thread with bytes received and bytes expected (0 when unknown).
        std::function<void(std::uint64_t, std::uint64_t)> onProgress;
        std::function<void(const HttpResponse&)> onComplete;
    };

    static std::shared_ptr<HttpRequest> get(std::string url, Options options);

    bool isDone() const { return done.load(); }
    // Valid once isDone() is true.
    const HttpResponse& response() const { return result; }
    // Asks the transfer to stop; it then completes as failed.
    void cancel() { cancelled.store(true); }
    const std::string& url() const { return target; }

private:
    HttpRequest(std::string url, Options options);
    void run();
    HttpResponse fetchRemote();
    HttpResponse readLocal() const;

    std::string target;
    Options opts;
    HttpResponse result;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
};

} // namespace library
