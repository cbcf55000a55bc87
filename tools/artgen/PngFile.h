#pragma once

#include "tools/artgen/Canvas.h"

#include <filesystem>

namespace tools {

// Saves canvases as PNG through SDL_image; the same pixels always give the same bytes.
class PngFile final {
public:
    // False with one line on stderr when the file cannot be written.
    static bool save(const Canvas& canvas, const std::filesystem::path& path);
};

} // namespace tools
