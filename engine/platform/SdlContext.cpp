#include "engine/platform/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

std::unique_ptr<SdlContext> SdlContext::create(bool audio, std::string& error) {
    const unsigned subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | (audio ? SDL_INIT_AUDIO : 0u);
    if (SDL_InitSubSystem(subsystems) != 0) {
        error = std::string("SDL: ") + SDL_GetError();
        return nullptr;
    }
    // From here the destructor undoes whatever has started.
    std::unique_ptr<SdlContext> context(new SdlContext(subsystems));
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("SDL_image: ") + IMG_GetError();
        return nullptr;
    }
    context->image = true;
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    context->ttf = true;
    return context;
}

SdlContext::~SdlContext() {
    if (ttf) {
        TTF_Quit();
    }
    if (image) {
        IMG_Quit();
    }
    SDL_QuitSubSystem(subsystems);
    // Subsystems are counted; the audio player may still hold one of its own.
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

} // namespace engine
