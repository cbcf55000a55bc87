#pragma once

namespace engine {

// Sizes that change every frame (a particle fading out, a label following the zoom) would ask
// the bounded caches of scaled copies and text rasters for a new entry every frame and flush
// them. Rounded to these steps they reuse a handful: whole pixels up to kWholeUpTo, then eight
// steps to each doubling, about 9% apart.
constexpr float kWholeUpTo = 8.0f;
constexpr int kStepsPerOctave = 8;

// `pixels` rounded to the nearest step, at least one pixel; 0 for a size that is not positive.
float stepPixels(float pixels);

} // namespace engine
