/*
 * Checks that actions queued on Loom run on the main thread in the expected frame, and that its
 * worker actions stay within maxThreads. The frame tests queue work, advance the engine with
 * step() and compare the frame numbers that mark() recorded. The worker tests hold threads at a
 * Gate or count them with atomics. Loom's state is static, so the fixture resets it on both sides
 * of a test, after the workers have drained.
 */
#include "library/framework/Loom.h"

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace library {
namespace {

class LoomTest : public tests::EngineFixture {
protected:
    void SetUp() override { Loom::reset(); }
    void TearDown() override {
        // Draining comes before the reset, so no worker from this test is still counted when the
        // next one starts.
        waitForWorkers();
        Loom::reset();
        tests::EngineFixture::TearDown();
    }
    // Spins until the running count is zero, so an action that never returns hangs the test; a
    // closed Gate must be opened first.
    static void waitForWorkers() {
        while (Loom::numThreads() > 0) {
            std::this_thread::yield();
        }
    }
    std::vector<std::int64_t> frames;
    void mark() { frames.push_back(engine::Time::frameCount()); }
};

// A gate that worker actions wait at until the test opens it.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex);
        opened = true;
        changed.notify_all();
    }
    // Counts the arrival before blocking, which is what awaitWaiting() watches for. The count
    // never goes down, and a thread that arrives after open() passes straight through because the
    // predicate already holds.
    void pass() {
        std::unique_lock lock(mutex);
        ++waiting;
        // One condition variable serves both the waiting workers and the test, so each change has
        // to wake all of them.
        changed.notify_all();
        changed.wait(lock, [&] { return opened; });
    }
    void awaitWaiting(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return waiting >= count; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
    int waiting = 0;
};

TEST_F(LoomTest, QueuedActionRunsNextFrameAndWhatItQueuesTheFrameAfter) {
    // Moves to frame 1, so the outer action runs in frame 2 and the one it queues in frame 3, not
    // within the same pass.
    step();
    Loom::QueueOnMainThread([this] {
        mark();
        Loom::QueueOnMainThread([this] { mark(); });
    });
    EXPECT_TRUE(frames.empty());
    step();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2}));
    step();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(LoomTest, DelayedActionRunsInTheFirstFrameAtItsDueTime) {
    struct Case {
        float delay;
        std::int64_t frame;
    };
    // The expected frames follow from 30 frames to a second: 0.5 s falls due in frame 15 and 1.0 s
    // in frame 30. Zero and negative delays both mean the next frame.
    for (const Case c : {Case{0.0f, 1}, Case{0.5f, 15}, Case{1.0f, 30}, Case{-1.0f, 1}}) {
        SCOPED_TRACE(c.delay);
        // Frame counting starts again from zero for each case; the 40 steps go past the latest due
        // frame, so a second run would show up too.
        engine::Time::reset();
        frames.clear();
        Loom::QueueOnMainThread([this] { mark(); }, c.delay);
        step(40);
        EXPECT_EQ(frames, (std::vector<std::int64_t>{c.frame}));
    }
}

TEST_F(LoomTest, ActionFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    Loom::Current();
    std::thread worker([&] { Loom::QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // The worker has already been joined, so a default id here proves the action did not run on
    // the worker itself.
    EXPECT_EQ(ranOn, std::thread::id{});
    step();
    EXPECT_EQ(ranOn, mainThread);
}

// No pump exists when the worker queues, so the action must be kept until the main thread makes
// one.
TEST_F(LoomTest, QueuedBeforeThePumpExistsFromAWorkerStillRuns) {
    bool ran = false;
    std::thread worker([&] { Loom::QueueOnMainThread([&] { ran = true; }); });
    worker.join();
    Loom::Current();
    step();
    EXPECT_TRUE(ran);
}

TEST_F(LoomTest, AThrowingActionIsLoggedAndTheRestOfTheBatchRuns) {
    tests::LogCapture log;
    std::vector<int> ran;
    Loom::QueueOnMainThread([] { throw std::runtime_error("reward lost"); });
    Loom::QueueOnMainThread([&] { ran.push_back(1); });
    // A delay of 0.01 s is shorter than one frame, so the single step below covers both the
    // immediate and the delayed batch.
    Loom::QueueOnMainThread([] { throw std::runtime_error("late reward lost"); }, 0.01f);
    Loom::QueueOnMainThread([&] { ran.push_back(2); }, 0.01f);
    step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.contains("reward lost"));
    EXPECT_TRUE(log.contains("late reward lost"));
}

TEST_F(LoomTest, PumpIsPersistentAndMadeAgainForAFreshScene) {
    Loom& pump = Loom::Current();
    EXPECT_EQ(&Loom::Current(), &pump);
    EXPECT_TRUE(pump.gameObject().persistent());
    EXPECT_EQ(pump.gameObject().name(), "Loom");
    // Clearing the scene takes the pump's object with it, so the reference above must not be used
    // from here on.
    scene.clear();
    int runs = 0;
    Loom::QueueOnMainThread([&] { ++runs; });
    step();
    EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, NinthWorkerActionWaitsForAFreeSlot) {
    Gate gate;
    for (int i = 0; i < Loom::maxThreads; ++i) {
        Loom::RunAsync([&] { gate.pass(); });
    }
    // All slots must be held at the gate before the extra caller starts, or it could find a free
    // one.
    gate.awaitWaiting(Loom::maxThreads);
    std::atomic<bool> ninthReturned = false;
    std::atomic<bool> ninthRan = false;
    std::thread caller([&] {
        Loom::RunAsync([&] { ninthRan = true; });
        ninthReturned = true;
    });
    EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);
    EXPECT_FALSE(ninthReturned);
    EXPECT_FALSE(ninthRan);
    // Opening must come before the join: the caller stays blocked in RunAsync until a held worker
    // gives up its slot.
    gate.open();
    caller.join();
    waitForWorkers();
    EXPECT_TRUE(ninthRan);
}

TEST_F(LoomTest, BurstOfCallersNeverExceedsTheCap) {
    std::atomic<int> inside = 0;
    std::atomic<int> peak = 0;
    std::atomic<int> done = 0;
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back([&] {
            for (int i = 0; i < 16; ++i) {
                Loom::RunAsync([&] {
                    const int now = ++inside;
                    int seen = peak.load();
                    // Raises the peak to this thread's count. A failed exchange reloads the
                    // current peak into seen, so the loop ends once another thread has stored a
                    // value at least as high.
                    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
                    }
                    std::this_thread::yield();
                    --inside;
                    ++done;
                });
            }
        });
    }
    for (auto& caller : callers) {
        caller.join();
    }
    // Joining the callers only shows that their calls returned; the last actions may still be
    // using the counters above. Four callers with 16 actions each give 64.
    waitForWorkers();
    EXPECT_EQ(done, 64);
    EXPECT_LE(peak, Loom::maxThreads);
}

TEST_F(LoomTest, WorkerErrorIsLoggedAndFreesItsSlot) {
    tests::LogCapture log;
    Loom::RunAsync([] { throw std::runtime_error("download broke"); });
    waitForWorkers();
    EXPECT_TRUE(log.contains("download broke"));
    EXPECT_EQ(Loom::numThreads(), 0);
}

} // namespace
} // namespace library
