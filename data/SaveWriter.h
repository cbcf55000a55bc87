#pragma once

#include "data/StorageData.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace data {

// Writes save snapshots on one worker thread, so the frame that asks for a save never waits on
// the disk's sync. Snapshots are written one at a time in the order they were taken; a snapshot
// still waiting when a newer one arrives is replaced by it, since only the latest progress
// matters. The worker starts with the first snapshot and is joined, after the last write, when
// the writer is destroyed.
class SaveWriter final {
public:
    // Called on the worker after each write with the snapshot and whether it reached the disk.
    using Written = std::function<void(const StorageData::Snapshot&, bool written)>;

    explicit SaveWriter(Written written = {});
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void submit(StorageData::Snapshot snapshot);
    // Returns once every snapshot submitted so far is written (or has failed, logged).
    void flush();

private:
    void run();

    Written written;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<StorageData::Snapshot> pending;
    // Counts of snapshots accepted and of those written or replaced, for flush.
    std::uint64_t submitted = 0;
    std::uint64_t done = 0;
    bool stopping = false;
    std::thread worker;
};

} // namespace data
