#pragma once

#include "engine/render/RectQuad.h"
#include "engine/render/RenderVertex.h"

#include <span>
#include <vector>

namespace engine {

// The renderer takes texture coordinates in 0..1 only. These append the triangles of `indices`
// to `outVertices` and `outIndices` so that they do: a repeating texture is cut along every
// whole repeat and each cut shifted back into 0..1; any other texture has its coordinates
// clamped, stretching its edge.
bool uvsInRange(std::span<const RenderVertex> vertices);
void appendTiled(std::span<const RenderVertex> vertices, std::span<const int> indices, bool repeat,
                 std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices);
// Cuts a rectangle of a repeating texture into one rectangle per whole repeat, each with its
// coordinates shifted back into 0..1 and its inner edges on whole pixels, so the pieces meet
// without a seam. False, with nothing in `out`, when it repeats too often to be worth cutting.
bool tileRect(const RectQuad& quad, std::vector<RectQuad>& out);

} // namespace engine
