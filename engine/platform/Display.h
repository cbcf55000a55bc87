#pragma once

#include "engine/platform/EventTranslator.h"
#include "engine/platform/PlatformEvent.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class SdlContext;

struct DisplayOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title;
    bool audio = false; // also start SDL's audio
};

// Where frames go and input comes from: a desktop window, or an off-screen surface for
// --headless runs and tests. The main loop polls events, draws through renderer() and presents
// once per frame.
class Display {
public:
    // Null with `error` set to one sentence for the player when the display cannot start.
    static std::unique_ptr<Display> create(const DisplayOptions& options, std::string& error);
    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Everything that happened since the last call, oldest first.
    std::vector<PlatformEvent> pollEvents();
    virtual Renderer& renderer() = 0;
    virtual void present() = 0;
    // Writes the frame drawn so far as a PNG; call it before present(), after which a window's
    // frame is gone. An existing file is replaced only by a complete one. False (logged) on failure.
    bool saveScreenshot(const std::filesystem::path& path);
    // In window pixels, the space of pointer positions.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool headless() const = 0;
    // Whether present() waits for the screen's refresh, which paces the frames by itself.
    virtual bool vsync() const { return false; }

protected:
    explicit Display(std::unique_ptr<SdlContext> sdl);

private:
    // A base member, so it is torn down after the driver's window and renderer.
    std::unique_ptr<SdlContext> sdl;
    EventTranslator translator;
};

} // namespace engine
