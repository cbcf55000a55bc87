/*
 * Holds what the window and headless displays share: choosing between them, draining SDL's queue
 * through the translator, and saving the current frame as a PNG. The derived display supplies the
 * renderer and the size these steps use.
 */
#include "engine/platform/Display.h"

#include "engine/platform/HeadlessDisplay.h"
#include "engine/platform/SdlContext.h"
#include "engine/platform/WindowDisplay.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <system_error>

namespace engine {

std::unique_ptr<Display> Display::create(const DisplayOptions& options, std::string& error) {
    if (options.headless) {
        return HeadlessDisplay::create(options, error);
    }
    return WindowDisplay::create(options, error);
}

Display::Display(std::unique_ptr<SdlContext> sdl) : sdl(std::move(sdl)) {}

// Defaulted here because the header only declares SdlContext, and unique_ptr needs the complete
// type to delete it.
Display::~Display() = default;

std::vector<PlatformEvent> Display::pollEvents() {
    std::vector<PlatformEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The size is asked for at each event, since touches arrive as fractions of it. Events
        // with no translation are dropped.
        if (auto translated = translator.translate(event, width(), height())) {
            events.push_back(*translated);
        }
    }
    return events;
}

bool Display::saveScreenshot(const std::filesystem::path& path) {
    const SurfaceHandle frame = renderer().readPixels();
    if (!frame) {
        spdlog::warn("screenshot {} not saved: the frame could not be read", path.string());
        return false;
    }
    // Written beside the target and renamed over it, so no reader ever sees half a file.
    std::filesystem::path partial = path;
    // Appended to the whole name, so shot.png is written as shot.png.partial in the same folder,
    // where the rename needs no copy between file systems.
    partial += ".partial";
    std::error_code ec;
    if (IMG_SavePNG(frame.get(), partial.c_str()) != 0) {
        spdlog::warn("screenshot {} not saved: {}", path.string(), IMG_GetError());
        std::filesystem::remove(partial, ec);
        return false;
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        spdlog::warn("screenshot {} not saved: {}", path.string(), ec.message());
        // This reuses `ec`, so the rename's message has to be logged first.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace engine
