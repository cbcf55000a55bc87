/*
 * Runs the content update as a chain of steps: init reads the local list and starts a fetch of the
 * remote one, loadConfigComplete compares the two and queues what differs, and loadUpdateRes works
 * on the front of that queue until it is empty. A success or failure on the way leads back to
 * loadUpdateRes or startListFetch, so the chain goes on until the phase is Complete or a reset
 * cuts it off. The steps share one State, and routines and callbacks carry the generation they
 * started with, which tells them whether a reset has replaced that state since.
 */
#include "library/assets/AssetBundleUpdate.h"

#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "library/assets/AssetBundleConst.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/BundleArea.h"
#include "library/assets/BundleDownload.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"
#include "library/framework/Loom.h"
#include "library/framework/Task.h"
#include "library/framework/ThreadManager.h"
#include "library/net/HttpRequest.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace library {
namespace {

constexpr auto kListTimeout = std::chrono::milliseconds(15000);
// A bundle may take long on a slow link, but may not stand still for this long.
constexpr auto kBundleStall = std::chrono::seconds(30);
// The longest quit waits for request threads.
constexpr auto kQuitBound = std::chrono::milliseconds(2000);
constexpr const char* kUserAgent = "Tallowfen";

} // namespace

struct AssetBundleUpdate::State {
    AssetBundleConfig localConfig;
    AssetBundleConfig remoteConfig;
    // The front entry is the bundle being fetched. It leaves the queue only once installed, so a
    // failed bundle is tried again before the ones behind it.
    std::deque<AssetBundleInfo> needUpdateList;
    // Picks which of the two list clients the next fetch uses. A failure of either one flips it,
    // so retries alternate between them.
    bool switchWebClient = false;
    Phase phase = Phase::Idle;
    // Failures in a row, counted for the list and then for the bundles. A success sets it back to
    // 0, so the next step starts without a pause.
    int failedAttempts = 0;
    std::string lastError;
    // Game time of the next attempt, while one is due.
    double retryAt = 0;
    // What the update fetches now, for the start-up card.
    std::string waiting = "the content update to start";
    // Bumped by reset, so fetches still in flight from an earlier init are ignored.
    int generation = 0;
    std::optional<Task> bundleTask;
    // The transfer in flight, cancelled by reset.
    std::shared_ptr<HttpRequest> request;
};

// Called after the loader's resource table is built, if set. A reset clears it, so it has to be
// assigned again before the next init.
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

std::string AssetBundleUpdate::waitingFor() {
    // The text of the last bundle stays in the state after the update ends, so the phase decides
    // whether it still applies.
    return state().phase == Phase::Complete ? std::string() : state().waiting;
}

std::string AssetBundleUpdate::retryNote() {
    const State& s = state();
    if (s.phase != Phase::WaitingToRetry) {
        return {};
    }
    // Rounded up, so 2.3 s left reads as 3, and held at 0 when the retry is due but has not
    // started yet.
    const double seconds = std::max(0.0, std::ceil(s.retryAt - engine::Time::time()));
    return "attempt " + std::to_string(s.failedAttempts) + " failed (" + s.lastError + "); retrying in " +
           std::to_string(static_cast<int>(seconds)) + " s";
}

float AssetBundleUpdate::retryDelay(int attempt) {
    // Two to the power of attempt - 1: attempts 1, 2 and 5 give 1, 2 and 16 s, and attempt 6 would
    // give 32 but is capped at 30. An attempt below 1 counts as 1.
    return std::min(30.0f, std::pow(2.0f, static_cast<float>(std::max(attempt, 1) - 1)));
}

void AssetBundleUpdate::reset() {
    if (state().request) {
        state().request->cancel();
    }
    // Both values are read before the whole state is replaced. The generation must grow across
    // resets, or a routine from before would take the fresh state for its own; the client choice
    // carries over too.
    const int generation = state().generation + 1;
    const bool switchWebClient = state().switchWebClient;
    state() = State{};
    state().generation = generation;
    state().switchWebClient = switchWebClient;
    updateComplete = nullptr;
}

void AssetBundleUpdate::quit() {
    HttpRequest::cancelAll(kQuitBound);
}

void AssetBundleUpdate::clearLocalFileListConfig() {
    // The error code overload does not throw when the removal fails. Without this file the next
    // init starts from an empty local list, so every accepted bundle counts as new.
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
    s.lastError.clear();
    // When there is no list to read, localConfig stays empty and every remote entry is fetched.
    if (const auto bytes = engine::readFileBytes(AssetBundleConst::getLocalPath(localPath))) {
        s.localConfig.parse(AssetBundleConfig::splitLocal(std::string(bytes->begin(), bytes->end())));
    }
    startListFetch(0);
}

bool AssetBundleUpdate::stale(int generation) {
    return generation != state().generation;
}

// Fetches the list with one of two clients. The first is awaited here, and the routine itself
// passes on the result. For the second the routine ends as soon as the request is started, and the
// callbacks carry on from there.
engine::Routine AssetBundleUpdate::fetchListRoutine(int generation, float delay) {
    if (delay > 0) {
        co_await engine::Wait::seconds(delay);
    }
    // A reset during the pause has already replaced the state, so the routine must leave before it
    // changes the phase.
    if (stale(generation)) {
        co_return;
    }
    state().phase = Phase::FetchingList;
    spdlog::info("开始加载远程配置文件列表：{}", state().switchWebClient ? "True" : "False");
    const std::string url = AssetBundleConst::getRemotePath(remotePath);
    HttpRequest::Options options;
    options.timeout = kListTimeout;
    if (!state().switchWebClient) {
        auto request = HttpRequest::get(url, options);
        state().request = request;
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
            // Set before listFailed, which schedules the next attempt, so that attempt goes
            // through the second client.
            state().switchWebClient = true;
            listFailed(response.error);
            co_return;
        }
        listFetched(response.text());
        co_return;
    }
    // The second client reports on its worker thread and hands the result to the main thread.
    options.userAgent = kUserAgent;
    options.onProgress = [url](std::uint64_t received, std::uint64_t total) {
        // A total of 0 gives 0 percent instead of a division by zero; 50 of 200 bytes gives 25.
        const auto percent = total == 0 ? 0 : received * 100 / total;
        spdlog::debug("DownLoadProgressChanged /{} /{} / {} /{}", url, percent, received, total);
    };
    options.onComplete = [url, generation](const HttpResponse& response) {
        spdlog::debug("Disposed {}", url);
        if (response.ok) {
            const std::string text = response.text();
            spdlog::debug("DownLoadStringCompleted:{}", text);
            // The state belongs to the main thread, so even the generation check waits until the
            // queued function runs there. The text is captured by value because the response is
            // only lent to this callback.
            Loom::QueueOnMainThread([generation, text] {
                if (!stale(generation)) {
                    listFetched(text);
                }
            });
            return;
        }
        spdlog::error("DownLoadStringCompleted /{} /{} / {}", url, "False", response.error);
        Loom::QueueOnMainThread([generation, why = response.error] {
            if (!stale(generation)) {
                state().switchWebClient = false;
                listFailed(why);
            }
        });
    };
    state().request = HttpRequest::get(url, options);
}

void AssetBundleUpdate::startListFetch(float delaySeconds) {
    State& s = state();
    // With no delay the fetch counts as running at once. Otherwise retryNote counts down to
    // retryAt until the routine sets the phase itself.
    s.phase = delaySeconds > 0 ? Phase::WaitingToRetry : Phase::FetchingList;
    s.retryAt = engine::Time::time() + delaySeconds;
    s.waiting = "the content list from " + AssetBundleConst::getRemotePath(remotePath);
    ThreadManager::current().runThread(fetchListRoutine(s.generation, delaySeconds));
}

void AssetBundleUpdate::listFailed(const std::string& why) {
    State& s = state();
    ++s.failedAttempts;
    s.lastError = why;
    const float delay = retryDelay(s.failedAttempts);
    spdlog::warn("fetching the content list failed ({}); trying again in {} s", why, delay);
    startListFetch(delay);
}

void AssetBundleUpdate::listFetched(const std::string& text) {
    State& s = state();
    // The count is shared with the bundles: left as it was, failures of the list would delay the
    // first download.
    s.failedAttempts = 0;
    s.lastError.clear();
    s.remoteConfig = AssetBundleConfig{};
    s.remoteConfig.parse(AssetBundleConfig::splitRemote(text));
    loadConfigComplete();
}

// Queues a copy of each accepted entry that the local list lacks or holds in a different form;
// entries that are equal in both lists are not fetched.
void AssetBundleUpdate::loadConfigComplete() {
    State& s = state();
    s.needUpdateList.clear();
    std::vector<std::string> refused;
    for (const AssetBundleInfo* remote : s.remoteConfig.entries()) {
        std::string why;
        if (!BundleArea::resolve(remote->path, why)) {
            spdlog::error("content list: bundle '{}' refused: its path '{}' {}", remote->name, remote->path,
                          why);
            // Only noted here and removed after the loop, so the entries do not change while they
            // are being walked.
            refused.push_back(remote->name);
            continue;
        }
        const AssetBundleInfo* local = s.localConfig.find(remote->name);
        if (local == nullptr || !local->equal(*remote)) {
            s.needUpdateList.push_back(*remote);
        }
    }
    // Out of the resource table too, so the loader never opens what the list aimed elsewhere.
    for (const auto& name : refused) {
        s.remoteConfig.remove(name);
    }
    // Sends the number of bundles to fetch, which is 0 when everything is up to date.
    EventCenter::dispatchEvent(GameEventConst::GAME_LOAD_RES_START,
                               static_cast<int>(s.needUpdateList.size()));
    loadUpdateRes();
}

// The step that every bundle outcome returns to: it either finishes the update or starts a task
// for the front bundle, after a pause if the last attempt failed.
void AssetBundleUpdate::loadUpdateRes() {
    State& s = state();
    if (s.needUpdateList.empty()) {
        s.phase = Phase::Complete;
        // The table must exist before updateComplete runs, since that step may load assets. It is
        // built from the remote list, by now without its refused entries.
        AssetBundleLoader::convertResPathToAssetBundlePath(s.remoteConfig);
        if (updateComplete) {
            updateComplete();
        }
        return;
    }
    const AssetBundleInfo& next = s.needUpdateList.front();
    const float delay = s.failedAttempts > 0 ? retryDelay(s.failedAttempts) : 0.0f;
    s.phase = delay > 0 ? Phase::WaitingToRetry : Phase::Downloading;
    s.retryAt = engine::Time::time() + delay;
    s.waiting = "bundle '" + next.name + "' from " + AssetBundleConst::getRemotePath(next.path) + " (" +
                std::to_string(s.needUpdateList.size()) + " left)";
    s.bundleTask.emplace(downloadRoutine(s.generation, next, delay));
}

// Takes the entry by value: bundleFetched pops the queue's own copy and still needs the entry
// afterwards to record it.
TaskRoutine AssetBundleUpdate::downloadRoutine(int generation, AssetBundleInfo abi, float delay) {
    if (delay > 0) {
        co_yield engine::Wait::seconds(delay);
    }
    if (stale(generation)) {
        co_return;
    }
    state().phase = Phase::Downloading;
    std::string why;
    // Resolved again: the folders may have changed while the update waited.
    const auto target = BundleArea::resolve(abi.path, why);
    const auto download = target ? BundleDownload::create(*target, why) : nullptr;
    if (!download) {
        // A target that is set means the path was fine and creating the file failed. Both cases
        // count as a failed attempt and are retried like a network error.
        bundleFailed(target ? "its file cannot be made: " + why : "its path " + why);
        co_return;
    }
    const std::string url = AssetBundleConst::getRemotePath(abi.path);
    spdlog::info("{} -> {}", url, target->string());
    HttpRequest::Options options;
    options.stallTimeout = kBundleStall;
    options.maxBytes = maxBundleBytes;
    // The callback shares ownership of the download, so the file object exists for as long as the
    // request may deliver bytes.
    options.onData = [download](std::span<const std::uint8_t> bytes) {
        return download->write(bytes);
    };
    auto request = HttpRequest::get(url, options);
    state().request = request;
    const auto requestDone = [request] {
        return request->isDone();
    };
    co_yield engine::Wait::until(requestDone);
    if (stale(generation)) {
        co_return;
    }
    const HttpResponse& response = request->response();
    if (!response.ok) {
        bundleFailed(response.error);
        co_return;
    }
    spdlog::info("{}: {} bytes", abi.name, response.received);
    bundleFetched(abi, *download);
}

void AssetBundleUpdate::bundleFetched(const AssetBundleInfo& abi, BundleDownload& download) {
    if (const auto refused = download.install(abi.hashCode)) {
        bundleFailed(*refused);
        return;
    }
    // Has to come before localConfig.add, because the old path is known only from the entry that
    // add is about to update.
    removeOldCopy(abi);
    State& s = state();
    s.failedAttempts = 0;
    s.lastError.clear();
    s.needUpdateList.pop_front();
    s.localConfig.add(abi);
    // Saved after each bundle rather than at the end, so an update that is broken off keeps its
    // finished bundles and the next start fetches only the rest.
    s.localConfig.save(AssetBundleConst::getLocalPath(localPath));
    EventCenter::dispatchEvent(GameEventConst::GAME_LOAD_RES_PROGRESS,
                               static_cast<int>(s.needUpdateList.size()));
    loadUpdateRes();
}

void AssetBundleUpdate::removeOldCopy(const AssetBundleInfo& abi) {
    // The new file is safely in place: only now may an old copy at another path go, and only
    // from the bundle area (a local list of an older game may name anything).
    const AssetBundleInfo* old = state().localConfig.find(abi.name);
    // With an unchanged path the old file's place is now the new file's, and removing it would
    // delete the bundle just installed.
    if (old == nullptr || old->path == abi.path) {
        return;
    }
    std::string why;
    if (const auto oldFile = BundleArea::resolve(old->path, why)) {
        std::error_code ec;
        std::filesystem::remove(*oldFile, ec);
        return;
    }
    spdlog::warn("local content list: the old copy of bundle '{}' at '{}' is left alone: its path {}",
                 abi.name, old->path, why);
}

void AssetBundleUpdate::bundleFailed(const std::string& why) {
    State& s = state();
    // Raised before loadUpdateRes, which derives the pause from it; the delay logged here is
    // therefore the one that will be used.
    ++s.failedAttempts;
    s.lastError = why;
    spdlog::warn("bundle '{}' not fetched ({}); trying again in {} s", s.needUpdateList.front().name, why,
                 retryDelay(s.failedAttempts));
    loadUpdateRes();
}

} // namespace library
