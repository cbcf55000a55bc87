#pragma once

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

} // namespace engine
