#include "library/assets/AssetBundleUpdate.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/SafePath.h"
#include "engine/io/Sha256.h"
#include "engine/platform/Paths.h"
#include "library/assets/AssetBundleConst.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"
#include "library/framework/Loom.h"
#include "library/framework/Task.h"
#include "library/framework/ThreadManager.h"
#include "library/net/HttpRequest.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace library {
namespace {

constexpr auto kListTimeout = std::chrono::milliseconds(15000);
constexpr auto kBundleTimeout = std::chrono::seconds(120);
constexpr const char* kUserAgent = "Tallowfen";

bool isSha256(const std::string& stamp) {
    return stamp.size() == 64 && std::all_of(stamp.begin(), stamp.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

struct AssetBundleUpdate::State {
    AssetBundleConfig localConfig;
    AssetBundleConfig remoteConfig;
    std::deque<AssetBundleInfo> needUpdateList;
    bool switchWebClient = false;
    Phase phase = Phase::Idle;
    int failedAttempts = 0;
    // Bumped by reset, so fetches still in flight from an earlier init are ignored.
    int generation = 0;
    std::optional<Task> bundleTask;
};

std::function<void()> AssetBundleUpdate::updateComplete;
const std::string AssetBundleUpdate::remotePath = "remoteFileListConfig.bytes";
const std::string AssetBundleUpdate::localPath = "localFileListConfig.bytes";

AssetBundleUpdate::State& AssetBundleUpdate::state() {
    static State s;
    return s;
}

AssetBundleUpdate::Phase AssetBundleUpdate::phase() {
    return state().phase;
}
std::size_t AssetBundleUpdate::pendingCount() {
    return state().needUpdateList.size();
}
int AssetBundleUpdate::failedAttempts() {
    return state().failedAttempts;
}

float AssetBundleUpdate::retryDelay(int attempt) {
    return std::min(30.0f, std::pow(2.0f, static_cast<float>(std::max(attempt, 1) - 1)));
}

void AssetBundleUpdate::reset() {
    const int generation = state().generation + 1;
    const bool switchWebClient = state().switchWebClient;
    state() = State{};
    state().generation = generation;
    state().switchWebClient = switchWebClient;
    updateComplete = nullptr;
}

void AssetBundleUpdate::clearLocalFileListConfig() {
    std::error_code ec;
    std::filesystem::remove(AssetBundleConst::getLocalPath(localPath), ec);
}

void AssetBundleUpdate::init() {
    // The second client answers on a worker thread through the work queue: make sure its pump
    // exists, which only the main thread may do.
    Loom::Current();
    State& s = state();
    s.needUpdateList.clear();
    s.localConfig = AssetBundleConfig{};
    s.remoteConfig = AssetBundleConfig{};
    s.failedAttempts = 0;
    if (const auto bytes = engine::readFileBytes(AssetBundleConst::getLocalPath(localPath))) {
        s.localConfig.parse(AssetBundleConfig::splitLocal(std::string(bytes->begin(), bytes->end())));
    }
    startListFetch(0);
}

namespace {

// Retries of either fetch wait this long, then run again.
void scheduleRetry(const char* what, const std::string& why, int& failedAttempts, float& delay) {
    ++failedAttempts;
    delay = AssetBundleUpdate::retryDelay(failedAttempts);
    spdlog::warn("{} failed ({}); trying again in {} s", what, why, delay);
}

engine::Routine fetchListRoutine(int generation, float delay, std::function<bool(int)> stale,
                                 std::function<void(const std::string&)> fetched,
                                 std::function<void(const std::string&)> failed, bool& switchWebClient) {
    if (delay > 0) {
        co_await engine::Wait::seconds(delay);
    }
    if (stale(generation)) {
        co_return;
    }
    spdlog::info("开始加载远程配置文件列表：{}", switchWebClient ? "True" : "False");
    const std::string url = AssetBundleConst::getRemotePath(AssetBundleUpdate::remotePath);
    if (!switchWebClient) {
        HttpRequest::Options options;
        options.timeout = kListTimeout;
        auto request = HttpRequest::get(url, options);
        const auto requestDone = [request] {
            return request->isDone();
        };
        co_await engine::Wait::until(requestDone);
        if (stale(generation)) {
            co_return;
        }
        const HttpResponse& response = request->response();
        spdlog::debug("请求文件完成：{}", response.text());
        if (!response.ok) {
            spdlog::error("{}: {}", url, response.error);
            switchWebClient = true;
            failed(response.error);
            co_return;
        }
        fetched(response.text());
        co_return;
    }
    // The second client reports on its worker thread and hands the result to the main thread.
    HttpRequest::Options options;
    options.timeout = kListTimeout;
    options.userAgent = kUserAgent;
    options.onProgress = [url](std::uint64_t received, std::uint64_t total) {
        const auto percent = total == 0 ? 0 : received * 100 / total;
        spdlog::debug("DownLoadProgressChanged /{} /{} / {} /{}", url, percent, received, total);
    };
    options.onComplete = [url, generation, stale, fetched, failed,
                          &switchWebClient](const HttpResponse& response) {
        spdlog::debug("Disposed {}", url);
        if (response.ok) {
            spdlog::debug("DownLoadStringCompleted:{}", response.text());
            const std::string text = response.text();
            Loom::QueueOnMainThread([generation, stale, fetched, text] {
                if (!stale(generation)) {
                    fetched(text);
                }
            });
            return;
        }
        spdlog::error("DownLoadStringCompleted /{} /{} / {}", url, "False", response.error);
        const std::string why = response.error;
        Loom::QueueOnMainThread([generation, stale, failed, why, &switchWebClient] {
            if (!stale(generation)) {
                switchWebClient = false;
                failed(why);
            }
        });
    };
    HttpRequest::get(url, options);
}

TaskRoutine downloadRoutine(int generation, AssetBundleInfo abi, float delay, std::function<bool(int)> stale,
                            std::function<void(const AssetBundleInfo&, std::vector<std::uint8_t>)> fetched,
                            std::function<void(const std::string&)> failed) {
    if (delay > 0) {
        co_yield engine::Wait::seconds(delay);
    }
    if (stale(generation)) {
        co_return;
    }
    const std::string url = AssetBundleConst::getRemotePath(abi.path);
    spdlog::info("{} -> {}", url, AssetBundleConst::getLocalPath(abi.path));
    HttpRequest::Options options;
    options.timeout = kBundleTimeout;
    auto request = HttpRequest::get(url, options);
    const auto requestDone = [request] {
        return request->isDone();
    };
    co_yield engine::Wait::until(requestDone);
    if (stale(generation)) {
        co_return;
    }
    HttpResponse response = request->response();
    if (!response.ok) {
        failed(response.error);
        co_return;
    }
    if (isSha256(abi.hashCode) && engine::sha256Hex(response.body) != abi.hashCode) {
        failed("its bytes do not match the SHA-256 of the content list");
        co_return;
    }
    spdlog::info("{}: {} bytes", abi.name, response.body.size());
    fetched(abi, std::move(response.body));
}

} // namespace

void AssetBundleUpdate::startListFetch(float delaySeconds) {
    State& s = state();
    s.phase = delaySeconds > 0 ? Phase::WaitingToRetry : Phase::FetchingList;
    const auto stale = [](int generation) {
        return generation != state().generation;
    };
    const auto failed = [](const std::string& why) {
        float delay = 0;
        scheduleRetry("fetching the content list", why, state().failedAttempts, delay);
        startListFetch(delay);
    };
    ThreadManager::current().runThread(
        fetchListRoutine(s.generation, delaySeconds, stale, listFetched, failed, s.switchWebClient));
}

void AssetBundleUpdate::listFetched(const std::string& text) {
    State& s = state();
    s.failedAttempts = 0;
    s.remoteConfig = AssetBundleConfig{};
    s.remoteConfig.parse(AssetBundleConfig::splitRemote(text));
    loadConfigComplete();
}

void AssetBundleUpdate::loadConfigComplete() {
    State& s = state();
    s.needUpdateList.clear();
    for (const AssetBundleInfo* remote : s.remoteConfig.entries()) {
        const AssetBundleInfo* local = s.localConfig.find(remote->name);
        if (local == nullptr || !local->equal(*remote)) {
            s.needUpdateList.push_back(*remote);
        }
    }
    EventCenter::dispatchEvent(GameEventConst::GAME_LOAD_RES_START,
                               static_cast<int>(s.needUpdateList.size()));
    loadUpdateRes();
}

void AssetBundleUpdate::loadUpdateRes() {
    State& s = state();
    while (!s.needUpdateList.empty() && !engine::isSafeRelativePath(s.needUpdateList.front().path)) {
        spdlog::error("content list: bundle '{}' has the unsafe path '{}'; skipped",
                      s.needUpdateList.front().name, s.needUpdateList.front().path);
        s.needUpdateList.pop_front();
    }
    if (s.needUpdateList.empty()) {
        s.phase = Phase::Complete;
        AssetBundleLoader::convertResPathToAssetBundlePath(s.remoteConfig);
        if (updateComplete) {
            updateComplete();
        }
        return;
    }
    s.phase = Phase::Downloading;
    const float delay = s.failedAttempts > 0 ? retryDelay(s.failedAttempts) : 0.0f;
    const auto stale = [](int generation) {
        return generation != state().generation;
    };
    const auto fetched = [](const AssetBundleInfo& abi, std::vector<std::uint8_t> bytes) {
        if (!storeBundle(abi, bytes)) {
            bundleFailed("its file could not be written");
            return;
        }
        State& st = state();
        st.failedAttempts = 0;
        st.needUpdateList.pop_front();
        st.localConfig.add(abi);
        st.localConfig.save(AssetBundleConst::getLocalPath(localPath));
        EventCenter::dispatchEvent(GameEventConst::GAME_LOAD_RES_PROGRESS,
                                   static_cast<int>(st.needUpdateList.size()));
        loadUpdateRes();
    };
    s.bundleTask.emplace(
        downloadRoutine(s.generation, s.needUpdateList.front(), delay, stale, fetched, bundleFailed));
}

void AssetBundleUpdate::bundleFailed(const std::string& why) {
    State& s = state();
    ++s.failedAttempts;
    spdlog::warn("bundle '{}' not fetched ({}); trying again in {} s", s.needUpdateList.front().name, why,
                 retryDelay(s.failedAttempts));
    s.phase = Phase::WaitingToRetry;
    loadUpdateRes();
}

bool AssetBundleUpdate::storeBundle(const AssetBundleInfo& abi, const std::vector<std::uint8_t>& bytes) {
    const auto root = engine::AppPaths::persistentDataPath();
    const auto target = engine::resolveInside(root, abi.path, "content list");
    if (!target || !engine::writeFileAtomically(*target, bytes)) {
        return false;
    }
    // The new file is safely in place: only now may an old copy at another path go.
    if (const AssetBundleInfo* old = state().localConfig.find(abi.name);
        old != nullptr && old->path != abi.path) {
        if (const auto oldFile = engine::resolveInside(root, old->path, "local content list")) {
            std::error_code ec;
            std::filesystem::remove(*oldFile, ec);
        }
    }
    return true;
}

} // namespace library
