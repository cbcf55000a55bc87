/*
 * Runs each GET on a worker thread and leaves its outcome in one HttpResponse. A target with a
 * scheme goes to libcurl, any other is read as a file, and both feed one intake that enforces the
 * size limit and the announced length. The first refusal recorded there stops the transfer and
 * becomes the error text. Cancelling works by flags that the worker looks at between pieces: one
 * per request, and a shared counter that reaches all requests created before it moved.
 */
#include "library/net/HttpRequest.h"

#include "library/framework/WorkerThreads.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>

namespace library {
namespace {

// Also sets how often a local read looks at the cancel flag: once per chunk.
constexpr std::size_t kLocalChunk = 64 * 1024;
// How long the transfer loop sleeps between looks at the cancel flag.
constexpr int kPollMilliseconds = 50;

bool hasScheme(const std::string& url) {
    return url.find("://") != std::string::npos;
}

// Several workers may get here at once. call_once makes the later ones wait until the first has
// finished, so no handle is created before the global setup is complete.
void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One set shared by all requests: get() starts threads on it and cancelAll() joins them.
WorkerThreads& threads() {
    static WorkerThreads workers;
    return workers;
}

// Bumped by cancelAll: a request started under an older value counts as cancelled.
std::atomic<std::uint64_t>& cancelEpoch() {
    static std::atomic<std::uint64_t> epoch{0};
    return epoch;
}

// Takes a body as it arrives and holds it to its bounds: the request's limit and the length the
// source announced. The first refusal stops the transfer and says why.
class BodyIntake {
public:
    // Keeps references only, so both arguments must outlive the intake.
    BodyIntake(const HttpRequest::Options& options, HttpResponse& response)
        : options(options), response(response) {}

    // A new response begins (a redirect's target): its own length applies.
    void restart() { announced.reset(); }
    // A repeat of the same length passes, a different one is refused because the end of the body
    // would be ambiguous. A length equal to maxBytes still passes.
    bool announce(std::uint64_t length) {
        if (announced && *announced != length) {
            return refuse("it announces two different lengths");
        }
        if (length > options.maxBytes) {
            return refuse("it announces " + std::to_string(length) + " bytes, more than the " +
                          std::to_string(options.maxBytes) + " allowed");
        }
        announced = length;
        return true;
    }
    bool take(std::span<const std::uint8_t> piece) {
        // Tested before anything is stored: with 90 bytes taken and a limit of 100, a piece of 20
        // makes 110 and is refused whole, leaving `received` at 90.
        const std::uint64_t total = response.received + piece.size();
        if (total > options.maxBytes) {
            return refuse("its body runs past the " + std::to_string(options.maxBytes) + " bytes allowed");
        }
        if (announced && total > *announced) {
            return refuse("its body runs past the " + std::to_string(*announced) + " bytes announced");
        }
        if (options.onData) {
            if (!options.onData(piece)) {
                return refuse("its body could not be stored");
            }
        } else {
            response.body.insert(response.body.end(), piece.begin(), piece.end());
        }
        response.received = total;
        return true;
    }
    // After the last byte: a body shorter than announced is refused too.
    bool complete() {
        // Without an announced length there is nothing to compare, so any body within the limit
        // counts as complete.
        if (announced && response.received != *announced) {
            return refuse("its body ended after " + std::to_string(response.received) + " of the " +
                          std::to_string(*announced) + " bytes announced");
        }
        return true;
    }
    // Keeps the first reason, since later failures are often just its consequence. The constant
    // false lets callers refuse and return in one statement.
    bool refuse(std::string why) {
        if (refusal.empty()) {
            refusal = std::move(why);
        }
        return false;
    }
    const std::string& why() const { return refusal; }

private:
    const HttpRequest::Options& options;
    HttpResponse& response;
    // Empty while the source has given no length; then only maxBytes bounds the body.
    std::optional<std::uint64_t> announced;
    // Empty means nothing was refused; callers test why() for that.
    std::string refusal;
};

// What the libcurl callbacks get as their user pointer. It lives on the stack of fetchRemote(),
// which also drives the transfer, so the callbacks run on that same thread and need no lock.
struct Transfer {
    CURL* curl;
    BodyIntake& intake;
    const HttpRequest::Options& options;
    std::function<bool()> stopped;
};

// Only `text` is folded, so `prefix` must already be lower case. The cast matters because tolower
// is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Gets one header line per call, status lines included. Returning anything but the full size makes
// libcurl abort the transfer.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A status line opens each response. If a 301 announces 20 bytes and its target 5000, keeping
    // the first length would refuse the second as contradictory.
    if (line.starts_with("HTTP/")) {
        transfer->intake.restart();
        return size * count;
    }
    constexpr std::string_view kLength = "content-length:";
    if (!startsWithNoCase(line, kLength)) {
        return size * count;
    }
    std::string_view value = line.substr(kLength.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    // The line still carries its CR LF: " 42\r\n" is trimmed to "42" here.
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) {
        value.remove_suffix(1);
    }
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The whole value must be digits that fit 64 bits: "12a" stops early, "-1" and an empty value
    // do not parse.
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
        transfer->intake.refuse("it announces an unreadable length");
        return 0;
    }
    return transfer->intake.announce(length) ? size * count : 0;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->stopped()) {
        transfer->intake.refuse("cancelled");
        return 0;
    }
    // An error page is not a body: stop before taking any of it.
    long status = 0;
    curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) {
        transfer->intake.refuse("HTTP status " + std::to_string(status));
        return 0;
    }
    const auto piece = std::span(reinterpret_cast<const std::uint8_t*>(data), size * count);
    return transfer->intake.take(piece) ? size * count : 0;
}

// libcurl calls this even while no body arrives, so a cancel can be noticed here too.
int onTransferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->stopped()) {
        transfer->intake.refuse("cancelled");
        return 1; // non-zero aborts the transfer
    }
    if (transfer->options.onProgress) {
        transfer->options.onProgress(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total));
    }
    return 0;
}

struct CurlHandles {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    ~CurlHandles() {
        // The easy handle has to leave the multi handle before either is cleaned up. The null
        // checks cover a failed init of one of them.
        if (multi != nullptr && easy != nullptr) {
            curl_multi_remove_handle(multi, easy);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
    }
};

} // namespace

HttpRequest::HttpRequest(std::string url, Options options)
    : target(std::move(url)), opts(std::move(options)), epoch(cancelEpoch().load()) {}

std::shared_ptr<HttpRequest> HttpRequest::get(std::string url, Options options) {
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    // The thread holds the request alive until it has finished, whoever else lets go of it.
    threads().start([request] { request->run(); });
    return request;
}

bool HttpRequest::cancelAll(std::chrono::milliseconds bound) {
    // Bumped before joining; otherwise the wait would be spent on transfers nobody has told to
    // stop.
    ++cancelEpoch();
    return threads().joinAll(bound);
}

bool HttpRequest::cancelledByQuit() const {
    // A request created at epoch 0 is cancelled once cancelAll() makes it 1; one created
    // afterwards carries 1 and runs normally.
    return cancelEpoch().load() != epoch;
}

bool HttpRequest::stopped() const {
    return cancelled.load() || cancelledByQuit();
}

void HttpRequest::run() {
    try {
        // An exception becomes a failed response, so `done` is still set and the completion
        // callback still runs.
        result = hasScheme(target) ? fetchRemote() : readLocal();
    } catch (const std::exception& e) {
        result = HttpResponse{false, 0, e.what(), {}, 0};
    }
    // A cancel that lands after the last byte still turns the success into a failure and drops the
    // body.
    if (stopped() && result.ok) {
        result = HttpResponse{false, result.status, "cancelled", {}, 0};
    }
    // `result` must be final before this store, because readers use it as soon as isDone() is
    // true. The completion callback runs later, so isDone() can be true before it.
    done.store(true);
    // At quit the callbacks' targets may be going away: a request cancelled then stays silent.
    if (opts.onComplete && !cancelledByQuit()) {
        opts.onComplete(result);
    }
    // What the callbacks hold (a download's file) goes now, not whenever the last holder of
    // this request lets go.
    opts.onData = nullptr;
    opts.onProgress = nullptr;
    opts.onComplete = nullptr;
}

HttpResponse HttpRequest::readLocal() {
    HttpResponse response;
    BodyIntake intake(opts, response);
    std::error_code ec;
    // The error_code overload returns false for a missing path or a directory instead of throwing.
    if (!std::filesystem::is_regular_file(target, ec)) {
        response.status = 404;
        response.error = "no file " + target;
        return response;
    }
    const auto size = std::filesystem::file_size(target, ec);
    std::ifstream in(target, std::ios::binary);
    if (ec || !in) {
        response.error = "cannot read " + target;
        return response;
    }
    std::vector<std::uint8_t> chunk(kLocalChunk);
    // The file size serves as the announced length: a file that grows while being read is refused
    // by take(), one that shrinks by complete().
    bool taken = intake.announce(size);
    while (taken && in) {
        if (stopped()) {
            intake.refuse("cancelled");
            break;
        }
        in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // The last read may be short or empty. A file of exactly 64 KiB needs a second read that
        // gets 0 bytes and ends the loop, and that empty piece is not passed on.
        taken = got == 0 || intake.take(std::span(chunk.data(), got));
    }
    // complete() comes last and may itself record a reason, which is why why() is read again
    // below.
    if (!intake.why().empty() || in.bad() || !intake.complete()) {
        response.error = intake.why().empty() ? "cannot read " + target : intake.why();
        response.body.clear();
        return response;
    }
    response.status = 200;
    response.ok = true;
    return response;
}

HttpResponse HttpRequest::fetchRemote() {
    ensureCurl();
    HttpResponse response;
    CurlHandles handles;
    if (handles.easy == nullptr || handles.multi == nullptr) {
        response.error = "curl could not start";
        return response;
    }
    CURL* curl = handles.easy;
    BodyIntake intake(opts, response);
    Transfer transfer{curl, intake, opts, [this] {
                          return stopped();
                      }};
    curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Only the web protocols: a content list must not make us open other kinds of URL.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The body is counted here, to the end of the connection, so one that runs past its
    // announced length is seen as well as one that stops short: HTTP/1.1, one request a
    // connection, and libcurl's own stop at the announced length turned off.
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_slist* headers = curl_slist_append(nullptr, "Connection: close");
    // libcurl keeps the pointer without copying the list, so it must stay allocated until the
    // transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                                 &curl_slist_free_all);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onTransferProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this onTransferProgress would not run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (opts.timeout.count() > 0) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(opts.timeout.count()));
    }
    if (opts.stallTimeout.count() > 0) {
        // Fails when the speed stays under 1 byte per second for the given time, which libcurl
        // takes in seconds, unlike the milliseconds above.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(opts.stallTimeout.count()));
    }
    if (!opts.userAgent.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, opts.userAgent.c_str());
    }

    // The multi interface, polled briefly, so a cancel stops even a transfer that receives nothing.
    curl_multi_add_handle(handles.multi, curl);
    CURLcode code = CURLE_OK;
    // Starts at 1 so the first pass runs; curl_multi_perform then overwrites it with the number of
    // unfinished transfers.
    for (int running = 1; running > 0;) {
        if (curl_multi_perform(handles.multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0 && stopped()) {
            intake.refuse("cancelled");
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (running > 0) {
            // Returns early on socket activity, so the poll interval delays only the look at the
            // cancel flag, not the data.
            curl_multi_poll(handles.multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(handles.multi, &left)) {
        // The transfer's own result arrives as a message. It must not replace an error already set
        // by the loop.
        if (message->msg == CURLMSG_DONE && code == CURLE_OK) {
            code = message->data.result;
        }
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // onBody checks the status only when body bytes arrive, so an empty 404 is caught here.
    if (code == CURLE_OK && (response.status < 200 || response.status >= 300)) {
        intake.refuse("HTTP status " + std::to_string(response.status));
    }
    // With the length ignored by libcurl, a connection closed early can still end as CURLE_OK;
    // complete() is what notices the missing bytes.
    if (code != CURLE_OK || !intake.why().empty() || !intake.complete()) {
        response.error = intake.why().empty() ? curl_easy_strerror(code) : intake.why();
        // No partial body is handed out. Pieces already given to onData stay with their receiver.
        response.body.clear();
        return response;
    }
    response.ok = true;
    return response;
}

} // namespace library
