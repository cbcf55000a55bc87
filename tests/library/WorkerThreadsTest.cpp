/*
 * Checks how background jobs end: waiting with a time limit, releasing what a job captured, and
 * dropping the owner while a job still runs. Atomic flags hold a job open until the test lets it
 * go, so the order of events does not depend on how fast a thread starts.
 */
#include "library/framework/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace library {
namespace {

using namespace std::chrono_literals;

TEST(WorkerThreadsTest, JoinAllWaitsForEveryJobWithinItsBound) {
    WorkerThreads workers;
    // The jobs capture these by reference, so the test has to release the held job and join it
    // before they go out of scope.
    std::atomic<bool> release{false};
    std::atomic<int> ended{0};
    workers.start([&] {
        while (!release.load()) {
            std::this_thread::sleep_for(1ms);
        }
        ++ended;
    });
    workers.start([&] { ++ended; });
    // One job is held: the bound runs out and says so, without waiting longer.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(workers.joinAll(50ms));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    EXPECT_EQ(workers.running(), 1u);

    release.store(true);
    EXPECT_TRUE(workers.joinAll(2000ms));
    EXPECT_EQ(ended.load(), 2);
    EXPECT_EQ(workers.running(), 0u);
}

// What a job holds goes before the job counts as ended, so nothing of it outlives joinAll.
TEST(WorkerThreadsTest, AJobsCapturesAreGoneWhenJoinAllReturns) {
    WorkerThreads workers;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    // The pointer is moved into the job, which leaves the weak pointer as the test's only view of
    // the value.
    workers.start([held = std::move(held)] { EXPECT_EQ(*held, 7); });
    EXPECT_TRUE(workers.joinAll(2000ms));
    EXPECT_TRUE(watch.expired());
}

TEST(WorkerThreadsTest, DroppingTheOwnerLetsAStillRunningJobFinish) {
    // Shared and captured by value, because this job outlives the scope that started it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto release = std::make_shared<std::atomic<bool>>(false);
    {
        WorkerThreads workers;
        workers.start([finished, release] {
            while (!release->load()) {
                std::this_thread::sleep_for(1ms);
            }
            finished->store(true);
        });
    }
    // Set only after the owner is gone, so the job is certain to have been unfinished at that
    // moment.
    release->store(true);
    // Polls for 2000 sleeps of at least 1 ms each, so a job that never finishes fails the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && !finished->load(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(finished->load());
}

} // namespace
} // namespace library
