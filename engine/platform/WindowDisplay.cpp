/*
 * Opens a window in stages (environment check, SDL, window, renderer), and a failure at a stage
 * returns null with its reason in the error text. The handles stay locals until the end, so an
 * early return frees renderer, window and SDL in that order. On success the SDL context goes to
 * the base class, which is destroyed after the members, so the same order holds later. From then
 * on presenting goes through the renderer and the sizes come from the window.
 */
#include "engine/platform/WindowDisplay.h"

#include "engine/platform/SdlContext.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace engine {
namespace {

std::string noDisplay(const std::string& reason) {
    return "no display available (" + reason + "); run with --headless to play without a window";
}

// One of the two servers is enough, and a variable set to an empty string counts as unset.
bool hasDisplayServer() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

std::unique_ptr<Display> WindowDisplay::create(const DisplayOptions& options, std::string& error) {
    if (!hasDisplayServer()) {
        error = noDisplay("DISPLAY and WAYLAND_DISPLAY are not set");
        return nullptr;
    }
    std::string sdlError;
    auto sdl = SdlContext::create(options.audio, sdlError);
    if (!sdl) {
        error = noDisplay(sdlError);
        return nullptr;
    }
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                         SDL_WINDOW_RESIZABLE));
    if (!window) {
        error = noDisplay(std::string("SDL: ") + SDL_GetError());
        return nullptr;
    }
    RendererHandle native(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!native) {
        // The error text is read here because the second attempt may replace it.
        spdlog::info("no hardware renderer ({}); drawing in software", SDL_GetError());
        native.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!native) {
        error = noDisplay(std::string("SDL: ") + SDL_GetError());
        return nullptr;
    }
    auto frame = std::make_unique<Renderer>(std::move(native), SDL_GetWindowPixelFormat(window.get()));
    // The constructor is private, out of reach of make_unique, hence the plain new.
    return std::unique_ptr<Display>(new WindowDisplay(std::move(sdl), std::move(window), std::move(frame)));
}

WindowDisplay::WindowDisplay(std::unique_ptr<SdlContext> sdl, WindowHandle window,
                             std::unique_ptr<Renderer> frame)
    : Display(std::move(sdl)), window(std::move(window)), frame(std::move(frame)) {}

// Defaulted here because unique_ptr needs the complete Renderer and SdlContext types to delete
// them.
WindowDisplay::~WindowDisplay() = default;

void WindowDisplay::present() {
    SDL_RenderPresent(frame->native());
}

// Reads the flags of the renderer actually made, so the software fallback gives false, as does a
// failed query.
bool WindowDisplay::vsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(frame->native(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int WindowDisplay::width() const {
    int w = 0;
    SDL_GetWindowSize(window.get(), &w, nullptr);
    return w;
}

int WindowDisplay::height() const {
    int h = 0;
    SDL_GetWindowSize(window.get(), nullptr, &h);
    return h;
}

} // namespace engine
