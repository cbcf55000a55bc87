#pragma once

#include "engine/math/Color.h"

#include <functional>

struct SDL_Surface;

namespace tests {

// The colour of one pixel of a surface in any pixel format, for checks on drawn frames.
engine::Color32 pixelAt(const SDL_Surface& surface, int x, int y);

// The lowest row of columns [left, right) with a pixel that `inked` accepts, or -1: where glyphs
// that sit on their baseline end.
int lowestRowWhere(const SDL_Surface& surface, int left, int right,
                   const std::function<bool(engine::Color32)>& inked);

} // namespace tests
