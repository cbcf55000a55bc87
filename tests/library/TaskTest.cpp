/*
 * Steps the engine frame by frame and checks when a Task runs its routine and when it raises
 * Finished. Routines write the frame number of each step into a vector, and watch writes the frame
 * and the manual flag of each Finished. The expected numbers therefore depend on the frame in
 * which the task was made, and a step call added before that point shifts them.
 */
#include "library/framework/Task.h"

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace library {
namespace {

class TaskTest : public tests::EngineFixture {
protected:
    // Frames at which the routine's steps ran.
    std::vector<std::int64_t> steps;
    // (frame, manual) of each Finished.
    std::vector<std::pair<std::int64_t, bool>> finished;

    void watch(Task& task) {
        task.Finished.connect(
            [this](bool manual) { finished.emplace_back(engine::Time::frameCount(), manual); });
    }

    static std::int64_t frame() { return engine::Time::frameCount(); }

    // The coroutine keeps the reference, not a copy, so the vector has to outlive the task. Here
    // it is a member of the fixture.
    static TaskRoutine threeSteps(std::vector<std::int64_t>& steps) {
        steps.push_back(frame());
        co_yield engine::Wait::nextFrame();
        steps.push_back(frame());
        co_yield engine::Wait::nextFrame();
        steps.push_back(frame());
    }
};

TEST_F(TaskTest, FirstStepRunsOneFrameAfterTheTaskIsMade) {
    step();
    Task task(threeSteps(steps));
    watch(task);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(task.Running());
    step(5);
    // The task is made in frame 1, so its three steps run in frames 2, 3 and 4, and Finished comes
    // in the same frame as the last step.
    EXPECT_EQ(steps, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(finished, (std::vector<std::pair<std::int64_t, bool>>{{4, false}}));
    EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, RoutineThatEndsAtOnceStillFinishesAFrameLater) {
    step();
    Task task([]() -> TaskRoutine {
        co_return;
    }());
    watch(task);
    // Finished must not be raised from the constructor, because watch could not have connected yet
    // and the signal would be lost.
    EXPECT_TRUE(finished.empty());
    step();
    EXPECT_EQ(finished, (std::vector<std::pair<std::int64_t, bool>>{{2, false}}));
}

TEST_F(TaskTest, StopLetsTheCurrentWaitCompleteAndFinishesManually) {
    // The vector is a parameter because parameters are kept in the coroutine's own frame, while
    // captures stay in the lambda object and are gone once it is destroyed.
    const auto halfSecond = [](std::vector<std::int64_t>& steps) -> TaskRoutine {
        co_yield engine::Wait::seconds(0.5f);
        steps.push_back(frame());
    };
    std::vector<std::int64_t> controlSteps;
    // The control task waits just as long but is not stopped, so its step gives the frame in which
    // the wait ends and the test needs no frame length.
    Task control(halfSecond(controlSteps));
    Task stopped(halfSecond(steps));
    watch(stopped);
    step(5);
    stopped.Stop();
    // Running turns false at once, while Finished waits for the end of the half second and then
    // reports true for manual.
    EXPECT_FALSE(stopped.Running());
    step(30);
    ASSERT_EQ(controlSteps.size(), 1u);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(finished, (std::vector<std::pair<std::int64_t, bool>>{{controlSteps[0], true}}));
}

TEST_F(TaskTest, PauseHoldsTheRoutineBetweenSteps) {
    Task task(threeSteps(steps));
    // Paused in frame 0, the task lets frames 1 to 3 pass; after Unpause its first step runs in
    // frame 4.
    task.Pause();
    step(3);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(task.Paused());
    task.Unpause();
    step(4);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{4, 5, 6}));
}

TEST_F(TaskTest, NestedRoutineRunsToItsEndBeforeTheNextStep) {
    const auto outer = [](std::vector<std::int64_t>& steps) -> TaskRoutine {
        co_yield [](std::vector<std::int64_t>& s) -> engine::Routine {
            co_await engine::Wait::nextFrame();
            co_await engine::Wait::nextFrame();
            s.push_back(frame());
        }(steps);
        steps.push_back(frame());
    };
    Task task(outer(steps));
    step(6);
    // The task starts in frame 1 and the nested routine waits two frames, so it writes 3. The
    // outer routine goes on in that same frame, hence the second 3.
    EXPECT_EQ(steps, (std::vector<std::int64_t>{3, 3}));
}

TEST_F(TaskTest, FailingRoutineIsLoggedAndStillFinishes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough since the lambdas capture nothing, so no closure has
        // to stay alive while a routine is suspended.
        TaskRoutine (*make)();
    };
    const Case cases[] = {
        {"own step",
         []() -> TaskRoutine {
             co_yield engine::Wait::nextFrame();
             throw std::runtime_error("bundle missing");
         }},
        {"nested routine",
         []() -> TaskRoutine {
             co_yield []() -> engine::Routine {
                 co_await engine::Wait::nextFrame();
                 throw std::runtime_error("bundle missing");
             }();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        finished.clear();
        Task task(c.make());
        watch(task);
        step(4);
        EXPECT_TRUE(log.contains("bundle missing"));
        ASSERT_EQ(finished.size(), 1u);
        // An exception counts as an end of its own and not as a stop, so manual is false.
        EXPECT_FALSE(finished[0].second);
        EXPECT_FALSE(task.Running());
    }
}

TEST_F(TaskTest, DroppedTaskRunsOnAndStillNotifies) {
    // Starting out empty keeps "not notified" apart from "notified with false".
    std::optional<bool> manual;
    {
        // The Task object dies at the end of this block before any step has run, so the routine
        // and its Finished connection must be kept alive elsewhere.
        Task task(threeSteps(steps));
        task.Finished.connect([&](bool m) { manual = m; });
    }
    step(4);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(manual, false);
}

TEST_F(TaskTest, TaskMadeWithoutAutoStartWaitsForStartAndStartsOnce) {
    tests::LogCapture log;
    Task task(threeSteps(steps), false);
    step(2);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(task.Running());
    // The first call starts the task in frame 2, so its steps fall in frames 3, 4 and 5. The
    // second call only logs; a second run would have added more steps.
    task.Start();
    task.Start();
    step(4);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{3, 4, 5}));
    EXPECT_TRUE(log.contains("started twice"));
}

} // namespace
} // namespace library
