/*
 * Turns shapes and colour functions into soft-edged pixels. Fills and `paintAll` sample at pixel
 * centres divided by `unit`, so they work in drawing units, while `copyFrom` and `drawOver` take
 * pixel positions. Fills and `drawOver` go through `blend`, so the order of calls decides what
 * covers what; `copyFrom` and `paintAll` overwrite. Pixels are kept as float colours, row by row
 * from the top, and become 32-bit only when read out.
 */
#include "tools/artgen/Canvas.h"

#include "tools/artgen/Palette.h"

#include <algorithm>
#include <cmath>

namespace tools {

Canvas::Canvas(int width, int height, float unit)
    : w(width),
      h(height),
      unit(unit),
      data(static_cast<std::size_t>(width) * height, engine::Color::clear()) {}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    // One pixel beyond the box catches the soft edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left * unit)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top * unit)) - 1);
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(shape.right * unit)) + 1);
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(shape.bottom * unit)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Point p{(static_cast<float>(x) + 0.5f) / unit, (static_cast<float>(y) + 0.5f) / unit};
            // Distance is negative inside the shape and, times `unit`, in pixels, so the edge
            // ramps over one pixel: coverage is 0.5 on the outline, 1 half a pixel inside and 0
            // half a pixel outside.
            const float coverage = std::clamp(0.5f - shape.distance(p) * unit, 0.0f, 1.0f);
            if (coverage > 0) {
                blend(x, y, paint(p), coverage);
            }
        }
    }
}

void Canvas::fill(const Shape& shape, engine::Color colour) {
    fill(shape, [colour](Point) { return colour; });
}

void Canvas::fillShaded(const Shape& shape, engine::Color colour, float outline) {
    if (outline > 0) {
        // Goes down first, so the shape painted next leaves only the rim showing.
        fill(shape.grown(outline), Palette::outline(colour));
    }
    const float top = shape.top;
    // Keeps the division below finite for a shape with no height.
    const float span = std::max(shape.bottom - shape.top, 1e-3f);
    const engine::Color light = Palette::lighten(colour, 0.3f);
    const engine::Color dark = Palette::darken(colour, 0.3f);
    fill(shape, [=](Point p) { return engine::Color::Lerp(light, dark, (p.y - top) / span); });
}

void Canvas::paintAll(const Paint& paint) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            data[static_cast<std::size_t>(y) * w + x] =
                paint({(static_cast<float>(x) + 0.5f) / unit, (static_cast<float>(y) + 0.5f) / unit});
        }
    }
}

void Canvas::copyFrom(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.h; ++sy) {
        for (int sx = 0; sx < source.w; ++sx) {
            const int tx = x + sx;
            const int ty = y + sy;
            if (tx >= 0 && ty >= 0 && tx < w && ty < h) {
                data[static_cast<std::size_t>(ty) * w + tx] =
                    source.data[static_cast<std::size_t>(sy) * source.w + sx];
            }
        }
    }
}

void Canvas::drawOver(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.h; ++sy) {
        for (int sx = 0; sx < source.w; ++sx) {
            const int tx = x + sx;
            const int ty = y + sy;
            if (tx >= 0 && ty >= 0 && tx < w && ty < h) {
                blend(tx, ty, source.data[static_cast<std::size_t>(sy) * source.w + sx], 1.0f);
            }
        }
    }
}

engine::Color32 Canvas::pixel32(int x, int y) const {
    return engine::Color32(data[static_cast<std::size_t>(y) * w + x]);
}

std::vector<engine::Color32> Canvas::pixels32() const {
    std::vector<engine::Color32> out;
    out.reserve(data.size());
    for (const engine::Color& c : data) {
        out.emplace_back(c);
    }
    return out;
}

// The index is unchecked: callers cut x and y to the canvas first.
void Canvas::blend(int x, int y, engine::Color colour, float coverage) {
    engine::Color& d = data[static_cast<std::size_t>(y) * w + x];
    const float sa = std::clamp(colour.a, 0.0f, 1.0f) * coverage;
    const float a = sa + d.a * (1 - sa);
    // Both layers are empty here, and dividing by `a` would give NaN.
    if (a <= 0) {
        return;
    }
    // Half-transparent paint over a half-opaque pixel gives sa 0.5, a 0.75 and keep 0.25, so the
    // new colour weighs two thirds and the old one third.
    const float keep = d.a * (1 - sa);
    d = {(colour.r * sa + d.r * keep) / a, (colour.g * sa + d.g * keep) / a, (colour.b * sa + d.b * keep) / a,
         a};
}

} // namespace tools
