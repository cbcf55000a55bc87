#pragma once

#include <cstdint>

namespace engine {

// Frame time as the main loop reports it. Scaled time (delta, time) stops while timeScale is 0;
// unscaled time keeps running, so tweens and screens move while battle logic is paused.
// The main loop (or a test) calls beginFrame once per rendered frame.
class Time final {
public:
    static float deltaTime() { return state.delta; }
    static float unscaledDeltaTime() { return state.unscaledDelta; }
    // Seconds since start: kept in double so a wait of N seconds counts whole frames exactly.
    static double time() { return state.time; }
    static double unscaledTime() { return state.unscaledTime; }
    static std::int64_t frameCount() { return state.frameCount; }
    static float timeScale() { return state.timeScale; }
    static void setTimeScale(float scale);

    static void beginFrame(float unscaledDelta);
    static void reset();

private:
    struct State {
        float delta = 0;
        float unscaledDelta = 0;
        double time = 0;
        double unscaledTime = 0;
        std::int64_t frameCount = 0;
        float timeScale = 1;
    };
    static State state;
};

} // namespace engine
