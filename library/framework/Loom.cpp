/*
 * Moves work between threads through process-wide queues. QueueOnMainThread files an action under
 * a lock, and update, run each frame by the pump object, takes the due ones out and runs them.
 * RunAsync reserves one of the maxThreads slots and gives the action to WorkerThreads, which
 * joinWorkers waits for at quit.
 */
#include "library/framework/Loom.h"

#include "engine/core/Time.h"
#include "library/framework/HostObject.h"
#include "library/framework/WorkerThreads.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace library {
namespace {

struct DelayedQueueItem {
    // The game time at which the action is due, not the delay: queued at 5.0 with a delay of 1.5,
    // it holds 6.5.
    float time;
    std::function<void()> action;
};

struct Queues {
    std::mutex actionsLock;
    std::vector<std::function<void()>> actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;
    std::atomic<int> numThreads{0};
    WorkerThreads workers;
    std::shared_ptr<Loom> current;
};

Queues& queues() {
    static Queues q;
    return q;
}

// Static initialisation runs on the main thread, before any worker can exist.
const std::thread::id kMainThread = std::this_thread::get_id();

float gameTime() {
    return static_cast<float>(engine::Time::time());
}

// An exception leaving a worker thread would end the process, and one leaving update would lose
// the rest of the batch, so both stop here.
void runGuarded(const std::function<void()>& action, const char* where) {
    try {
        action();
    } catch (const std::exception& e) {
        spdlog::error("{} failed: {}", where, e.what());
    } catch (...) {
        spdlog::error("{} failed with an unknown error", where);
    }
}

} // namespace

Loom& Loom::Current() {
    return hostObject(queues().current, "Loom", true);
}

// The pump is made on the main thread only, so a worker's action just waits in the queue until the
// main thread has made one.
void Loom::ensurePump() {
    if (std::this_thread::get_id() == kMainThread) {
        Current();
    }
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
    Queues& q = queues();
    if (time != 0) {
        std::lock_guard lock(q.delayedLock);
        q.delayed.push_back({gameTime() + time, std::move(action)});
    } else {
        std::lock_guard lock(q.actionsLock);
        q.actions.push_back(std::move(action));
    }
    ensurePump();
}

void Loom::RunAsync(std::function<void()> action) {
    ensurePump();
    Queues& q = queues();
    // Reserve the slot and test the cap in one step, so a burst of callers never exceeds it.
    int running = q.numThreads.load();
    while (true) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            running = q.numThreads.load();
        } else if (q.numThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
    q.workers.start([action = std::move(action)] {
        runGuarded(action, "worker action");
        --queues().numThreads;
    });
}

bool Loom::joinWorkers(std::chrono::milliseconds bound) {
    return queues().workers.joinAll(bound);
}

int Loom::numThreads() {
    return queues().numThreads.load();
}

void Loom::reset() {
    Queues& q = queues();
    {
        std::lock_guard lock(q.actionsLock);
        q.actions.clear();
    }
    std::lock_guard lock(q.delayedLock);
    q.delayed.clear();
}

void Loom::update() {
    Queues& q = queues();
    std::vector<std::function<void()>> currentActions;
    {
        std::lock_guard lock(q.actionsLock);
        currentActions.swap(q.actions);
    }
    // Outside the lock: what these actions queue waits for the next frame.
    for (const auto& action : currentActions) {
        runGuarded(action, "queued action");
    }

    std::vector<std::function<void()>> currentDelayed;
    {
        std::lock_guard lock(q.delayedLock);
        const float now = gameTime();
        // Due actions leave in the order they were queued, not by due time: at 10.0, one due at
        // 9.0 queued before one due at 8.0 runs first.
        std::erase_if(q.delayed, [&](DelayedQueueItem& item) {
            if (item.time > now) {
                return false;
            }
            currentDelayed.push_back(std::move(item.action));
            return true;
        });
    }
    for (const auto& action : currentDelayed) {
        runGuarded(action, "delayed action");
    }
}

void Loom::onDisable() {
    // A replaced pump may be disabled after its successor was stored; only the stored one may
    // empty the slot.
    if (queues().current.get() == this) {
        queues().current.reset();
    }
}

} // namespace library
