#include "library/net/HttpRequest.h"

#include "engine/io/AtomicFile.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <thread>

namespace library {
namespace {

bool hasScheme(const std::string& url) {
    return url.find("://") != std::string::npos;
}

void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    HttpRequest::Options* options;
    std::vector<std::uint8_t>* body;
    const std::atomic<bool>* cancelled;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->body->insert(transfer->body->end(), data, data + size * count);
    return size * count;
}

int progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->options->onProgress) {
        transfer->options->onProgress(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total));
    }
    return transfer->cancelled->load() ? 1 : 0; // non-zero aborts the transfer
}

} // namespace

HttpRequest::HttpRequest(std::string url, Options options)
    : target(std::move(url)), opts(std::move(options)) {}

std::shared_ptr<HttpRequest> HttpRequest::get(std::string url, Options options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    // The thread holds the request alive until it has finished, whoever else lets go of it.
    std::thread([request] { request->run(); }).detach();
    return request;
}

void HttpRequest::run() {
    try {
        result = hasScheme(target) ? fetchRemote() : readLocal();
    } catch (const std::exception& e) {
        result = HttpResponse{false, 0, e.what(), {}};
    }
    if (cancelled.load() && result.ok) {
        result = HttpResponse{false, result.status, "cancelled", {}};
    }
    done.store(true);
    if (opts.onComplete) {
        opts.onComplete(result);
    }
}

HttpResponse HttpRequest::readLocal() const {
    auto bytes = engine::readFileBytes(target);
    if (!bytes) {
        return {false, 404, "no file " + target, {}};
    }
    return {true, 200, {}, std::move(*bytes)};
}

HttpResponse HttpRequest::fetchRemote() {
    ensureCurl();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "curl could not start";
        return response;
    }
    Transfer transfer{&opts, &response.body, &cancelled};
    curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Only the web protocols: a content list must not make us open other kinds of URL.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (opts.timeout.count() > 0) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(opts.timeout.count()));
    }
    if (!opts.userAgent.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, opts.userAgent.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        response.body.clear();
        return response;
    }
    if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP status " + std::to_string(response.status);
        response.body.clear();
        return response;
    }
    response.ok = true;
    return response;
}

} // namespace library
