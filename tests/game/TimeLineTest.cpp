/*
 * Checks a step counter that calls the actions registered for a step when it gets there. Actions
 * are added first, Replay() then starts the count from step 0, and each OnFrameUpdate() on a
 * running line handles one step. The run type decides what happens at the end of the length: stop,
 * start again or count on. The actions write to local variables, which the tests compare
 * afterwards.
 */
#include "flow/TimeLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flow {
namespace {

TEST(TimeLineTest, AOnceRunCallsEachStepOnceAndALoopStartsAgain) {
    struct Case {
        const char* name;
        std::int32_t runType;
        int steps;
        std::vector<int> calledAt;
        bool runningAtEnd;
        int frameAtEnd;
    };
    // Actions at steps 0, 20 and 39 of 40; 85 ticks.
    const Case cases[] = {
        {"once", TimeLine::run_once, 85, {0, 20, 39}, false, 40},
        {"loop", TimeLine::run_loop, 85, {0, 20, 39, 40, 60, 79, 80}, true, 5},
        {"other run types count on", 5, 85, {0, 20, 39}, true, 85},
    };
    // Over 85 ticks the once run stops after its 40th step and stays at 40. The loop makes two
    // full passes and 5 steps more, so tick 40 is step 0 again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeLine line(c.runType, 40);
        std::vector<int> called;
        int tick = 0;
        for (const int at : {0, 20, 39}) {
            // `tick` is captured by reference, so an action notes the tick at which it was called
            // and not its value at registration.
            line.AddFrameCall(at, TimeLine::action([&called, &tick] { called.push_back(tick); }));
        }
        line.Replay();
        for (tick = 0; tick < c.steps; ++tick) {
            line.OnFrameUpdate();
        }
        EXPECT_EQ(called, c.calledAt);
        EXPECT_EQ(line.isRun, c.runningAtEnd);
        EXPECT_EQ(line.currentFrame, c.frameAtEnd);
    }
}

TEST(TimeLineTest, TheSameActionTwiceOnOneStepIsCalledOncePerPassInTheOrderAdded) {
    TimeLine line(TimeLine::run_loop, 3);
    std::string order;
    const auto a = TimeLine::action([&order] { order += 'a'; });
    const auto b = TimeLine::action([&order] { order += 'b'; });
    line.AddFrameCall(1, a);
    line.AddFrameCall(1, b);
    // Dropped, as `a` is already on step 1. On step 2 it is a new entry, so a pass gives "aba".
    line.AddFrameCall(1, a);
    line.AddFrameCall(2, a);
    line.Replay();
    for (int i = 0; i < 6; ++i) {
        line.OnFrameUpdate();
    }
    EXPECT_EQ(order, "abaaba");
}

// A monster's Init may run twice on one component, each time with fresh actions.
TEST(TimeLineTest, StepsRegisteredOnceIgnoreALaterSet) {
    TimeLine line(TimeLine::run_loop, 2);
    std::string order;
    for (const char* set : {"ab", "xy"}) {
        // The second set is ignored as a whole, or the order would hold x and y too.
        line.addFrameCallsOnce({{0, TimeLine::action([&order, set] { order += set[0]; })},
                                {1, TimeLine::action([&order, set] { order += set[1]; })}});
    }
    line.Replay();
    for (int i = 0; i < 4; ++i) {
        line.OnFrameUpdate();
    }
    EXPECT_EQ(order, "abab");
}

TEST(TimeLineTest, ItIsCreatedStoppedAndPauseHoldsItsStep) {
    TimeLine line(TimeLine::run_once, 10);
    int calls = 0;
    line.AddFrameCall(0, TimeLine::action([&calls] { ++calls; }));
    line.OnFrameUpdate();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(line.currentFrame, 0);
    line.unpause();
    line.OnFrameUpdate();
    line.OnFrameUpdate();
    line.pause();
    line.OnFrameUpdate();
    EXPECT_EQ(line.currentFrame, 2);
    // Goes back to step 0 from the paused step 2 and runs again, which gives the second call.
    line.Replay();
    line.OnFrameUpdate();
    EXPECT_EQ(calls, 2);
}

// Step 0 is still handled once before the line stops.
TEST(TimeLineTest, ASequenceOfNoStepsStillEnds) {
    TimeLine once(TimeLine::run_once, 0);
    int calls = 0;
    once.AddFrameCall(0, TimeLine::action([&calls] { ++calls; }));
    once.Replay();
    once.OnFrameUpdate();
    once.OnFrameUpdate();
    EXPECT_FALSE(once.isRun);
    EXPECT_EQ(calls, 1);
}

TEST(TimeLineTest, AnActionMayRegisterMoreWhileItsStepRuns) {
    TimeLine line(TimeLine::run_loop, 2);
    std::string order;
    const auto later = TimeLine::action([&order] { order += 'l'; });
    for (int i = 0; i < 20; ++i) {
        line.AddFrameCall(i, TimeLine::action([] {}));
    }
    line.AddFrameCall(0, TimeLine::action([&] {
                          order += 'f';
                          // Grows this very list (and others) while it is being run.
                          for (int i = 0; i < 20; ++i) {
                              line.AddFrameCall(0, TimeLine::action([] {}));
                          }
                          // Step 0 is the one running, so this entry must wait a whole pass, while
                          // the one on step 1 is called by the next update.
                          line.AddFrameCall(0, later);
                          line.AddFrameCall(1, later);
                      }));
    // A null action must not break the pass.
    line.AddFrameCall(0, nullptr);
    line.Replay();
    line.OnFrameUpdate();
    EXPECT_EQ(order, "f") << "what was added this step waits for the next pass";
    line.OnFrameUpdate();
    EXPECT_EQ(order, "fl");
}

} // namespace
} // namespace flow
