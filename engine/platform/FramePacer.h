#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Keeps a window without vsync (the software fallback) from drawing as fast as it can and
// spinning a core: after each frame it sleeps out what is left of the frame's time. A frame
// that ran late lets the next start at once, without a burst of frames to catch up.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kDefaultFramesPerSecond = 60.0;

    // The clock and the sleep are injectable for tests.
    explicit FramePacer(double framesPerSecond = kDefaultFramesPerSecond,
                        std::function<Clock::time_point()> now = &Clock::now,
                        std::function<void(Clock::duration)> sleep = {});

    // Call once a frame has been presented; returns after the frame's time is up.
    void frameDone();

private:
    Clock::duration interval;
    std::function<Clock::time_point()> now;
    std::function<void(Clock::duration)> sleep;
    Clock::time_point deadline;
    bool started = false;
};

} // namespace engine
