#pragma once

#include "engine/math/Color.h"

struct SDL_Surface;

namespace tests {

// The colour of one pixel of a surface in any pixel format, for checks on drawn frames.
engine::Color32 pixelAt(const SDL_Surface& surface, int x, int y);

} // namespace tests
