#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double framesPerSecond, std::function<Clock::time_point()> now,
                       std::function<void(Clock::duration)> sleep)
    : interval(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond)))),
      now(std::move(now)),
      sleep(sleep ? std::move(sleep) : [](Clock::duration d) { std::this_thread::sleep_for(d); }) {}

void FramePacer::frameDone() {
    const Clock::time_point at = now();
    if (!started) {
        started = true;
        deadline = at + interval;
        return;
    }
    if (at >= deadline) {
        // Late: the next frame gets its whole time from now rather than a shortened one.
        deadline = at + interval;
        return;
    }
    sleep(deadline - at);
    deadline += interval;
}

} // namespace engine
