#pragma once

#include "engine/scene/Component.h"

#include <chrono>
#include <functional>
#include <memory>

namespace library {

// Carries actions from any thread to the main thread, where the persistent object "Loom" runs
// them in the next rendered frame or after a delay; also runs actions on worker threads, at most
// eight at once. The queues belong to the process, not to the pump object, so a thread may queue
// before the pump exists or while a fresh scene replaces it.
class Loom final : public engine::Component {
public:
    static constexpr int maxThreads = 8;

    // The pump, made on first use. Main thread only.
    static Loom& Current();
    // Safe from any thread. A `time` of 0 runs the action in the next frame; otherwise in the first
    // frame whose game time (seconds) has reached now + `time`. An action that throws is logged and
    // the rest of its frame's batch still runs.
    static void QueueOnMainThread(std::function<void()> action, float time = 0);
    // Runs `action` on a worker thread; blocks the caller while eight are running. Errors are
    // logged.
    static void RunAsync(std::function<void()> action);
    // Waits (at most `bound`) for the worker actions running now; false when some did not end.
    // Called at quit, before what they use is destroyed.
    static bool joinWorkers(std::chrono::milliseconds bound);
    // Worker actions running now.
    static int numThreads();
    // Drops every queued action; worker actions already running go on.
    static void reset();

protected:
    void update() override;
    void onDisable() override;

private:
    static void ensurePump();
};

} // namespace library
