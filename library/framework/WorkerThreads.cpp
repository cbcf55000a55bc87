#include "library/framework/WorkerThreads.h"

#include <spdlog/spdlog.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace library {

struct WorkerThreads::Shared {
    struct Worker {
        std::thread thread;
        bool finished = false;
    };
    mutable std::mutex lock;
    std::condition_variable ended;
    std::list<Worker> workers;

    // Joins the threads whose jobs have ended; the caller holds `lock`.
    void reap() {
        for (auto it = workers.begin(); it != workers.end();) {
            if (it->finished) {
                it->thread.join();
                it = workers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

WorkerThreads::WorkerThreads() : shared(std::make_shared<Shared>()) {}

WorkerThreads::~WorkerThreads() {
    std::lock_guard guard(shared->lock);
    shared->reap();
    // The entries stay: each running thread still marks its own when it ends.
    for (auto& worker : shared->workers) {
        worker.thread.detach();
    }
}

void WorkerThreads::start(std::function<void()> job) {
    std::lock_guard guard(shared->lock);
    shared->reap();
    auto& worker = shared->workers.emplace_back();
    // The thread marks itself under the lock, which this call holds until `worker` is complete.
    worker.thread = std::thread([state = shared, &worker, job = std::move(job)]() mutable {
        job();
        // What the job holds goes before the thread counts as ended.
        job = nullptr;
        std::lock_guard done(state->lock);
        worker.finished = true;
        state->ended.notify_all();
    });
}

bool WorkerThreads::joinAll(std::chrono::milliseconds bound) {
    std::unique_lock guard(shared->lock);
    const bool allEnded = shared->ended.wait_for(guard, bound, [this] {
        for (const auto& worker : shared->workers) {
            if (!worker.finished) {
                return false;
            }
        }
        return true;
    });
    shared->reap();
    if (!allEnded) {
        spdlog::warn("{} worker thread(s) still running after {} ms", shared->workers.size(), bound.count());
    }
    return allEnded;
}

std::size_t WorkerThreads::running() const {
    std::lock_guard guard(shared->lock);
    std::size_t count = 0;
    for (const auto& worker : shared->workers) {
        count += worker.finished ? 0 : 1;
    }
    return count;
}

} // namespace library
