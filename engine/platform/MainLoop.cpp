/*
 * Drives the game frame by frame: it picks the delta, feeds input, runs the scene's updates,
 * draws, and presents. run() owns the timing, the frame limit and the final screenshot, while
 * frame() can also be called alone with a chosen delta. A quit request only sets a flag, so the
 * current frame is finished before the loop ends.
 */
#include "engine/platform/MainLoop.h"

#include "engine/core/RoutineHost.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace engine {

MainLoop::MainLoop(Scene& scene, Display* display) : scene(scene), display(display) {}

int MainLoop::run(const MainLoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    // A window without vsync would otherwise draw as fast as it can; headless runs go flat out.
    std::optional<FramePacer> pacer;
    if (display != nullptr && !display->headless() && !display->vsync()) {
        pacer.emplace();
    }
    while (!quitRequested && (options.maxFrames == 0 || frames < options.maxFrames)) {
        // Without a window each frame counts as 1/30 s however long it really took, so 30 frames
        // are one second of game time and runs don't depend on the machine's speed.
        float delta = kHeadlessDelta;
        if (display != nullptr && !display->headless()) {
            const auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        ++frames;
        // The frame is already counted: with maxFrames = 3 the third pass has frames == 3 and arms
        // the capture for its own render.
        const bool lastFrame = quitRequested || (options.maxFrames != 0 && frames == options.maxFrames);
        if (lastFrame) {
            captureTo = options.screenshot;
        }
        frame(delta);
        if (pacer) {
            pacer->frameDone();
        }
    }
    if (!options.screenshot.empty() && !captured) {
        // Quit arrived during the frame: draw one more to capture it.
        captureTo = options.screenshot;
        // Draws without input or updates, so the picture shows the state the last frame left.
        render();
    }
    scene.broadcastApplicationQuit();
    // A failed screenshot is the one thing that makes the exit code non-zero.
    return captureFailed ? 1 : 0;
}

void MainLoop::frame(float delta) {
    // After a 5 s stall the game sees 1/3 s, and a negative delta becomes 0.
    Time::beginFrame(std::clamp(delta, 0.0f, kMaxDelta));
    handleEvents();
    EventSystem::process();
    scene.update();
    scene.lateUpdate();
    RoutineHost::tickAll();
    TweenManager::tick();
    scene.endOfFrame();
    render();
}

void MainLoop::inject(const PlatformEvent& event) {
    injected.push_back(event);
}

void MainLoop::handleEvents() {
    std::vector<PlatformEvent> events =
        display != nullptr ? display->pollEvents() : std::vector<PlatformEvent>{};
    events.insert(events.end(), injected.begin(), injected.end());
    // Cleared before any callback runs, so an event injected from a callback waits for the next
    // frame instead of growing the list being handled.
    injected.clear();
    Input::beginFrame();
    for (const PlatformEvent& event : events) {
        // Input takes the event before the scene broadcasts and onEvent, so code they call runs
        // with it already fed.
        Input::feed(event);
        switch (event.kind) {
        case PlatformEvent::Kind::Quit:
            quitRequested = true;
            break;
        case PlatformEvent::Kind::FocusGained:
            scene.broadcastApplicationFocus(true);
            break;
        case PlatformEvent::Kind::FocusLost:
            scene.broadcastApplicationFocus(false);
            break;
        default:
            break;
        }
        if (onEvent) {
            onEvent(event);
        }
    }
}

void MainLoop::render() {
    if (display == nullptr) {
        return;
    }
    Renderer& renderer = display->renderer();
    renderer.clear(Color{0.05f, 0.07f, 0.09f, 1.0f});
    WorldRenderSystem::draw(renderer);
    // Over the world, under whatever the game draws last.
    UISystem::draw(renderer);
    if (onRender) {
        onRender(renderer);
    }
    // Comes after onRender, so the shot includes what the game draws last.
    if (!captureTo.empty()) {
        if (display->saveScreenshot(captureTo)) {
            spdlog::info("screenshot written: {}", captureTo.string());
        } else {
            spdlog::error("screenshot not written: {}", captureTo.string());
            captureFailed = true;
        }
        captureTo.clear();
        // Set even when the save failed, so run() doesn't draw an extra frame to try again.
        captured = true;
    }
    display->present();
}

} // namespace engine
