#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

// A run of whole pixels: `h` rows of `w` pixels from (x, y).
struct PixelSpan {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Appends the pixels of a triangle (screen pixels, y down) as spans, rows of equal spans merged,
// inside a target of `width` x `height`. A pixel belongs to the triangle when its centre lies
// inside, on the left and top edges included and the right and bottom ones not, so triangles
// that share an edge never both take a pixel: a strip blended in one colour shows no seams. The
// software renderer fills a flat triangle through a scratch image of its bounding box; spans
// cost only the pixels they cover, which for a long thin beam is a hundredth as many.
void appendTriangleSpans(Vector2 a, Vector2 b, Vector2 c, int width, int height, std::vector<PixelSpan>& out);
// The two triangles apex-p-q and opposite-p-q at once, one span a row, when together they make a
// convex quad (as the bands of a line do); false, with nothing appended, when they do not.
// The same pixels as the two triangles, in half the spans.
bool appendQuadSpans(Vector2 apex, Vector2 p, Vector2 opposite, Vector2 q, int width, int height,
                     std::vector<PixelSpan>& out);

} // namespace engine
