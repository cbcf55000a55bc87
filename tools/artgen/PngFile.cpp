/*
 * Copies a canvas into an SDL surface, creates the target folder if needed and writes the surface
 * as a PNG.
 */
#include "tools/artgen/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <iostream>

namespace tools {

bool PngFile::save(const Canvas& canvas, const std::filesystem::path& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::cerr << "art generator: no surface for " << path.string() << ": " << SDL_GetError() << "\n";
        return false;
    }
    const std::vector<engine::Color32> pixels = canvas.pixels32();
    // Rows are copied one at a time because the surface's pitch may be larger than the width in
    // bytes.
    for (int y = 0; y < canvas.height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * canvas.width(),
                    static_cast<std::size_t>(canvas.width()) * sizeof(engine::Color32));
    }
    std::error_code error;
    // The error code only keeps this call from throwing; if the folder could not be made, the save
    // below fails and reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) {
        std::cerr << "art generator: writing " << path.string() << " failed: " << IMG_GetError() << "\n";
    }
    // The surface is freed here after success and failure alike, so no return may be added between
    // its creation and this line.
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace tools
