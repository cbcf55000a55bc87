#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace library {

// Threads that must end before what they use is destroyed: each runs one job, and the owner
// waits for them (bounded) at quit. A thread that does not end in time is let go with a log
// line; what this class itself shares with it stays alive until it ends.
class WorkerThreads final {
public:
    WorkerThreads();
    // Lets go of threads still running; call joinAll first wherever the jobs use shared state.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs `job` on a new thread. Safe from any thread.
    void start(std::function<void()> job);
    // Waits until every job started so far has ended, at most `bound`, and joins their threads.
    // False when some did not end in time.
    bool joinAll(std::chrono::milliseconds bound);
    std::size_t running() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace library
