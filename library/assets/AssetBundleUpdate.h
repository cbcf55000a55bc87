#pragma once

#include "library/assets/AssetBundleConfig.h"

#include <deque>
#include <functional>
#include <string>

namespace library {

// Brings the persistent data folder up to date with the content source at every start: fetches
// the remote content list, fetches each new or changed bundle one at a time (a task per bundle),
// records each in the local list once its file is safely written, then builds the loader's
// resource table and runs the completion step. Failed fetches are retried with a growing pause
// (1 s doubling to 30 s); a bundle whose bytes do not match the list's SHA-256 is never recorded.
class AssetBundleUpdate final {
public:
    enum class Phase { Idle, FetchingList, WaitingToRetry, Downloading, Complete };

    static std::function<void()> updateComplete;
    static const std::string remotePath; // "remoteFileListConfig.bytes"
    static const std::string localPath;  // "localFileListConfig.bytes"

    static void init();
    static void reset();
    static void clearLocalFileListConfig();

    // What the start-up screen shows while it waits.
    static Phase phase();
    static std::size_t pendingCount();
    static int failedAttempts();

    // Exposed for tests: the pause before the n-th retry (n from 1).
    static float retryDelay(int attempt);

private:
    static void startListFetch(float delaySeconds);
    static void listFetched(const std::string& text);
    static void loadConfigComplete();
    static void loadUpdateRes();
    static void bundleFailed(const std::string& why);
    static bool storeBundle(const AssetBundleInfo& abi, const std::vector<std::uint8_t>& bytes);

    struct State;
    static State& state();
};

} // namespace library
