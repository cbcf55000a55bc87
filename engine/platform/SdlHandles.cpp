/*
 * Pointer type picks the SDL call that frees what a handle owns.
 */
#include "engine/platform/SdlHandles.h"

#include <SDL.h>

namespace engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    // This also frees the renderer's textures, so their handles must go first.
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

} // namespace engine
