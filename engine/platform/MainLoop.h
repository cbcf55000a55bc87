#pragma once

#include "engine/platform/PlatformEvent.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

class Display;
class Renderer;
class Scene;

struct MainLoopOptions {
    int maxFrames = 0;                // 0 runs until quit
    std::filesystem::path screenshot; // written after the last frame when set
};

// Runs rendered frames: input, update, late update, routines, end-of-frame destroys, render.
// Without a display (tests) it runs everything but input and drawing. A window without vsync
// is paced to FramePacer's rate.
class MainLoop final {
public:
    // The longest delta one frame may report, so a stall cannot freeze the game for minutes.
    static constexpr float kMaxDelta = 1.0f / 3.0f;
    static constexpr float kHeadlessDelta = 1.0f / 30.0f;

    MainLoop(Scene& scene, Display* display);

    // Runs until quit or the frame limit; returns the process exit code.
    int run(const MainLoopOptions& options);
    // One frame with the given delta in seconds.
    void frame(float delta);
    void requestQuit() { quitRequested = true; }
    // Queues an event as if the platform had reported it; it is handled in the next frame.
    // Scripted input in tests and headless runs goes through here.
    void inject(const PlatformEvent& event);
    bool quitting() const { return quitRequested; }

    // Called for each platform event before the frame's updates; the default handles quit.
    std::function<void(const PlatformEvent&)> onEvent;
    // Draws after the scene, before presenting.
    std::function<void(Renderer&)> onRender;

private:
    void handleEvents();
    void render();

    Scene& scene;
    Display* display;
    bool quitRequested = false;
    // Set for the last frame of a run: the shot is taken before present() hands the frame away.
    std::filesystem::path captureTo;
    bool captureFailed = false;
    bool captured = false;
    std::vector<PlatformEvent> injected;
};

} // namespace engine
