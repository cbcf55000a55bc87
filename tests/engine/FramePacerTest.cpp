/*
 * Runs a FramePacer at 50 frames a second on a fake clock, so the timing is exact and the test
 * never really waits. The clock advances only by each step's work and by the sleeps the pacer asks
 * for.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacerTest, SleepsOutTheRestOfEachFrameAndNeverBurstsToCatchUp) {
    Clock::time_point now{};
    std::vector<Clock::duration> sleeps;
    FramePacer pacer(
        50, [&] { return now; },
        [&](Clock::duration d) {
            // Sleeps are collected and later summed, so the pacer may split one wait into several.
            sleeps.push_back(d);
            now += d;
        });
    struct Step {
        const char* name;
        milliseconds work;
        milliseconds slept;
    };
    // The slow frame ends at 78 ms on the clock. On a fixed 20 ms grid the next deadline would be
    // 83, leaving no sleep after 5 ms of work; the expected 15 shows that the schedule restarts
    // from the late frame.
    const Step steps[] = {
        {"the first frame only starts the clock", milliseconds(3), milliseconds(0)},
        {"a quick frame sleeps the rest of its 20 ms", milliseconds(5), milliseconds(15)},
        {"another", milliseconds(12), milliseconds(8)},
        {"a slow frame does not sleep", milliseconds(35), milliseconds(0)},
        {"and the next gets its whole time, not a short one", milliseconds(5), milliseconds(15)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        sleeps.clear();
        now += s.work;
        pacer.frameDone();
        Clock::duration total{};
        for (Clock::duration d : sleeps) {
            total += d;
        }
        EXPECT_EQ(std::chrono::duration_cast<milliseconds>(total), s.slept);
    }
}

} // namespace
} // namespace engine
