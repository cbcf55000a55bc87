#pragma once

#include "engine/core/Routine.h"
#include "library/assets/AssetBundleConfig.h"
#include "library/framework/TaskRoutine.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace library {

class BundleDownload;

// Brings the persistent data folder up to date with the content source at every start: fetches
// the remote content list, fetches each new or changed bundle one at a time (a task per bundle),
// records each in the local list once it is safely in place, then builds the loader's resource
// table and runs the completion step. Failed fetches are retried with a growing pause (1 s
// doubling to 30 s).
//
// A content source is treated as hostile: an entry whose path leaves the bundle area is refused;
// a body streams to a temporary file with a size bound; a bundle is recorded only when it has
// its announced length, matches a SHA-256 stamp (either letter case) and opens as a bundle.
class AssetBundleUpdate final {
public:
    enum class Phase { Idle, FetchingList, WaitingToRetry, Downloading, Complete };

    static std::function<void()> updateComplete;
    static const std::string remotePath; // "remoteFileListConfig.bytes"
    static const std::string localPath;  // "localFileListConfig.bytes"
    // The size bound of a bundle: the content list gives no sizes, so a generous fixed cap.
    static constexpr std::uint64_t kMaxBundleBytes = 64u << 20;
    // Tests lower it to see the bound without sending that much.
    static inline std::uint64_t maxBundleBytes = kMaxBundleBytes;

    static void init();
    static void reset();
    // Cancels the transfer in flight and waits (bounded) for every request thread; at quit.
    static void quit();
    static void clearLocalFileListConfig();

    // What the start-up screen shows while it waits.
    static Phase phase();
    static std::size_t pendingCount();
    static int failedAttempts();
    // What the update waits for ("the content list from URL", "bundle 'ui' from URL (2 left)");
    // empty once complete.
    static std::string waitingFor();
    // While a retry is due: the failed attempts, the last error and the seconds until the next
    // try; otherwise empty.
    static std::string retryNote();

    // Exposed for tests: the pause before the n-th retry (n from 1).
    static float retryDelay(int attempt);

private:
    static engine::Routine fetchListRoutine(int generation, float delay);
    static TaskRoutine downloadRoutine(int generation, AssetBundleInfo abi, float delay);
    static bool stale(int generation);
    static void startListFetch(float delaySeconds);
    static void listFailed(const std::string& why);
    static void listFetched(const std::string& text);
    static void loadConfigComplete();
    static void loadUpdateRes();
    static void bundleFetched(const AssetBundleInfo& abi, BundleDownload& download);
    static void bundleFailed(const std::string& why);
    static void removeOldCopy(const AssetBundleInfo& abi);

    struct State;
    static State& state();
};

} // namespace library
