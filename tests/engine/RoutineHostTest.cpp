/*
 * Drives coroutines through RoutineHost, frame by frame, and checks when they resume and when they
 * end. Starting a routine runs its body at once up to the first wait; after that, step() advances
 * the frame and resumes what is due. Some tests own a host directly, others reach one through a
 * component's startRoutine, which ties the routine to the life and active state of its object.
 * Most results are frame numbers collected by mark() or plain counters.
 */
#include "engine/core/RoutineHost.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Blinks once a frame from its start for as long as it lives.
struct Blinker : Component {
    int blinks = 0;
    void start() override {
        // The component comes in as a parameter, not a capture: the coroutine frame keeps its
        // parameters, while captures would sit in a temporary closure that is gone by the first
        // resumption.
        startRoutine([](Blinker& self) -> Routine {
            for (;;) {
                ++self.blinks;
                co_await Wait::nextFrame();
            }
        }(*this));
    }
};

class RoutineHostTest : public tests::EngineFixture {
public:
    // Records the frame each resumption happened in.
    std::vector<std::int64_t> frames;
    void mark() { frames.push_back(Time::frameCount()); }
};

TEST_F(RoutineHostTest, OneFrameWaitResumesOnTheNextFrame) {
    RoutineHost host;
    step(); // frame 1
    host.start([](RoutineHostTest& t) -> Routine {
        t.mark();
        co_await Wait::nextFrame();
        t.mark();
        co_await Wait::nextFrame();
        t.mark();
    }(*this));
    // No step has run since start(), so this mark comes from the body's first stretch, still in
    // frame 1.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    step();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
    // The body ends in frame 3, so the two further steps add no mark.
    step(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(host.runningCount(), 0u);
}

TEST_F(RoutineHostTest, SecondsWaitCountsRenderedFrames) {
    struct Case {
        float seconds;
        std::int64_t resumeFrame;
    };
    // The wait is counted at 30 frames a second, rounded up, and lasts at least one frame: 0.04 s
    // is 1.2 frames and resumes in frame 2, while 0 s still resumes in frame 1.
    for (const Case c : {Case{1.0f, 30}, Case{0.5f, 15}, Case{0.0f, 1}, Case{0.04f, 2}}) {
        SCOPED_TRACE(c.seconds);
        // The frame count must restart for each case, or the 40 steps of the previous one would
        // shift resumeFrame.
        Time::reset();
        frames.clear();
        RoutineHost host;
        host.start([](RoutineHostTest& t, float s) -> Routine {
            co_await Wait::seconds(s);
            t.mark();
        }(*this, c.seconds));
        step(40);
        EXPECT_EQ(frames, (std::vector<std::int64_t>{c.resumeFrame}));
    }
}

TEST_F(RoutineHostTest, UntilChecksEachFrameFromTheNextOn) {
    RoutineHost host;
    bool open = true;
    host.start([](RoutineHostTest& t, bool& gate) -> Routine {
        co_await Wait::until([&] { return gate; });
        t.mark();
    }(*this, open));
    // The gate was open at the start, yet the routine still waits. It is shut before the first
    // check, so the routine passes in frame 3.
    EXPECT_TRUE(frames.empty());
    open = false;
    step(2);
    EXPECT_TRUE(frames.empty());
    open = true;
    step();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3}));
}

Routine child(std::vector<std::string>& order) {
    order.push_back("child begins");
    co_await Wait::nextFrame();
    order.push_back("child ends");
}

TEST_F(RoutineHostTest, AConditionKeepsWhatItCapturesUntilTheRoutineEnds) {
    auto shared = std::make_shared<int>(7);
    {
        RoutineHost host;
        host.start([](std::shared_ptr<int> held) -> Routine {
            const auto ready = [held] {
                return *held == 7;
            };
            co_await Wait::until(ready);
        }(shared));
        step(3);
        EXPECT_EQ(host.runningCount(), 0u);
    }
    // Only the local pointer is left: the routine's parameter, the lambda's capture and any copy
    // held by the wait must all have been released.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(RoutineHostTest, NestedRoutineResumesCallerWhenDone) {
    RoutineHost host;
    std::vector<std::string> order;
    host.start([](std::vector<std::string>& o) -> Routine {
        o.push_back("parent begins");
        co_await child(o);
        o.push_back("parent ends");
    }(order));
    // Awaiting the child runs it straight away up to its own wait, before any frame passes.
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins", "child begins"}));
    // One step finishes the child and carries on with the parent in the same frame.
    step();
    EXPECT_EQ(order,
              (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent ends"}));
}

TEST_F(RoutineHostTest, StopOneOrAll) {
    RoutineHost host;
    int ticks = 0;
    auto ticker = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await Wait::nextFrame();
        }
    };
    auto first = host.start(ticker(ticks));
    host.start(ticker(ticks));
    EXPECT_EQ(ticks, 2);
    host.stop(first);
    EXPECT_FALSE(first.running());
    step();
    // Both tickers counted once when started; only the second is left to add the third tick.
    EXPECT_EQ(ticks, 3);
    host.stopAll();
    step(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineHostTest, RoutineOfDestroyedHostStops) {
    auto object = GameObject::create("blinker");
    auto blinker = object->addComponent<Blinker>();
    step(3);
    // start() blinks in frame 1 and the routine resumes in frames 2 and 3, which makes three.
    EXPECT_EQ(blinker->blinks, 3);
    GameObject::destroy(object);
    step(3);
    EXPECT_EQ(blinker->blinks, 3);
}

TEST_F(RoutineHostTest, RoutinePausesWhileItsObjectIsInactive) {
    struct Counter : Component {
        int count = 0;
    };
    auto object = GameObject::create("counter");
    auto counter = object->addComponent<Counter>();
    counter->startRoutine([](Counter& c) -> Routine {
        for (;;) {
            co_await Wait::nextFrame();
            ++c.count;
        }
    }(*counter));
    step(2);
    object->setActive(false);
    step(2);
    // The routine waits before it counts, so starting it adds nothing: two active frames give 2
    // and the two inactive ones leave it there.
    EXPECT_EQ(counter->count, 2);
    object->setActive(true);
    step();
    EXPECT_EQ(counter->count, 3);
}

TEST_F(RoutineHostTest, ThrowingRoutineIsLoggedAndEnds) {
    tests::LogCapture log;
    RoutineHost host;
    host.start([]() -> Routine {
        co_await Wait::nextFrame();
        // Thrown after a wait, so the exception surfaces while step() resumes the routine, and
        // must not escape from there.
        throw std::runtime_error("broken routine");
    }());
    step();
    EXPECT_TRUE(log.contains("broken routine"));
    EXPECT_EQ(host.runningCount(), 0u);
}

TEST_F(RoutineHostTest, RoutineMayStopItsOwnHost) {
    RoutineHost host;
    int after = 0;
    host.start([](RoutineHost& h, int& n) -> Routine {
        co_await Wait::nextFrame();
        // The routine is still executing during this call, so its frame has to last until the next
        // co_await, from which it is not resumed.
        h.stopAll();
        co_await Wait::nextFrame();
        ++n;
    }(host, after));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(host.runningCount(), 0u);
}

TEST_F(RoutineHostTest, OnlyComponentsThatStartARoutineCostTheFrameAnything) {
    struct Quiet : Component {};
    // Taken as a baseline, so the checks below compare differences and not absolute counts.
    const std::size_t before = RoutineHost::activeHostCount();
    for (int i = 0; i < 500; ++i) {
        auto quiet = GameObject::create("quiet")->addComponent<Quiet>();
        quiet->stopAllRoutines(); // harmless without a routine
    }
    step();
    EXPECT_EQ(RoutineHost::activeHostCount(), before) << "no host is set up for them";
    auto blinker = GameObject::create("blinker")->addComponent<Blinker>();
    step(3);
    EXPECT_EQ(blinker->blinks, 3);
    EXPECT_EQ(RoutineHost::activeHostCount(), before + 1);
    GameObject::destroy(blinker->gameObjectPtr());
    // Drops the test's own reference, so it does not keep the component alive into the step.
    blinker.reset();
    step();
    EXPECT_EQ(RoutineHost::activeHostCount(), before);
}

} // namespace
} // namespace engine
