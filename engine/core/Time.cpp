/*
 * Advances the scaled and unscaled clocks from each frame's real delta; a new time scale takes
 * effect at the next beginFrame(), leaving the current frame's delta as it was.
 */
#include "engine/core/Time.h"

#include <spdlog/spdlog.h>

namespace engine {

Time::State Time::state{};

void Time::setTimeScale(float scale) {
    if (scale < 0) {
        spdlog::warn("Time::setTimeScale: negative scale {} ignored", scale);
        return;
    }
    state.timeScale = scale;
}

void Time::beginFrame(float unscaledDelta) {
    state.unscaledDelta = unscaledDelta;
    state.delta = unscaledDelta * state.timeScale;
    state.unscaledTime += unscaledDelta;
    state.time += state.delta;
    ++state.frameCount;
}

void Time::reset() {
    state = State{};
}

} // namespace engine
