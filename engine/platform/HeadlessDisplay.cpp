/*
 * Starts SDL on its dummy drivers and draws with its software renderer into a surface in memory.
 * Creation goes context, surface, renderer, and each later step relies on the earlier ones still
 * being alive. Any failure returns null with the reason in `error`, and the handles made so far
 * release themselves.
 */
#include "engine/platform/HeadlessDisplay.h"

#include "engine/platform/SdlContext.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::unique_ptr<Display> HeadlessDisplay::create(const DisplayOptions& options, std::string& error) {
    // Read by SDL when it starts, so they must be set before.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string sdlError;
    auto sdl = SdlContext::create(options.audio, sdlError);
    if (!sdl) {
        error = "headless display not started (" + sdlError + ")";
        return nullptr;
    }
    // ARGB8888: the target the software renderer blends, tints and scales onto fastest.
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
    // A failed surface skips this call, so SDL_GetError() below still describes the step that
    // failed.
    RendererHandle native(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!native) {
        error = std::string("headless display not started (SDL: ") + SDL_GetError() + ")";
        return nullptr;
    }
    // The format is read here, before the surface is moved away in the next statement.
    auto frame = std::make_unique<Renderer>(std::move(native), surface->format->format);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Display>(
        new HeadlessDisplay(std::move(sdl), std::move(surface), std::move(frame)));
}

// The base takes the SDL context and is destroyed last, after the renderer and then the surface.
HeadlessDisplay::HeadlessDisplay(std::unique_ptr<SdlContext> sdl, SurfaceHandle surface,
                                 std::unique_ptr<Renderer> frame)
    : Display(std::move(sdl)), surface(std::move(surface)), frame(std::move(frame)) {}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::present() {
    SDL_RenderPresent(frame->native());
}

int HeadlessDisplay::width() const {
    return surface->w;
}

int HeadlessDisplay::height() const {
    return surface->h;
}

} // namespace engine
