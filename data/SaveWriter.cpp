/*
 * A single slot passes snapshots from the submitting thread to the worker, guarded by one mutex
 * and one condition variable that the worker and flush both wait on. Two counters tell flush when
 * the snapshots accepted before it are dealt with.
 */
#include "data/SaveWriter.h"

#include <spdlog/spdlog.h>

namespace data {

SaveWriter::SaveWriter(Written written) : written(std::move(written)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

void SaveWriter::submit(StorageData::Snapshot snapshot) {
    {
        std::lock_guard lock(mutex);
        if (pending) {
            // The older snapshot is never written: it counts as done.
            ++done;
        }
        pending = std::move(snapshot);
        ++submitted;
        if (!worker.joinable()) {
            worker = std::thread([this] { run(); });
        }
    }
    changed.notify_all();
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex);
    const std::uint64_t target = submitted;
    // A failed write also counts as done, so a full disk cannot block this wait forever.
    changed.wait(lock, [&] { return done >= target; });
}

void SaveWriter::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return pending || stopping; });
        // Stopping is honoured only with an empty slot, so a snapshot still waiting at destruction
        // is written first.
        if (!pending) {
            return;
        }
        const StorageData::Snapshot snapshot = std::move(*pending);
        pending.reset();
        // The disk write and the callback run unlocked, so submit can fill the slot meanwhile.
        lock.unlock();
        const bool ok = StorageData::write(snapshot);
        if (!ok) {
            spdlog::error("the save {} was not written; the next save tries again", snapshot.path.string());
        }
        if (written) {
            written(snapshot, ok);
        }
        lock.lock();
        ++done;
        changed.notify_all();
    }
}

} // namespace data
